#pragma once
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace kav {

class ObjectPlacer;
class ObjectSelector;

// The building demo's developer overlay: a column of screen buttons at the right edge that switch
// the placer and the menu, the place mode and the rotation, and the keys' legend; H hides it. It
// writes what the placer and the menu report to the log.
class ExternalCalls final : public kv::Component {
public:
    bool hide = false;
    kv::Ref<ObjectPlacer> op;
    kv::Ref<ObjectSelector> os;
    float btnHor = 200;
    float btnVert = 50;
    bool opStatus = true;
    bool osStatus = true;
    bool placeForward = false;
    bool snapRotation = true;

    void Start() override;
    void Update() override;
};

}  // namespace kav
