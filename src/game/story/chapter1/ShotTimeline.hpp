#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/core/Language.hpp"

#include <string>
#include <vector>

namespace kv {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace kv

namespace kav {

class LanguageText;

// One shot of a story timeline: the camera moves from one spot to another looking at a third,
// an actor may walk, and one may speak a line in his bubble.
struct TimelineShot {
    kv::Ref<kv::Transform> camera, from, look;
    float seconds = 3;
    kv::Ref<kv::GameObject> speaker;  // the bubble shown for the line
    kv::Ref<LanguageText> speakerText;
    LanguageTexts line;
    kv::Ref<kv::Transform> walker, walkTo;  // an actor walking to a spot through the shot
    kv::Ref<kv::Animator> walkerAnim;
};

// A scene played by its own camera, shot after shot; when the last one ends it sends its signal
// to the chapters (through the timeline's signal receiver beside it).
class ShotTimeline final : public kv::Component {
public:
    kv::Ref<kv::Camera> camera;
    std::vector<TimelineShot> shots;
    std::string endSignal;

    std::size_t shotIndex() const { return _shot; }

    void Start() override;
    void Update() override;

private:
    void BeginShot();
    std::size_t _shot = 0;
    float _time = 0;
    bool _ended = false;
};

}  // namespace kav
