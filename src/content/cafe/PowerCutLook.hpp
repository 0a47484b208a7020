#pragma once
#include "engine/render/Material.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {
class GameObject;
class Light;
class Renderer;
}  // namespace kv

namespace kav::content {

// The cafe in a power cut: its lamps go out and their tubes go grey, and the battery lamp over
// the fuse box comes on, dim and cold, so that the player can find the box and the way about.
class PowerCutLook : public kv::Component {
public:
    std::vector<kv::Ref<kv::Light>> lamps;
    std::vector<kv::Ref<kv::Renderer>> tubes;  // the lamps' glowing slot 1
    kv::MaterialRef deadTube;
    kv::Ref<kv::GameObject> emergencyLamp;

    void Start() override;

private:
    void Show(bool cut);
    std::vector<kv::MaterialRef> litTubes_;
};

}  // namespace kav::content
