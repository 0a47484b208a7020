/*
 * Builds the cafe's staff under one Staff node: guard, mother, electrician, technician and two
 * shamans. The builders share a path: make the body, stand it at its street spot, parent it to
 * Staff with its world pose kept, then add the role's script and fill in its spots, timings and
 * props. Guard, mother and shamans also hang detectors on the shared CafeWatch volume, which
 * therefore has to exist before them. AddStaff runs the builders in order, needs
 * scene.gameManager, and wakes the people last.
 */
#include "content/cafe/CafeScene.hpp"
#include "content/characters/StaffAnimation.hpp"
#include "content/characters/StaffPeople.hpp"
#include "content/kit/MeshBuilder.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Spots.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/InternetManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/ContactRelays.hpp"
#include "game/npc/EmakScript.hpp"
#include "game/npc/InternetNPCScript.hpp"
#include "game/npc/NPCListrikScript.hpp"
#include "game/npc/SatpamScript.hpp"
#include "game/npc/ShamanScript.hpp"
#include "game/quests/NPCQuestCanvasScript.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/quests/OnTriggerEnterNPCQuest.hpp"
#include "game/quests/QuestDeliveryVolume.hpp"

namespace kav::content {

using namespace kv;

namespace {

constexpr float kGlide = 0.5f;         // seconds of the last glide onto a spot
constexpr float kCanvasHeight = 2.2f;  // the salary bubble over a standing adult
constexpr float kHeadTop = 1.75f;      // a standing adult's head, which a giver's quest canvas hangs by

// Returns the live node for scripts to walk to, whereas StreetSpot yields the position and yaw
// used for the starting pose. A missing spot is logged and comes back as null; the callers store
// that null and carry on.
Transform* SpotNode(const CafeScene& scene, std::string_view name) {
    Transform* spots = scene.root->transform().Find("Spots");
    Transform* t = spots ? spots->Find(name) : nullptr;
    if (!t) Log::Error("The street has no spot '{}' for the staff", name);
    return t;
}

void StandAt(GameObject* person, const Spot& spot) {
    person->transform().SetPositionAndRotation(spot.position, math::Euler(0, spot.yaw, 0));
}

// Names that are unknown or have no clip are dropped, and without an audio manager all of them
// are. The result can thus be shorter than the list or empty, so callers must check before taking
// front().
std::vector<AudioClipRef> Clips(std::initializer_list<std::string_view> names) {
    std::vector<AudioClipRef> out;
    AudioManager* audio = AudioManager::Instance();
    for (std::string_view n : names)
        if (const AudioData* d = audio ? audio->GetAudioData(n) : nullptr; d && d->SoundClip)
            out.push_back(d->SoundClip);
    return out;
}

// A volume that feels people walking in: they carry no body of their own, so it rides a still
// kinematic one.
BoxCollider* Sensor(GameObject* parent, const std::string& name, Vector3 at) {
    GameObject* go = AddNode(parent, name, at);
    // The player's raycast mask does not include this layer, so aiming passes through the volume.
    go->SetLayer(Layers::kIgnoreRaycast);
    auto* box = go->AddComponent<BoxCollider>();
    box->isTrigger = true;
    auto* body = go->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    return box;
}

// The box over the cafe's rooms where the staff's detectors feel intruders come in.
GameObject* CafeVolume(GameObject* parent) {
    BoxCollider* box = Sensor(parent, "CafeWatch", {0, 1.5f, 10.5f});
    // Around its centre at z 10.5 this covers z from 6.5 to 14.5, 4.8 to each side, and heights
    // from 0 to 3.
    box->size = {9.6f, 3, 8};  // the first room; the second opens later
    return &box->gameObject();
}

void AddGuard(CafeScene& scene, GameObject* staff, GameObject* eyes, const TemplateRef& hit) {
    StaffBody b =
        BuildStaffBody("Guard", PersonRole::Guard, RoleLook(PersonRole::Guard), person::MakeGuardController(), 1.4f);
    StandAt(b.root, StreetSpot("GuardWaits"));
    // The world pose is kept, so the street position set by StandAt survives the change of parent.
    // The other builders rely on the same order.
    b.root->transform().SetParent(&staff->transform(), true);
    auto* guard = b.root->AddComponent<SatpamScript>();
    guard->idlePos = SpotNode(scene, "PostGuard");
    guard->tweenToIdlePosDur = kGlide;
    guard->targetMinDist = 1.1f;
    guard->walkSpeed = 1.4f;
    guard->runSpeed = 3.8f;
    guard->hitEffect = hit;
    guard->hitEffectSpawnPoint = b.rightHand;
    guard->canvasReaction = AddSalaryBubble(b.root, kCanvasHeight);
    guard->pentunganModel = AddHandProp(b.rightHand, HandProp::Pentungan);
    guard->goldPentunganModel = AddHandProp(b.rightHand, HandProp::GoldPentungan);
    // The clip is replaced only if the body has an audio source and "punchHit" could be found;
    // otherwise the source keeps what it had.
    if (auto* sfx = b.root->GetComponent<AudioSource>()) {
        const auto clips = Clips({"punchHit"});
        if (!clips.empty()) sfx->clip = clips.front();
    }
    AddQuestGiver(b.root, QuestNPCType::Satpam, "Talk to the guard", "Ngobrol dengan satpam");
    // The detector sits on the shared volume, not on the guard, so people are noticed as they
    // enter the cafe, wherever he stands.
    eyes->AddComponent<SatpamAreaDetectorScript>()->satpam = guard;
    // A runaway who reaches the street's end is gone for him too.
    for (const char* exit : {"CustomerSpawnWest", "CustomerSpawnEast"}) {
        // The street spot is used here as a local position under Staff, so the Staff node must
        // stay without an offset of its own. Moving it would shift these volumes away from the
        // street's ends.
        BoxCollider* box = Sensor(staff, std::string("RunawayGone") + exit, StreetSpot(exit).position);
        // Raised by half its height, so the box stands on the spot and reaches from 0 to 2.
        box->center = {0, 1, 0};
        box->size = {2, 2, 4};
        // The handler holds a Ref and looks the guard up at each contact, so a contact after he is
        // gone does nothing.
        Ref<SatpamScript> self(guard);
        box->gameObject().AddComponent<OnTriggerEnterEvent>()->event.Add(guard, [self](Collider& c) {
            if (SatpamScript* g = self.get()) g->CustomerKaburTriggerEnter(c);
        });
    }
    scene.gameManager->SatpamScript = guard;
}

void AddMother(CafeScene& scene, GameObject* staff, GameObject* eyes, const TemplateRef& hit) {
    StaffBody b = BuildStaffBody("Mother", PersonRole::Mother, RoleLook(PersonRole::Mother),
                                 person::MakeMotherController(), 1.3f);
    StandAt(b.root, StreetSpot("MotherHome"));
    b.root->transform().SetParent(&staff->transform(), true);
    auto* mother = b.root->AddComponent<EmakScript>();
    mother->idlePos = SpotNode(scene, "PostMother");
    mother->nightIdlePos = SpotNode(scene, "MotherNight");
    // This is also the spot where she is stood above, so she begins where an unhired mother
    // belongs.
    mother->notHiredPos = SpotNode(scene, "MotherHome");
    mother->tweenToIdlePosDur = kGlide;
    mother->targetMinDist = 0.9f;
    mother->walkSpeed = 1.3f;
    mother->runSpeed = 3.4f;
    mother->hitEffect = hit;
    mother->hitEffectSpawnPoint = b.rightHand;
    mother->hitAudios = Clips({"npcHit1", "npcHit2"});
    // A missing chat spot still adds an entry, a null one, so the list has three entries whatever
    // the street holds.
    for (const char* chat : {"ChatSpot1", "ChatSpot2", "ChatSpot3"})
        mother->ngobrolPos.emplace_back(SpotNode(scene, chat));
    mother->diemDiIdleDur = 45;
    mother->ngobrolDur = 20;
    mother->sendalModel = AddHandProp(b.rightHand, HandProp::Sendal);
    mother->goldSendalModel = AddHandProp(b.rightHand, HandProp::GoldSendal);
    AddQuestGiver(b.root, QuestNPCType::Emak, "Talk to Emak", "Ngobrol dengan Emak");
    eyes->AddComponent<EmakAreaDetectorScript>()->emak = mother;
    // Kids who sit down behind the wall unlock are hers too: the shamans' detector tells her.
    BoxCollider* second = Sensor(staff, "SecondRoomArea", {0, 1.5f, 16});
    // Centred at z 16, this covers z from 13.6 to 18.4. It overlaps CafeWatch, which ends at 14.5,
    // so no gap is left between the two rooms.
    second->size = {9.6f, 3, 4.8f};
    second->gameObject().AddComponent<ShamanTargetDetector>()->emak = mother;
    scene.gameManager->emakScript = mother;
}

// He takes neither the watch volume nor the hit effect, because his script gets no targets, chase
// speeds or detector here.
void AddElectrician(CafeScene& scene, GameObject* staff) {
    StaffBody b = BuildStaffBody("Electrician", PersonRole::Electrician, RoleLook(PersonRole::Electrician),
                                 person::MakeWorkerController(), 1.4f);
    StandAt(b.root, StreetSpot("ElectricianWaits"));
    b.root->transform().SetParent(&staff->transform(), true);
    auto* electrician = b.root->AddComponent<NPCListrikScript>();
    electrician->idlePos = SpotNode(scene, "PostElectrician");
    electrician->tweenToIdlePosDur = kGlide;
    electrician->canvasReactionGaji = AddSalaryBubble(b.root, kCanvasHeight);
    electrician->toolboxModel = AddHandProp(b.leftHand, HandProp::Toolbox);
    AddQuestGiver(b.root, QuestNPCType::Listrik, "Talk to the electrician", "Ngobrol dengan tukang listrik");
    scene.gameManager->TukangListrikScript = electrician;
}

// Unlike the others he gets no quest giver and is not stored in the game manager. AddStaff
// therefore recognises him by his InternetNPCScript when it wakes the staff.
void AddTechnician(CafeScene& scene, GameObject* staff) {
    StaffBody b = BuildStaffBody("Technician", PersonRole::Technician, RoleLook(PersonRole::Technician),
                                 person::MakeWorkerController(), 1);
    StandAt(b.root, StreetSpot("TechnicianCorner"));
    b.root->transform().SetParent(&staff->transform(), true);
    auto* technician = b.root->AddComponent<InternetNPCScript>();
    technician->routerPos = SpotNode(scene, "RouterFix");
    technician->mangkalPos = SpotNode(scene, "TechnicianCorner");
    technician->targetMinDist = 0.35f;
    technician->tweenToPosDur = 0.4f;
    if (auto* sfx = b.root->GetComponent<AudioSource>()) {
        const auto clips = Clips({"fixing"});
        if (!clips.empty()) sfx->clip = clips.front();
    }
}

// T has to offer the fields set below and AddTarget(Collider&). The number completes the body and
// spot names, so 2 gives "Shaman2", "PostShaman2", "ShamanDay2" and "ShamanWaits2", and spots for
// a new number must exist in the street. What differs between the shamans, such as the salt, the
// quest giver and the game manager field, is left to the caller, which is why the script is
// returned.
template <class T>
T* AddShaman(CafeScene& scene, GameObject* staff, GameObject* eyes, const TemplateRef& hit, int which) {
    const std::string n = std::to_string(which);
    PersonLook look = RoleLook(PersonRole::Shaman);
    if (which == 2) look.top = look.bottom = Paint(Tone::PlasterWhite, -0.05f);  // the white robe
    StaffBody b = BuildStaffBody("Shaman" + n, PersonRole::Shaman, look, person::MakeShamanController(), 1.2f);
    StandAt(b.root, StreetSpot("ShamanWaits" + n));
    b.root->transform().SetParent(&staff->transform(), true);
    auto* shaman = b.root->AddComponent<T>();
    shaman->idlePos = SpotNode(scene, "PostShaman" + n);
    shaman->nightIdlePos = SpotNode(scene, "ShamanDay" + n);
    shaman->notHiredPos = SpotNode(scene, "ShamanWaits" + n);
    shaman->tweenToIdlePosDur = kGlide;
    shaman->targetMinDist = 1;
    shaman->walkSpeed = 1.2f;
    shaman->runSpeed = 3.2f;
    shaman->hitEffect = hit;
    shaman->hitEffectSpawnPoint = b.rightHand;
    shaman->hitAudios = Clips({"magic", "npcHit1"});
    shaman->sendalModel = AddHandProp(b.rightHand, HandProp::Sendal);
    Ref<T> self(shaman);
    // Each shaman adds an event component of its own to the shared volume, so one person walking
    // in is passed to AddTarget on both.
    eyes->AddComponent<OnTriggerEnterEvent>()->event.Add(shaman, [self](Collider& c) {
        if (T* s = self.get()) s->AddTarget(c);
    });
    return shaman;
}

// Three antennas that the router upgrades put on the router, one each.
void RouterAntennas(const CafeScene& scene, InternetManager& internet) {
    const Spot& router = StreetSpot("Router");
    GameObject* holder = AddNode(scene.root, "RouterAntennas", router.position, {0, router.yaw, 0});
    // Index 0, 1 and 2 give x offsets of -0.12, 0 and 0.12 with tilts of -14, 0 and 14 degrees, a
    // fan centred on the router.
    for (int i = 0; i < 3; ++i) {
        const Color tip = Paint(i == 2 ? Tone::Gold : i == 1 ? Tone::AccentTeal : Tone::Charcoal);
        // The tip's colour is baked into the mesh, so the shared mesh's name has to carry the
        // number; under one name the three could not differ in colour.
        GameObject* antenna = AddMesh(holder, "Antenna" + std::to_string(i + 1),
                                      SharedMesh("Staff/Antenna" + std::to_string(i + 1),
                                                 [tip](MeshBuilder& b) {
                                                     b.Cylinder({0, 0, 0}, 0.01f, 0.3f, Paint(Tone::Charcoal), 6);
                                                     b.Sphere({0, 0.3f, 0}, {0.018f, 0.018f, 0.018f}, tip, 3, 6);
                                                 }),
                                      {-0.12f + 0.12f * float(i), 0.03f, -0.08f}, {0, 0, -14.0f + 14.0f * float(i)});
        // Starts hidden. The list keeps the build order, so entry 0 is the charcoal tip, 1 the
        // teal and 2 the gold.
        antenna->SetActive(false);
        internet._routerAntennas.emplace_back(antenna);
    }
}

}  // namespace

// Makes a person someone to talk to and deliver to. The talk trigger and the catch volume both
// point to the new NPCQuestScript, and the script points back to the trigger and its canvas. Call
// it once per person, since each call adds a complete new set. AddStaff also uses the script as
// the sign of whom to wake.
NPCQuestScript* AddQuestGiver(GameObject* person, QuestNPCType type, std::string en, std::string id) {
    auto* giver = person->AddComponent<NPCQuestScript>();
    giver->NPC_Type = type;
    // Talked to face to face: the volume lies in front of him, so that a player passing behind
    // (on his way into the side yard, say) is not offered the talk.
    GameObject* talk = AddNode(person, "Talk", {0, 1, 0.8f});
    talk->SetLayer(Layers::kIgnoreRaycast);
    auto* box = talk->AddComponent<BoxCollider>();
    box->isTrigger = true;
    // With the node 0.8 ahead, the depth of 1.5 runs from 0.05 to 1.55 in front of him, so nothing
    // behind his middle is covered.
    box->size = {1.6f, 2, 1.5f};
    auto* trigger = talk->AddComponent<OnTriggerEnterNPCQuest>();
    trigger->questScript = giver;
    trigger->interactionNameEn = std::move(en);
    trigger->interactionNameId = std::move(id);
    giver->interactionTrigger = talk;
    // What is thrown at him is caught here: a walker's own body lets thrown items through.
    GameObject* catcher = AddNode(person, "Catch");
    catcher->SetLayer(Layers::kIgnoreRaycast);
    auto* catchVolume = catcher->AddComponent<CapsuleCollider>();
    catchVolume->isTrigger = true;
    // Together with the height and centre below, this makes an upright capsule from the ground to
    // 1.7, just under the head top of 1.75.
    catchVolume->radius = 0.45f;
    catchVolume->height = 1.7f;
    catchVolume->center = {0, 0.85f, 0};
    catcher->AddComponent<QuestDeliveryVolume>()->giver = giver;
    giver->canvas = AddQuestCanvas(person, kHeadTop);
    return giver;
}

// The closing loop looks only at direct children of Staff and wakes those with an NPCQuestScript
// or an InternetNPCScript. A new member of staff with neither would not be woken here.
void AddStaff(CafeScene& scene) {
    // The builders write to scene.gameManager without asking again, so this check has to stay
    // ahead of them.
    if (!scene.gameManager) return;
    GameObject* staff = AddNode(scene.root, "Staff");
    GameObject* eyes = CafeVolume(staff);
    const TemplateRef hit = StaffHitEffect();
    AddGuard(scene, staff, eyes, hit);
    AddMother(scene, staff, eyes, hit);
    AddElectrician(scene, staff);
    AddTechnician(scene, staff);
    auto* shaman = AddShaman<ShamanScript>(scene, staff, eyes, hit, 1);
    AddQuestGiver(&shaman->gameObject(), QuestNPCType::Shaman, "Talk to the shaman", "Ngobrol dengan dukun");
    scene.gameManager->ShamanScript = shaman;
    auto* shaman2 = AddShaman<Shaman2Script>(scene, staff, eyes, hit, 2);
    // The body is not returned by AddShaman, but the effect's spawn point was set to its right
    // hand there, so the salt gets into that hand by way of it.
    shaman2->saltModel = AddHandProp(shaman2->hitEffectSpawnPoint.get(), HandProp::Salt);
    AddQuestGiver(&shaman2->gameObject(), QuestNPCType::Shaman2, "Talk to the white shaman",
                  "Ngobrol dengan dukun putih");
    scene.gameManager->Shaman2Script = shaman2;
    // The antennas are made only if an InternetManager already sits under the managers node by
    // now.
    if (auto* internet = scene.managers->GetComponentInChildren<InternetManager>(true))
        RouterAntennas(scene, *internet);
    // The people are built asleep; they wake with the scene.
    for (Transform* person : staff->transform().children())
        if (person->GetComponent<NPCQuestScript>() || person->GetComponent<InternetNPCScript>())
            person->gameObject().SetActive(true);
}

}  // namespace kav::content
