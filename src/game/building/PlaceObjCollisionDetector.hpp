#pragma once
#include "engine/render/Material.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace kv {
class Renderer;
}

namespace kav {

class ObjectPlacer;

// On each ghost: tells the placer whether the ghost overlaps something solid, and tints the ghost
// with the placeable or the unplaceable look to match.
class PlaceObjCollisionDetector final : public kv::Component {
public:
    kv::Ref<ObjectPlacer> objPlacer;
    std::vector<kv::Ref<kv::Renderer>> meshes;
    kv::MaterialRef placeableMat, unplaceableMat;

    void Start() override;
    void OnTriggerStay(kv::Collider& other) override;
    void OnTriggerExit(kv::Collider& other) override;

private:
    void SetColliding(bool colliding);
};

}  // namespace kav
