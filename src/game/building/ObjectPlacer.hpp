#pragma once
#include "engine/core/Event.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "game/items/BuildItem.hpp"

namespace kv {
class GameObject;
}

namespace kav {

// While an item is in hand its ghost follows the surface in view, snaps and turns; interact
// places the held object at the ghost's pose.
class ObjectPlacer final : public kv::Component {
public:
    kv::Key toggleKey = kv::Key::E;
    kv::Key snap90RotateKey = kv::Key::R;
    kv::Event<> OnGhostObjectCreation, OnGhostObjectDestroy, OnGhostObjectPlace;

    // Refused with an error log when the item is missing or not valid.
    void SetObjectToPlace(BuildItemRef item, kv::GameObject* obj);
    void Toggle(bool val);
    void Toggle();
    void Enable(bool val);
    void PlaceGhostObject();
    void SnapRotate();
    bool IsActive() const { return isActive; }
    bool IsRotPos() const { return isRotPos; }
    void SetIsRotPos(bool v) { isRotPos = v; }
    bool IsRotNeg() const { return isRotNeg; }
    void SetIsRotNeg(bool v) { isRotNeg = v; }
    kv::Key ToggleKey() const { return toggleKey; }

private:
    bool isActive = true;
    bool canPlace = false;
    bool isRotPos = false, isRotNeg = false;
};

}  // namespace kav
