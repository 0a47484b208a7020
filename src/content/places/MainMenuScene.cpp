/*
 * Sets the stage behind the main menu: a street with extra strollers, a guard who meets bombers at
 * the cafe's door, a drifting camera and the menu's screen on top. The street is switched on only
 * once all its actors are in it. After that the camera moves by itself, its pose worked out afresh
 * from the runtime's clock.
 */
#include "content/places/MainMenuScene.hpp"

#include "content/characters/StaffAnimation.hpp"
#include "content/characters/StaffPeople.hpp"
#include "content/characters/Stroller.hpp"
#include "content/characters/Threats.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Spots.hpp"
#include "content/places/StreetScene.hpp"
#include "content/screens/MainMenuScreen.hpp"
#include "engine/audio/AudioListener.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/menus/MainMenuBomberSpawner.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"
#include "game/npc/SatpamScript.hpp"

#include <cmath>

namespace kav::content {

namespace {

// Eases a camera to and fro between two poses, so that the view behind the menu is alive
// without ever leaving the cafe.
class CameraDrift : public kv::Component {
public:
    kv::Vector3 fromPosition, toPosition;
    kv::Vector3 fromAngles, toAngles;  // degrees
    float period = 50;                 // seconds there and back

    // Places the camera before the first LateUpdate, so both poses must be filled in before its
    // object is switched on.
    void Awake() override { Place(); }
    void LateUpdate() override { Place(); }

private:
    void Place() {
        // The remainder is taken in double and only then narrowed, so the drift stays smooth
        // however long the menu is left open. The period must not be zero.
        const float phase = float(std::fmod(runtime().time().time, double(period)) / double(period));
        // The cosine slows the camera at both ends and hides the wrap: with a period of 50, t is 0
        // at 0 s, 0.5 at 12.5 s, 1 at 25 s and 0 again at 50 s.
        const float t = 0.5f - 0.5f * std::cos(phase * 360 * kv::math::Deg2Rad);
        // Angles are blended as plain numbers, not by the shortest turn: 28 to 18 passes 23, but
        // 350 to 10 would swing through 180.
        transform().SetPositionAndRotation(kv::math::Lerp(fromPosition, toPosition, t),
                                           kv::math::Euler(kv::math::Lerp(fromAngles, toAngles, t)));
    }
};

// Behind the menu a bomber comes for the cafe's door again and again, and the guard knocks him down.
void AddMenuBackdrop(kv::GameObject* street) {
    kv::GameObject* backdrop = AddNode(street, "MenuBackdrop");
    StaffBody b = BuildStaffBody("MenuGuard", PersonRole::Guard, RoleLook(PersonRole::Guard),
                                 person::MakeGuardController(), 1.4f);
    const Spot& post = StreetSpot("PostGuard");
    b.root->transform().SetPositionAndRotation(post.position, kv::math::Euler(0, post.yaw, 0));
    b.root->transform().SetParent(&backdrop->transform(), true);
    kv::GameObject* postNode = AddNode(backdrop, "MenuGuardPost", post.position, {0, post.yaw, 0});
    auto* guard = b.root->AddComponent<SatpamScript>();
    guard->isMainMenu = true;
    guard->timerPay = 1;  // his paid time never runs down behind the menu
    // The post is a node of its own because the guard's transform moves with him and could not
    // mark the place to return to.
    guard->idlePos = &postNode->transform();
    guard->tweenToIdlePosDur = 0.5f;
    guard->targetMinDist = 1.1f;
    guard->walkSpeed = 1.4f;
    guard->runSpeed = 3.8f;
    guard->hitEffect = StaffHitEffect();
    guard->hitEffectSpawnPoint = b.rightHand;
    guard->pentunganModel = AddHandProp(b.rightHand, HandProp::Pentungan);
    guard->pentunganModel->SetActive(true);
    b.root->SetActive(true);

    auto* spawner = backdrop->AddComponent<CustomerNPCSpawner>();
    spawner->spawnPoints.emplace_back(
        &AddNode(backdrop, "BomberFrom", StreetSpot("CustomerSpawnWest").position)->transform());
    spawner->bomberPrefab = kv::RT().resources().LoadTemplate(std::string(threats::kBomber));
    auto* bombers = backdrop->AddComponent<MainMenuBomberSpawner>();
    bombers->spawner = spawner;
    bombers->spawnDelay = 18;
    bombers->target = &AddNode(backdrop, "BomberTarget", StreetSpot("CafeDoor").position)->transform();
    bombers->satpam = guard;
}

}  // namespace

void BuildMainMenuScene(kv::Runtime& rt, const ContentData& data) {
    rt.Service<kv::ui::EventSystem>();
    kv::GameObject* street = BuildStreet(data);
    // More of the town out and about than the street keeps for itself.
    AddStroller(street, "Characters/Schoolkid", {"StreetEast", "BusStopAcross", "StreetWest"});
    AddStroller(street, "Characters/Customer", {"CafeDoor", "StreetWest", "MeatballCart"});
    AddMenuBackdrop(street);
    street->SetActive(true);

    kv::GameObject* camGo = kv::GameObject::Create("MenuCamera", nullptr, false);
    auto* cam = camGo->AddComponent<kv::Camera>();
    cam->isMain = true;
    cam->fieldOfView = 55;
    camGo->AddComponent<kv::AudioListener>();
    auto* drift = camGo->AddComponent<CameraDrift>();
    // Both poses lie over the pavement across the road. Halfway, the camera is at (-6.75, 2.2,
    // -4.8) with a yaw of 23.
    drift->fromPosition = {-9.0f, 2.3f, -4.6f};
    drift->toPosition = {-4.5f, 2.1f, -5.0f};
    drift->fromAngles = {4, 28, 0};
    drift->toAngles = {3, 18, 0};
    camGo->SetActive(true);

    BuildMainMenuScreen({"street", data.channelLink});
}

}  // namespace kav::content
