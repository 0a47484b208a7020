#pragma once
#include "engine/render/Material.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {
class GameObject;
class Light;
class LightRoom;
class Renderer;
}  // namespace kv

namespace kav::content {

// The cafe in a power cut: its lamps go out and their tubes go grey, and the battery lamp over
// the fuse box comes on, dim and cold, so that the player can find the box and the way about.
// Seen from inside, the day's light comes in through the door and the windows only: the sky's and
// the sun's light are turned down while the eye is in the cafe.
class PowerCutLook : public kv::Component {
public:
    std::vector<kv::Ref<kv::Light>> lamps;
    std::vector<kv::Ref<kv::Renderer>> tubes;  // the lamps' glowing slot 1
    kv::MaterialRef deadTube;
    kv::Ref<kv::GameObject> emergencyLamp;
    kv::Ref<kv::LightRoom> room;  // the cafe's
    kv::Ref<kv::Light> sun;
    float skyIndoors = 0.4f;  // the share of the sky's light an eye inside sees by
    float sunIndoors = 0.55f;

    // After the daylight look has set the hour's light.
    int ExecutionOrder() const override { return 100; }
    void Start() override;
    void LateUpdate() override;

private:
    void Show(bool cut);
    std::vector<kv::MaterialRef> litTubes_;
    bool cut_ = false;
    float sunIntensity_ = 1;
};

}  // namespace kav::content
