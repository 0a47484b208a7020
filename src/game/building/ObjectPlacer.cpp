/*
 * Shows a ghost of the chosen item where the view or the mouse points and, on placement, gives its
 * pose to the held object. Toggle or SetObjectToPlaceAndCreateGhost makes the ghost, Update turns
 * and moves it, and PlaceGhostObject uses it up and makes the next one. ghostObjInstance points
 * either at the ghost or at a helper pivot above it; usingFakePivot tells which, so the two must
 * change together. Placement needs a ghost that lies on an allowed surface and overlaps nothing.
 */
#include "game/building/ObjectPlacer.hpp"

#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/building/ObjectRemover.hpp"
#include "game/building/PivotHelper.hpp"
#include "game/building/PlaceObjCollisionDetector.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/player/PlayerScript.hpp"

namespace kav {

namespace {

// The placed object keeps this gap, since it takes over the ghost's pose.
constexpr float kSurfaceGap = 0.002f;  // metres

// Repeat wraps the yaw into 0 up to 360, so -90 reads as 270.
float Yaw(const kv::Transform& t) { return kv::math::Repeat(t.eulerAngles().y, 360); }

}  // namespace

void ObjectPlacer::Start() {
    if (!cam) cam = kv::Camera::main();
    if (!cam) kv::Log::Error("Missing cam, please assign it!");
    myTransform = &transform();
    player = GetComponent<::kav::PlayerScript>();
    object_remover = GetComponent<ObjectRemover>();
    // FacePlayer overwrites the angle every frame, which would wipe out whatever continuous
    // turning had added; faceMe is the one that gives way.
    if (faceMe && useContinuousRotation) {
        kv::Log::Error("Settings conflict, faceMe mode can't be enabled in continuous rotation");
        faceMe = false;
    }
}

// The ghost is not made a child of the placer here, so it has to be removed explicitly.
void ObjectPlacer::OnDestroy() { DestroyGhostObject(); }

// A rejected item leaves the earlier item and held object untouched. A ghost already standing is
// not rebuilt; the new item shows from the next CreateGhostObject on.
void ObjectPlacer::SetObjectToPlace(BuildItemRef item, kv::GameObject* obj) {
    if (!item || !item->isValid()) {
        kv::Log::Error("Invalid item!");
        return;
    }
    objectToPlace = std::move(item);
    heldObj = obj;
}

void ObjectPlacer::SetObjectToPlaceAndCreateGhost(BuildItemRef item) {
    if (!item || !item->isValid()) {
        kv::Log::Error("invalid Item!");
        return;
    }
    // No object is held on this path, so a later placement moves nothing and hands the player a
    // null object.
    SetObjectToPlace(std::move(item), nullptr);
    CreateGhostObject();
}

void ObjectPlacer::Toggle(bool val) {
    // Set even when no ghost can be made, so Update tests for the ghost separately.
    canPlace = val;
    if (val) {
        CreateGhostObject();
        // Placing and removing exclude each other: starting to place switches the remover off.
        if (ObjectRemover* remover = object_remover.get()) remover->Activate(false);
    } else {
        DestroyGhostObject();
    }
}

void ObjectPlacer::Toggle() { Toggle(!canPlace); }

void ObjectPlacer::Enable(bool val) {
    isActive = val;
    // Both enabling and disabling end with placing off and the ghost gone. Enabling only makes
    // Update heed the toggle key again.
    Toggle(false);
}

void ObjectPlacer::SetPlaceMode(PlaceMode mode) {
    if (mode == PlaceMode::mousePos) placeInScreenCenter = false;
    if (mode == PlaceMode::screenCenter) placeInScreenCenter = true;
}

// No mode leaves both flags set, which keeps out the conflict that Start checks for. Snap is
// simply neither of them.
void ObjectPlacer::SetRotaionMode(RotationMode mode) {
    switch (mode) {
        case RotationMode::continuous:
            faceMe = false;
            useContinuousRotation = true;
            break;
        case RotationMode::facePlacer:
            useContinuousRotation = false;
            faceMe = true;
            break;
        case RotationMode::snap:
            useContinuousRotation = false;
            faceMe = false;
            break;
    }
}

kv::GameObject* ObjectPlacer::ghost() const {
    kv::Transform* g = ghostObjInstance.get();
    if (!g) return nullptr;
    // With a helper pivot the real ghost is its first child.
    if (usingFakePivot) return g->childCount() > 0 ? &g->GetChild(0)->gameObject() : nullptr;
    return &g->gameObject();
}

// On a ceiling the surface normal points down, so a turn about it looks reversed from above. The
// negative sign cancels that and keeps the keys turning the same way as on a floor.
float ObjectPlacer::Sign() const { return objectToPlace && objectToPlace->isCeilingObject ? -1.0f : 1.0f; }

void ObjectPlacer::Update() {
    const kv::Input& input = kv::RT().Service<kv::Input>();
    if (input.GetKeyDown(toggleKey) && isActive) Toggle(!canPlace);
    if (!canPlace) return;
    // Turning comes before moving so that MoveGhost applies this frame's angle. FacePlayer comes
    // last and sets the angle for the next move.
    Rotate();
    if (input.GetKeyDown(snap90RotateKey)) SnapRotate();
    if (ghostObjInstance) {
        MoveGhost();
        if (faceMe) FacePlayer();
    }
}

void ObjectPlacer::Rotate() {
    const kv::Input& input = kv::RT().Service<kv::Input>();
    const float sign = Sign();
    if (useContinuousRotation) {
        // Degrees for this frame: a speed of 90 over 0.02 seconds gives 1.8, or -1.8 for a ceiling
        // item. Holding both directions cancels out.
        const float step = continuousRotationSpeed * kv::RT().time().deltaTime * sign;
        if (input.GetKey(positiveRotateKey) || isRotPos) {
            objectSnapCurrentRotaion += step;
            if (faceMeOnPickupUntilManualRotate) faceMe = false;
        }
        if (input.GetKey(negativeRotateKey) || isRotNeg) {
            objectSnapCurrentRotaion -= step;
            if (faceMeOnPickupUntilManualRotate) faceMe = false;
        }
        return;
    }
    // One step per key press, however long the key is held.
    if (input.GetKeyDown(positiveRotateKey)) objectSnapCurrentRotaion += snapRotationAngle * sign;
    if (input.GetKeyDown(negativeRotateKey)) objectSnapCurrentRotaion -= snapRotationAngle * sign;
}

void ObjectPlacer::FacePlayer() {
    // A yaw of 120 gives 30, or -30 for a ceiling item.
    if (kv::Transform* me = myTransform.get()) objectSnapCurrentRotaion = (Yaw(*me) - 90) * Sign();
}

// The next quarter turn up from where the ghost stands.
void ObjectPlacer::SnapRotate() {
    if (faceMeOnPickupUntilManualRotate) faceMe = false;
    float& r = objectSnapCurrentRotaion;
    // Key steps let the angle run outside one turn, so it is first brought back by a single turn:
    // -30 becomes 330 and then 0, 400 becomes 40 and then 90.
    if (r < 0)
        r += 360;
    else if (r > 360)
        r -= 360;
    if (r >= 0 && r < 90)
        r = 90;
    else if (r >= 90 && r < 180)
        r = 180;
    else if (r >= 180 && r < 270)
        r = 270;
    else if (r >= 270 && r < 360)
        r = 0;
}

void ObjectPlacer::MoveGhost() {
    kv::Transform* g = ghostObjInstance.get();
    if (!g || !objectToPlace) return;
    kv::RaycastHit hit;
    bool found = false;
    if (const kv::Camera* c = cam.get()) {
        const kv::Transform& view = c->transform();
        const kv::Ray ray = placeInScreenCenter ? kv::Ray{view.position(), view.forward()}
                                                : c->ScreenPointToRay(kv::RT().Service<kv::Input>().mousePosition());
        // The ray is cast against raycastLayers and the item's allowed layers are tested
        // afterwards. A surface the item may not stand on therefore blocks the ones behind it,
        // instead of letting the ghost jump through.
        found = kv::Physics::Raycast(ray.origin, ray.direction, hit, maxPlaceDistance, raycastLayers,
                                     kv::QueryTriggerInteraction::Ignore);
    }
    const BuildItem& item = *objectToPlace;
    // The first matching flag wins, so an item marked for both wall and ceiling goes by the wall
    // layer.
    const kv::LayerMask allowed = item.isWallObject          ? wallLayer
                                  : item.isCeilingObject     ? ceilingLayer
                                  : item.notPlaceableOnTable ? groundOnlyLayer
                                                             : groundAndTableLayer;
    const kv::Collider* surface = found ? hit.collider.get() : nullptr;
    if (!surface || !allowed.Contains(surface->gameObject().layer())) {
        // The ghost is moved away, not destroyed, so it returns on the next good hit without
        // raising events. Clearing isOnSurface is what stops a placement meanwhile.
        g->SetPosition(kParked);
        isOnSurface = false;
        return;
    }
    // A wall item's back lies on the wall, anything else's base on the surface; the player's turn
    // is about that normal. The ghost hovers a hair above the surface, so that resting on a table
    // never reads as overlapping it.
    const kv::Vector3 axis = item.isWallObject ? kv::math::Forward : kv::math::Up;
    // The right-hand turn applies first: the item spins about its own axis and is then tilted onto
    // the surface. On a level floor the tilt is nothing and only the spin remains.
    const kv::Quaternion onSurface = kv::math::FromToRotation(axis, hit.normal);
    g->SetPositionAndRotation(hit.point + hit.normal * kSurfaceGap,
                              onSurface * kv::math::AngleAxis(objectSnapCurrentRotaion, axis));
    isOnSurface = true;
}

// The ghost is a copy of the item's prepared ghost, made inactive so that its detector and body
// are in place before it wakes.
kv::GameObject* ObjectPlacer::MakeGhost() const {
    // Needs objectToPlace to be set, which CreateGhostObject checks. A missing template or a build
    // that yields nothing returns null, and the caller logs it.
    const kv::TemplateRef& t = objectToPlace->ghostCache;
    kv::GameObject* g = t && t->build ? t->build() : nullptr;
    if (!g) return nullptr;
    g->SetActive(false);
    const kv::Transform* me = myTransform.get();
    // The ghost must start unrotated, because PivotIsAtBase compares world positions and bounds as
    // if they were the item's own axes.
    g->transform().SetPositionAndRotation(me ? me->position() : kv::Vector3{0}, kv::math::Identity());
    g->SetTag("Untagged");
    const int ghostLayer = kv::RT().layers().NameToLayer("ObjectGhost");
    g->SetLayer(ghostLayer);
    for (kv::Transform* child : g->transform().children()) child->gameObject().SetLayer(ghostLayer);
    auto* detector = g->AddComponent<PlaceObjCollisionDetector>();
    detector->objPlacer = const_cast<ObjectPlacer*>(this);
    detector->placeableMat = placeableMat;
    detector->unplaceableMat = unplaceableMat;
    // Kinematic, so that MoveGhost alone decides where the ghost is and gravity does not pull it
    // away.
    g->AddComponent<kv::Rigidbody>()->isKinematic = true;
    g->SetActive(true);
    return g;
}

void ObjectPlacer::CreateGhostObject() {
    // Clears the old ghost first, so there is at most one, and a failure below leaves none.
    DestroyGhostObject();
    if (!objectToPlace) {
        kv::Log::Error("No item to instantiate! Aborting ghost creation.");
        return;
    }
    kv::GameObject* g = MakeGhost();
    if (!g) {
        kv::Log::Error("item: {} has no cached ghost please regenerate it", objectToPlace->assetName);
        return;
    }
    ghostObjInstance = &g->transform();
    isGhostColliding = false;
    // The reset comes before the facing code below, which may set the angle again.
    if (resetRotationAfterPlace) objectSnapCurrentRotaion = 0;
    usingFakePivot = false;
    kv::Vector3 offset{0}, extents{0};
    if (!PivotIsAtBase(*g, offset, extents)) MakeTemporaryPivot(*g, offset, extents);
    OnGhostObjectCreation.Invoke();

    if (objectToPlace->isWallObject) {
        // A wall item spins about the wall's normal, where the player's yaw means nothing.
        if (faceMeOnPickupUntilManualRotate) faceMe = false;
    } else if (faceMeOnlyOnPickup || faceMeOnPickupUntilManualRotate) {
        if (const kv::Transform* me = myTransform.get()) objectSnapCurrentRotaion = Yaw(*me) - 90;
        if (faceMeOnPickupUntilManualRotate) faceMe = true;
    }
    // Places the ghost at once instead of waiting for the next Update, and brings isOnSurface up
    // to date for it.
    MoveGhost();
    if (faceMe) FacePlayer();
}

void ObjectPlacer::DestroyGhostObject() {
    kv::Transform* g = ghostObjInstance.get();
    // Cleared before the event, so a listener that asks for the ghost finds none. Without a ghost
    // no event is raised.
    ghostObjInstance = nullptr;
    if (!g) return;
    kv::Destroy(&g->gameObject());
    OnGhostObjectDestroy.Invoke();
}

// Whether the model's base (a wall item's back) is where the ghost's origin is; if not, how far
// the origin lies from the middle of the model.
bool ObjectPlacer::PivotIsAtBase(kv::GameObject& g, kv::Vector3& offset, kv::Vector3& extents) const {
    const kv::Renderer* r = g.GetComponentInChildren<kv::MeshRenderer>();
    if (!r) r = g.GetComponentInChildren<kv::Renderer>();
    if (!r) {
        kv::Log::Error("No mesh renderer found!");
        return false;
    }
    const kv::Bounds b = r->bounds();
    // Points from the middle of the model to the ghost's origin. For a model 2 high with its
    // origin at the base this is (0, -1, 0) and the length 1 passes the 0.9 limit; an origin in
    // the middle gives 0 and fails. Wall items use z, as their forward axis points out of the wall
    // and their back is at negative z.
    const kv::Vector3 d = g.transform().position() - b.center;
    extents = b.extents;
    const bool wall = objectToPlace->isWallObject;
    const bool atBase = wall ? d.z < 0 && kv::math::Length(d) >= b.extents.z * 9 / 10
                             : d.y < 0 && kv::math::Length(d) >= b.extents.y * 9 / 10;
    if (!atBase) offset = d;
    return atBase;
}

void ObjectPlacer::MakeTemporaryPivot(kv::GameObject& g, const kv::Vector3& offset, const kv::Vector3& extents) {
    if (!g.GetComponentInChildren<kv::Renderer>()) {
        kv::Log::Error("No renderers found!");
        return;
    }
    kv::GameObject* pivot = kv::GameObject::Create(PivotHelper::kName);
    pivot->AddComponent<PivotHelper>();
    g.transform().SetParent(&pivot->transform(), true);
    const kv::Vector3 lift = objectToPlace->isWallObject ? kv::Vector3{0, 0, extents.z} : kv::Vector3{0, extents.y, 0};
    // Puts the middle of the model one half-size out from the pivot, so its base or back lies on
    // it. For a model 2 high with its origin at the top, the offset 1 plus lift 1 sets the origin
    // at 2, the middle at 1 and the base at 0.
    g.transform().SetLocalPosition(offset + lift);
    // From here on MoveGhost moves the pivot and the ghost follows as its child.
    ghostObjInstance = &pivot->transform();
    usingFakePivot = true;
}

void ObjectPlacer::PlaceGhostObject() {
    if (isGhostColliding || !isOnSurface) return;
    kv::Transform* g = ghostObjInstance.get();
    if (!g) {
        kv::Log::Error("Unable to spawn object, ghost reference is null!");
        return;
    }
    if (usingFakePivot) {
        kv::Transform* pivot = g;
        // The held object takes the pose of the ghost's own origin, not the pivot's, so the pivot
        // is taken away before the pose is read.
        g = pivot->gameObject().GetComponent<PivotHelper>()->DeletePivot();
        usingFakePivot = false;
        ghostObjInstance = g;
        if (!g) return;
    }
    kv::GameObject* held = heldObj.get();
    // Read before the events below, whose listeners may choose another item.
    const bool fixedToSurface = objectToPlace && (objectToPlace->isWallObject || objectToPlace->isCeilingObject);
    if (held) {
        held->transform().SetPositionAndRotation(g->position(), g->rotation());
        // Only an item that is nothing but never-saved stays out of the cafe.
        const auto* flag = held->GetComponent<EntityEnumFlag>();
        const bool outOfCafe = flag && flag->EntityEnum() == static_cast<std::int32_t>(EntityEnum::NoSave);
        const GameManager* gm = GameManager::Instance();
        // Keeps the world pose just set. Without a game manager the object ends up with no parent.
        held->transform().SetParent(outOfCafe || !gm ? nullptr : gm->KaveloItemParent.get(), true);
        if (fixedToSurface)
            if (auto* body = held->GetComponent<kv::Rigidbody>()) body->isKinematic = true;
    }
    // The placed ghost goes quietly: listeners hear a placement, then the fresh ghost's creation.
    kv::Destroy(&g->gameObject());
    // Cleared by hand so that CreateGhostObject finds nothing to destroy and raises no destroy
    // event.
    ghostObjInstance = nullptr;
    OnGhostObjectPlace.Invoke();
    CreateGhostObject();
    // The player is told last, when the next ghost already stands, so anything it does to the
    // placer acts on that one.
    if (::kav::PlayerScript* p = player.get()) p->PlaceObject(held, fixedToSurface);
}

}  // namespace kav
