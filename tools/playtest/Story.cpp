#include "Story.hpp"

#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Transform.hpp"

#include <cmath>
#include <string>

namespace kv::playtest {

namespace {

using kav::content::StreetSpot;

// A camera drawn over the player's: the tour looks where no player stands, into the cell and
// across the closed arena.
Transform& TourCamera(Runtime& rt) {
    if (GameObject* go = rt.Find("StoryTourCamera")) return go->transform();
    auto* cam = GameObject::Create("StoryTourCamera")->AddComponent<Camera>();
    cam->depth = 10;
    cam->fieldOfView = 50;
    return cam->transform();
}

void Picture(Playtest& t, const std::string& label, Vector3 eye, Vector3 target) {
    Transform& cam = TourCamera(t.runtime());
    cam.SetPosition(eye);
    const Vector3 d = glm::normalize(target - eye);
    cam.SetRotation(math::Euler(-std::asin(d.y) * math::Rad2Deg, std::atan2(d.x, d.z) * math::Rad2Deg, 0));
    t.Play(0.4f);
    t.SavePicture(label);
}

// Looks at a spot from `distance` in front of it (where it faces), at eye height.
void PictureSpot(Playtest& t, const std::string& label, std::string_view spot, float distance, float height = 1.6f,
                 float aside = 0) {
    const kav::content::Spot& s = StreetSpot(spot);
    const Vector3 facing = math::Euler(0, s.yaw, 0) * math::Forward, side{facing.z, 0, -facing.x};
    Picture(t, label, s.position + facing * distance + side * aside + Vector3(0, height, 0),
            s.position + Vector3(0, 1.1f, 0));
}

// One of the chapter's people, shown at a spot for its picture whatever the quest.
void Stand(Runtime& rt, std::string_view who, std::string_view spot) {
    GameObject* people = rt.Find("Street/Chapter1/People");
    Transform* person = people ? people->transform().Find(who) : nullptr;
    if (!person) throw Playtest::Failed{"tour chapter 1", std::string("no ") + std::string(who) + " in the street"};
    const kav::content::Spot& s = StreetSpot(spot);
    person->SetPositionAndRotation(s.position, math::Euler(0, s.yaw, 0));
    person->gameObject().SetActive(true);
}

}  // namespace

void TourChapter1(Playtest& t) {
    Runtime& rt = t.runtime();
    for (bool night : {false, true}) {
        rt.LoadScene("street");
        t.Play(0.3f);
        kav::content::SetTimeOfDay(night ? kav::content::kLateEvening : kav::content::kNoon);
        const std::string tag = night ? "night" : "day";
        Stand(rt, "Mayor", "MayorQuest1");
        Stand(rt, "Officer", "OfficerPost");
        Stand(rt, "MeatballVendor", "MeatballVendorCart");
        Stand(rt, "JailedVendor", "JailVendor");
        t.Play(0.5f);
        PictureSpot(t, "ch1-mayor-office-" + tag, "MayorQuest1", 3.2f);
        PictureSpot(t, "ch1-mayor-close-" + tag, "MayorQuest1", 1.5f, 1.5f);
        PictureSpot(t, "ch1-mayor-square-" + tag, "MayorQuest1", 10.0f, 2.2f, 2.0f);
        PictureSpot(t, "ch1-officer-" + tag, "OfficerPost", 3.0f);
        PictureSpot(t, "ch1-vendor-cart-" + tag, "MeatballVendorCart", 3.4f, 1.6f, 1.0f);
        Picture(t, "ch1-jail-" + tag, StreetSpot("Jail").position + Vector3(1.2f, 1.6f, -1.4f),
                StreetSpot("JailVendor").position + Vector3(0, 1.0f, 0));

        // The rival's door, stage by stage, from the pavement before it.
        const Vector3 door = StreetSpot("RivalCafeDoor").position;
        GameObject* doors = rt.Find("RivalDoor");
        for (int stage = 3; stage >= 0; --stage) {
            if (doors)
                for (int s = 0; s < 4; ++s)
                    if (Transform* m = doors->transform().Find("Door" + std::to_string(s)))
                        m->gameObject().SetActive(s == stage);
            Picture(t, "ch1-rival-door" + std::to_string(stage) + "-" + tag, door + Vector3(-1.0f, 1.6f, -3.2f),
                    door + Vector3(0, 1.1f, 0.6f));
        }
        Picture(t, "ch1-neighbours-" + tag, StreetSpot("NeighboursFront").position + Vector3(1.8f, 1.6f, -1.6f),
                StreetSpot("QuestWalls").position + Vector3(0, 1.4f, 0));
        Picture(t, "ch1-arena-" + tag, StreetSpot("BossFightPlayer").position + Vector3(0, 2.2f, -4),
                StreetSpot("MayorBossStart").position + Vector3(0, 1.5f, 0));
        if (night) continue;
        const Vector3 cart = StreetSpot("MeatballCart").position;
        Picture(t, "ch1-cart-bowl", cart + Vector3(-0.6f, 1.5f, -1.8f), cart + Vector3(0, 1.0f, -0.3f));
        const Vector3 shop = StreetSpot("ElectronicsShop").position;
        Picture(t, "ch1-camera-stand", shop + Vector3(0.2f, 1.5f, 3.2f), shop + Vector3(1.6f, 0.9f, 1.0f));
        for (int i = 1; i <= 4; ++i) {
            const std::string spot = "StolenGoods" + std::to_string(i);
            Instantiate(rt.resources().LoadTemplate("Items/StolenGoods"),
                        StreetSpot(spot).position + Vector3(0, 0.05f, 0), math::Euler(0, StreetSpot(spot).yaw, 0));
            t.Play(0.5f);
            PictureSpot(t, "ch1-stolen-" + std::to_string(i), spot, 2.6f, 1.5f);
        }
    }
}

}  // namespace kv::playtest
