// The tour's stop at placing: a furnished cafe from a prepared save, the ghost of the plant in
// hand green on the floor and turned a quarter, the plant put down, a keyboard's ghost on a desk
// and red where it would overlap the plant, then the trash area and the recycle yard.
#include "Hands.hpp"
#include "Saves.hpp"
#include "Scenario.hpp"
#include "Walking.hpp"
#include "content/Content.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/shop/ShopItems.hpp"

#include <cmath>

namespace kv::playtest {

namespace {

// A patch of bare floor in view, from near to far across the room ahead: ground under it and
// nothing standing on it.
Vector3 FreeFloorAhead(const kav::PlayerScript& view) {
    const int ground = RT().layers().NameToLayer("Ground");
    const Transform& body = view.PlayerPrefab->transform();
    const Vector3 feet = body.position(), ahead = body.forward(), side = body.right();
    for (float along = 1.4f; along < 4; along += 0.3f)
        for (float across : {0.0f, -0.5f, 0.5f, -1.0f, 1.0f}) {
            const Vector3 p = feet + ahead * along + side * across;
            RaycastHit hit;
            if (!Physics::Raycast(p + Vector3{0, 2, 0}, {0, -1, 0}, hit, 3, LayerMask::All(),
                                  QueryTriggerInteraction::Ignore))
                continue;
            if (!hit.collider || hit.collider->gameObject().layer() != ground) continue;
            if (Physics::OverlapBox(hit.point + Vector3{0, 0.7f, 0}, {0.5f, 0.6f, 0.5f}, math::Identity(),
                                    ~LayerMask::Of(ground), QueryTriggerInteraction::Ignore)
                    .empty())
                return hit.point;
        }
    return feet + ahead * 2.0f;
}

// A clear patch of a desk's top, where a player would set the ghost down: the desk under it,
// room for the ghost's footprint (half sizes `half`), and nothing between it and the eye.
Vector3 FreeDeskTop(const Transform& desk, const Vector3& eye, const Vector3& half) {
    for (float x = -0.6f; x <= 0.6f; x += 0.05f)
        for (float z = -0.25f; z <= 0.25f; z += 0.05f) {
            const Vector3 p = desk.TransformPoint({x, 0, z});
            RaycastHit hit;
            if (!Physics::Raycast(p + Vector3{0, 2, 0}, {0, -1, 0}, hit, 3, LayerMask::All(),
                                  QueryTriggerInteraction::Ignore))
                continue;
            if (!hit.collider || &hit.collider->transform() != &desk) continue;
            const Vector3 room{half.x + 0.03f, 0.25f, half.z + 0.03f};
            if (!Physics::OverlapBox(hit.point + Vector3{0, 0.27f, 0}, room, math::Identity(), LayerMask::All(),
                                     QueryTriggerInteraction::Ignore)
                     .empty())
                continue;
            RaycastHit seen;
            const Vector3 toward = hit.point - eye;
            if (Physics::Raycast(eye, math::Normalized(toward), seen, math::Length(toward) + 0.1f, LayerMask::All(),
                                 QueryTriggerInteraction::Ignore) &&
                &seen.collider->transform() == &desk && math::Distance(seen.point, hit.point) < 0.05f)
                return hit.point;
        }
    return desk.position() + Vector3{0, 0.76f, 0};
}

const Transform* FirstOf(const Transform& parent, std::string_view tag) {
    for (const Transform* item : parent.children())
        if (item->gameObject().CompareTag(tag)) return item;
    return nullptr;
}

}  // namespace

void TourPlacing(Playtest& t) {
    Runtime& rt = t.runtime();
    // The save is read at the game's start, before any cafe opens.
    auto* saves = kav::SaveLoadDataManager::Instance();
    t.Step("the save is ready", 2, [&] { return saves->Done(); });
    WritePreparedSave(rt, {.seats = 2, .items = 14, .hotbar = {"PottedPlant", "Keyboard"}});
    rt.LoadScene("street");
    kav::content::SetTimeOfDay(kav::content::kNoon);
    t.Step("the furnished cafe has loaded", 10,
           [] { return kav::GameManager::HasInstance() && kav::GameManager::Instance()->IsFinishLoading; });
    kav::GameManager& gm = *kav::GameManager::Instance();
    kav::PlayerScript& hands = TheHands(t);
    kav::ObjectPlacer& placer = *hands.objPlacerScript;
    t.Step("the saved plant is in hand with its ghost", 3, [&] { return hands.heldObj && placer.ghost(); });

    using kav::content::StreetSpot;
    const Vector3 door = StreetSpot("CafeDoor").position;
    WalkTo(t, "walk up to the cafe's door", door - Vector3{0, 0, 0.9f}, 10, 0.3f);
    TurnTo(t, "face the door", 0);
    WalkTo(t, "walk into the cafe", door + Vector3{0, 0, 1.4f}, 8);
    TurnTo(t, "face into the room", -20);
    LookAtPoint(t, "look at bare floor ahead", FreeFloorAhead(hands), 4);
    t.Step("the plant's ghost stands on the floor, green", 2,
           [&] { return placer.isOnSurface && !placer.isGhostColliding; });
    t.SavePicture("placing-ghost-floor");
    t.player().Tap(Key::R);
    t.Play(0.2f);
    t.SavePicture("placing-ghost-turned");
    Ref<GameObject> plant = hands.heldObj;
    Place(t, "put the plant down");
    t.Play(0.6f);
    t.SavePicture("placing-plant-placed");

    SwitchSlot(t, "take the keyboard", 1);
    t.Step("the keyboard's ghost is on", 2, [&] { return placer.ghost() != nullptr; });
    if (plant) {
        // Just beside the plant's box, so that the ray meets the floor and the keyboard's length
        // reaches into the plant.
        const Bounds box = plant->GetComponent<BoxCollider>()->bounds();
        const Vector3 right = hands.PlayerPrefab->transform().right();
        const float reach = std::fabs(right.x) * box.extents.x + std::fabs(right.z) * box.extents.z;
        const Vector3 beside = Vector3{box.center.x, box.min().y, box.center.z} + right * (reach + 0.1f);
        LookAtPoint(t, "aim the keyboard beside the plant", beside, 4);
        t.Step("the ghost over the plant turns red", 3, [&] { return placer.isGhostColliding; });
        t.SavePicture("placing-ghost-overlap");
    }
    if (const Transform* desk = FirstOf(*gm.KaveloItemParent, "Table")) {
        const Vector3 at = desk->position();
        WalkTo(t, "walk to a desk", at + Vector3{0.9f, 0, -1.5f}, 10, 0.4f);
        const Vector3 footprint = placer.ghost()->GetComponentInChildren<MeshRenderer>()->bounds().extents;
        LookAtPoint(t, "look at a clear spot of the desk's top",
                    FreeDeskTop(*desk, placer.cam->transform().position(), footprint), 4);
        t.Step("the keyboard's ghost sits on the desk", 2, [&] { return placer.isOnSurface; });
        t.SavePicture("placing-ghost-desk");
    }

    // Out along the pavement to the bins in the side yard, then across the road to the yard.
    WalkTo(t, "walk out of the cafe", door + Vector3{0, 0, -1.5f}, 12, 0.5f);
    const Vector3 bins = StreetSpot("TrashArea").position;
    WalkTo(t, "walk along to the side yard", {bins.x + 0.5f, 0, door.z - 1.2f}, 15, 0.6f);
    LookAtPoint(t, "look at the trash area", bins + Vector3{0, 0.5f, 0}, 4);
    t.SavePicture("placing-trash-area");
    const Vector3 gate = StreetSpot("RecycleYardGate").position, yard = StreetSpot("RecycleYard").position;
    WalkTo(t, "walk down the street to the recycle yard", {gate.x, 0, 0}, 40, 0.8f);
    WalkTo(t, "walk in at the yard's gate", gate, 10, 0.6f);
    LookAtPoint(t, "look at the recycle yard", yard + Vector3{0, 0.5f, 0}, 4);
    t.SavePicture("placing-recycle-yard");

    // What the player no longer needs he sells: the keyboard set down in the yard is taken and paid for.
    const auto* sold = hands.heldObj ? hands.heldObj->GetComponent<kav::PickablesScript>() : nullptr;
    if (sold && sold->Shopitem) {
        const float before = gm.Money(), pays = sold->Shopitem->Price() * gm.recycleMoneyReturnPercent / 100;
        WalkTo(t, "walk up to the yard's pad", gate + (yard - gate) * 0.5f, 8, 0.5f);
        LookAtPoint(t, "look down at the middle of the yard", yard, 4);
        t.Step("the keyboard's ghost stands in the yard", 2,
               [&] { return placer.isOnSurface && !placer.isGhostColliding; });
        Place(t, "set the keyboard down in the yard");
        t.Step("the yard takes the keyboard and pays for it", gm.trashPartsDuration + 2,
               [&] { return gm.Money() >= before + pays - 0.5f; });
        t.Play(0.5f);  // the payout's line fades in
        t.SavePicture("placing-recycled");
    }
}

void PlayPlacing(Playtest& t) {
    if (!kav::content::RegisterContent(t.runtime())) throw Playtest::Failed{"content", "the content did not load"};
    TourPlacing(t);
}

}  // namespace kv::playtest
