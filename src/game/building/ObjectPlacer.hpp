#pragma once
#include "engine/core/Event.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Material.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Layers.hpp"
#include "engine/scene/Ref.hpp"
#include "game/items/BuildItem.hpp"

namespace kv {
class Camera;
class GameObject;
class Transform;
}  // namespace kv

namespace kav {

class ObjectRemover;
class PlayerScript;

// What the placing mode tells the building menus: a ghost was created, destroyed or placed.
using BuildEvent = kv::Event<>;

// While an item is in hand its ghost follows the surface in view, snaps and turns; interact
// places the held object at the ghost's pose. Which surfaces count depends on the item's kind:
// floor and table, floor only, wall, or ceiling, each a layer mask.
class ObjectPlacer final : public kv::Component {
public:
    enum class PlaceMode { mousePos = 0, screenCenter = 1 };
    enum class RotationMode { snap = 0, facePlacer = 1, continuous = 2 };

    // Where a ghost waits while no allowed surface is in view.
    static inline const kv::Vector3 kParked{0, -100, 0};

    kv::Ref<kv::Camera> cam;  // the main camera when unset
    BuildItemRef objectToPlace;
    kv::Ref<kv::GameObject> heldObj;
    kv::LayerMask groundAndTableLayer;  // ordinary items
    kv::LayerMask groundOnlyLayer;      // items kept off tables
    kv::LayerMask wallLayer;
    kv::LayerMask ceilingLayer;
    kv::LayerMask raycastLayers;  // what the placement ray can hit at all
    float maxPlaceDistance = 10;
    bool placeInScreenCenter = false;  // along the view, else through the pointer
    bool faceMeOnPickupUntilManualRotate = false;
    bool faceMeOnlyOnPickup = false;
    bool faceMe = false;
    float snapRotationAngle = 45;
    bool resetRotationAfterPlace = false;
    bool useContinuousRotation = false;
    float continuousRotationSpeed = 7;  // degrees per second
    kv::Key toggleKey = kv::Key::E;
    kv::Key positiveRotateKey = kv::Key::None;
    kv::Key negativeRotateKey = kv::Key::None;
    kv::Key snap90RotateKey = kv::Key::R;
    kv::MaterialRef placeableMat, unplaceableMat;
    BuildEvent OnGhostObjectCreation, OnGhostObjectDestroy, OnGhostObjectPlace;

    bool isGhostColliding = false;  // set by the ghost's overlap detector
    bool isOnSurface = false;
    float objectSnapCurrentRotaion = 0;  // degrees about the surface normal
    bool mouseIsNotOnUI = true;
    kv::Ref<kv::Transform> ghostObjInstance;  // the ghost, or the temporary pivot it hangs under
    kv::Ref<kv::Transform> myTransform;       // the player's view: its yaw turns a facing ghost
    kv::Ref<::kav::PlayerScript> player;
    kv::Ref<ObjectRemover> object_remover;  // on the same object, if any: a fresh ghost switches it off

    // Refused with an error log when the item is missing or not valid.
    void SetObjectToPlace(BuildItemRef item, kv::GameObject* obj);
    void SetObjectToPlaceAndCreateGhost(BuildItemRef item);
    void Toggle(bool val);
    void Toggle();
    void Enable(bool val);
    // Puts the held object where the ghost is; silently refused off a surface or in an overlap.
    void PlaceGhostObject();
    void SnapRotate();
    void SetPlaceMode(PlaceMode mode);
    void SetRotaionMode(RotationMode mode);
    void SetSnapAngle(float angle) { snapRotationAngle = angle; }
    void SetIsMouseNotOnUI(bool value) { mouseIsNotOnUI = value; }

    bool IsActive() const { return isActive; }
    bool CanPlace() const { return canPlace; }
    bool IsRotPos() const { return isRotPos; }
    void SetIsRotPos(bool v) { isRotPos = v; }
    bool IsRotNeg() const { return isRotNeg; }
    void SetIsRotNeg(bool v) { isRotNeg = v; }
    kv::Key ToggleKey() const { return toggleKey; }
    // The ghost itself, under its temporary pivot when it has one.
    kv::GameObject* ghost() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateGhostObject();
    void DestroyGhostObject();
    void MoveGhost();
    void Rotate();
    void FacePlayer();
    float Sign() const;  // a ceiling ghost turns the other way
    kv::GameObject* MakeGhost() const;
    bool PivotIsAtBase(kv::GameObject& ghost, kv::Vector3& offset, kv::Vector3& extents) const;
    void MakeTemporaryPivot(kv::GameObject& ghost, const kv::Vector3& offset, const kv::Vector3& extents);

    bool isActive = true;
    bool canPlace = false;
    bool isRotPos = false, isRotNeg = false;
    bool usingFakePivot = false;
};

}  // namespace kav
