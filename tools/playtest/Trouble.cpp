#include "Trouble.hpp"

#include "Customers.hpp"
#include "Desk.hpp"
#include "DeskRoute.hpp"
#include "Hands.hpp"
#include "Seats.hpp"
#include "Walking.hpp"
#include "content/characters/Threats.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/navigation/NavMesh.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/npc/BocahNPCScript.hpp"
#include "game/npc/BomberNPCScript.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/HantuNPCScript.hpp"
#include "game/npc/HealthController.hpp"
#include "game/npc/NPCManager.hpp"
#include "game/npc/NPCTuyulScript.hpp"
#include "game/player/PlayerScript.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace kv::playtest {

namespace {

kav::GameManager& Hub(Playtest& t) {
    kav::GameManager* gm = kav::GameManager::Instance();
    if (!gm) throw Playtest::Failed{"the cafe", "there is no game manager"};
    (void)t;
    return *gm;
}

template <class T>
std::vector<T*> FindAll(Runtime& rt) {
    std::vector<T*> all;
    for (GameObject* root : rt.AllRootObjects()) root->GetComponentsInChildren(all);
    return all;
}

template <class T>
T* FindLive(Runtime& rt) {
    std::vector<T*> all = FindAll<T>(rt);
    return all.empty() ? nullptr : all.front();
}

// Waits for one of them to come, then stops the roll that sent it.
template <class T>
T& WaitFor(Playtest& t, const std::string& step, float limitSeconds) {
    T* found = nullptr;
    t.Step(step, limitSeconds, [&] { return (found = FindLive<T>(t.runtime())) != nullptr; });
    CalmTheCafe(Hub(t));
    return *found;
}

void FaceTowards(Playtest& t, const std::string& step, Vector3 point) {
    const Vector3 eye = ThePlayer(t).transform().position();
    TurnTo(t, step, std::atan2(point.x - eye.x, point.z - eye.z) * math::Rad2Deg);
}

}  // namespace

void CalmTheCafe(kav::GameManager& gm) {
    gm.percentageChanceSpawnBomber = gm.PercentageChanceMatiLampu = gm.PercentageChanceInternetMati = 0;
    gm.percentageChanceSpawnBocahNonton = gm.percentageChanceSpawnBocahBerantem = 0;
    gm.guruSpawnShance = gm.guruKeBocahConsoleChance = 0;
    if (kav::NPCManager* npcs = gm.npcManager.get()) npcs->tuyulSpawnChance = npcs->hantuSpawnChance = 0;
}

void StopKidsFight(Playtest& t) {
    kav::GameManager& gm = Hub(t);
    gm.percentageChanceSpawnBocahBerantem = 99;  // two kids for every billing accepted
    kav::CustomerNPCScript& customer = WaitForSeatedCustomer(t, "a customer sits down and asks for billing", 90);
    Ref<kav::CustomerNPCScript> watched = &customer;
    AcceptTheNextBilling(t);
    gm.percentageChanceSpawnBocahBerantem = 0;
    t.Step("two kids come to watch and start fighting", 90, [&] { return gm.IsLagiBerantem(); });
    // The row accepted may be another seat's: the fight is wherever its two kids stand.
    Ref<kav::ComputerSetScript> seat;
    for (const auto& s : gm.computers)
        if (s && s->bocah1 && s->bocah1->state == kav::CustomerState::Berantem) seat = s.get();
    t.Step("every customer runs off unpaid", 2, [&] {
        for (const auto& s : gm.computers)
            if (s && s->customer) return false;
        return !watched || customer.state == kav::CustomerState::Exit;
    });
    if (!seat || !seat->bocah1) throw Playtest::Failed{"the fight", "no seat has its kids fighting"};
    kav::BocahNPCScript& kid = *seat->bocah1;
    RunAfter(t, "run over to the fight", kid.gameObject(), 20, 2.6f);
    LookAtPoint(t, "look at the fight", kid.transform().position() + Vector3{0, 0.7f, 0});
    t.SavePicture("trouble-kids-fighting");
    RunAndPunch(t, "run over and punch a fighting kid", kid.gameObject(), 30, [&] { return !gm.IsLagiBerantem(); });
    t.Step("both kids run off and the seats work again", 3,
           [&] { return (!seat->bocah1 && !seat->bocah2 && seat->State() == kav::PCState::Standby); });
}

void PunchBomber(Playtest& t) {
    kav::GameManager& gm = Hub(t);
    gm.bomberSpawnDurSec = 2;
    gm.percentageChanceSpawnBomber = 100;
    kav::BomberNPCScript& bomber = WaitFor<kav::BomberNPCScript>(t, "a bomber comes", 10);
    Ref<kav::BomberNPCScript> him = &bomber;
    RunAndPunch(t, "run after the bomber and punch him down", bomber.gameObject(), 45,
                [&] { return !him || bomber.IsDead(); });
    if (!him || bomber.diedOfExploding) throw Playtest::Failed{"punch the bomber", "his bomb went off first"};
    t.Play(0.6f);  // his body falls
    t.SavePicture("trouble-bomber-down");
    t.Step("his body is taken away", 8, [&] { return !him; });
}

void StepOutOfTheCafe(Playtest& t) {
    if (ThePlayer(t).transform().position().z < kav::content::StreetSpot("CafeDoor").position.z) return;
    const std::vector<Vector3> route = DeskRoute();
    WalkTo(t, "walk back to the cafe's door", route[kInsideDoor], 10, 0.3f);
    WalkTo(t, "step out of the cafe", route[kOutsideDoor], 6, 0.3f);
}

void WaitForAnInternetCut(Playtest& t) {
    kav::GameManager& gm = Hub(t);
    gm.PercentageChanceInternetMati = 100;
    gm.TriggerChanceInternetMatiDur = 3;
    t.Step("the internet goes off by itself", 20, [&] { return gm.IsInternetMati(); });
    gm.PercentageChanceInternetMati = 0;
}

// Each seat's parts with where they stand on their table, in the table's own frame: a table the
// blast shoves aside keeps its seat, and its parts go back onto it where it now stands.
struct PartPlace {
    Ref<GameObject> part;
    Ref<Transform> table;
    Vector3 onTable;
};

// Looks where the held item stood and sets it down there, or as near as its ghost fits when what
// came back first stands in the way.
void PlaceNear(Playtest& t, const std::string& name, Vector3 at) {
    kav::PlayerScript& ps = TheHands(t);
    std::vector<Vector3> tries{at};
    for (float r : {0.15f, 0.3f, 0.45f})
        for (int i = 0; i < 8; ++i) {
            const float a = float(i) * 45 * math::Deg2Rad;
            tries.push_back(at + Vector3{std::cos(a) * r, 0, std::sin(a) * r});
        }
    for (const Vector3& point : tries) {
        LookAtPoint(t, "look where the " + name + " stood", point);
        t.Play(0.15f);
        const kav::ObjectPlacer* placer = ps.objPlacerScript.get();
        if (placer && placer->isOnSurface && !placer->isGhostColliding) {
            Place(t, "set the " + name + " down again");
            return;
        }
    }
    throw Playtest::Failed{"set the " + name + " down again", "its ghost fits nowhere near where it stood"};
}

// A part of that kind lying loose, or the second of its kind at a seat that holds two.
GameObject* SpareOf(Runtime& rt, std::string_view tag) {
    for (kav::ComputerSetScript* seat : FindAll<kav::ComputerSetScript>(rt)) {
        const auto& list = tag == "Monitor"    ? seat->monitor
                           : tag == "Keyboard" ? seat->keyboard
                           : tag == "Tower"    ? seat->tower
                           : tag == "Mouse"    ? seat->mouse
                                               : seat->chair;
        if (list.size() > 1 && list.back()) return list.back().get();
    }
    for (kav::PickablesScript* part : FindAll<kav::PickablesScript>(rt))
        if (part->gameObject().CompareTag(tag) && !part->IsPartOfSet()) return &part->gameObject();
    return nullptr;
}

std::vector<PartPlace> PartPlaces(Runtime& rt) {
    std::vector<PartPlace> out;
    for (kav::ComputerSetScript* seat : FindAll<kav::ComputerSetScript>(rt)) {
        Transform* table = seat->transform().parent();
        if (!table) continue;
        for (const auto* list : {&seat->chair, &seat->monitor, &seat->keyboard, &seat->tower, &seat->mouse})
            for (const Ref<GameObject>& part : *list)
                if (part) out.push_back({part, table, table->InverseTransformPoint(part->transform().position())});
    }
    return out;
}

// Where his eye would be, standing at a point of the floor.
Vector3 EyeAt(const kav::PlayerScript& ps, Vector3 stand) {
    return stand + Vector3{0, ps.transform().position().y - ps.PlayerPrefab->transform().position().y, 0};
}

// What his look ray from `eye` towards `point` meets first, if anything within reach.
std::optional<RaycastHit> FirstSeen(const kav::PlayerScript& ps, Vector3 eye, Vector3 point) {
    RaycastHit hit;
    if (!Physics::Raycast(eye, math::Normalized(point - eye), hit, ps.raycastDist, ps.raycastLayers,
                          QueryTriggerInteraction::Ignore) ||
        !hit.collider)
        return std::nullopt;
    return hit;
}

// Whether his body fits at a point of the floor: the walkable mesh knows nothing of the furniture
// set up on it, nor of what the blast threw.
bool RoomToStand(Vector3 at) {
    for (float height : {0.5f, 1.1f})
        if (Physics::CheckSphere(at + Vector3{0, height, 0}, 0.22f, LayerMask::All(), QueryTriggerInteraction::Ignore))
            return false;
    return true;
}

// Places on the walkable floor round `at` from which `shows` holds for his eye, the side `away`
// first and nearer ones after: a thing that fell between a table and the wall shows from few.
std::vector<Vector3> StandsAround(const kav::PlayerScript& ps, Vector3 at, Vector3 away,
                                  const std::function<bool(Vector3 eye)>& shows) {
    away = math::SqrLength(away) > 1e-4f ? math::Normalized(Vector3{away.x, 0, away.z}) : Vector3{0, 0, -1};
    std::vector<Vector3> stands;
    for (int i : {0, 1, -1, 2, -2, 3, -3, 4})
        for (float reach : {0.9f, 0.65f}) {
            const float a = float(i) * 45 * math::Deg2Rad;
            const Vector3 from{away.x * std::cos(a) - away.z * std::sin(a), 0,
                               away.x * std::sin(a) + away.z * std::cos(a)};
            const Vector3 stand = Vector3{at.x, 0, at.z} + from * reach;
            const auto onMesh = NavMesh::SamplePosition(stand, 0.5f);
            if (onMesh && math::HorizontalDistance(onMesh->position, stand) < 0.15f && RoomToStand(onMesh->position) &&
                shows(EyeAt(ps, onMesh->position)))
                stands.push_back(onMesh->position);
        }
    if (stands.empty()) {  // it shows from nowhere he can stand: the four sides, for what moves meanwhile
        const Vector3 side{-away.z, 0, away.x};
        for (const Vector3& from : {away, side, side * -1.0f, away * -1.0f}) stands.push_back(at + from * 0.9f);
    }
    return stands;
}

// Tries `act` from each place in turn, walking round what stands between; fails when none works.
void FromOneOf(Playtest& t, const std::vector<Vector3>& stands, const std::string& walk, const std::string& what,
               const std::function<void()>& act) {
    for (const Vector3& stand : stands) {
        try {
            WalkRound(t, walk, stand, 8, 0.12f);  // the part may show from that very place only
            act();
            return;
        } catch (const Playtest::Failed& failed) {
            t.player().Release(Key::W);
            std::printf("  %s: not from there (%s: %s): another side\n", what.c_str(), failed.step.c_str(),
                        failed.reason.c_str());
        }
    }
    throw Playtest::Failed{what, fmt::format("it cannot be done from any of {} sides", stands.size())};
}

// Comes at a thrown part from where he can see it, the side away from its table first, and picks
// it up.
void ReachAndPickUp(Playtest& t, GameObject& item, Vector3 table) {
    const kav::PlayerScript& ps = TheHands(t);
    const std::string name = item.name();
    const auto shows = [&](Vector3 eye) {
        const auto hit = FirstSeen(ps, eye, CentreOf(item));
        return hit && hit->collider->transform().IsChildOf(&item.transform());
    };
    const Vector3 at = item.transform().position();
    FromOneOf(t, StandsAround(ps, at, at - table, shows), "walk to the thrown " + name,
              fmt::format("pick up the {} at ({:.2f}, {:.2f}, {:.2f})", name, at.x, at.y, at.z),
              [&] { PickUp(t, "pick up the " + name, item, 3); });
}

// Carries the held part to where he can see the point it belongs at, and sets it down there.
void CarryBack(Playtest& t, const std::string& step, const std::string& name, Vector3 home) {
    const kav::PlayerScript& ps = TheHands(t);
    const Vector3 from = ps.PlayerPrefab->transform().position() - home;
    const auto shows = [&](Vector3 eye) {
        const auto hit = FirstSeen(ps, eye, home);
        return hit && math::Distance(hit->point, home) < 0.2f;
    };
    FromOneOf(t, StandsAround(ps, home, from, shows), step, "set the " + name + " down again",
              [&] { PlaceNear(t, name, home); });
}

void BlastAndRebuild(Playtest& t) {
    kav::GameManager& gm = Hub(t);
    Runtime& rt = t.runtime();
    const int seatsBefore = WorkingSeats(rt);
    const std::vector<PartPlace> places = PartPlaces(rt);
    gm.bomberSpawnDurSec = 2;
    gm.percentageChanceSpawnBomber = 100;
    kav::BomberNPCScript& bomber = WaitFor<kav::BomberNPCScript>(t, "another bomber comes", 10);
    Ref<kav::BomberNPCScript> him = &bomber;
    t.Step("he reaches his spot and lights the fuse", 60, [&] { return him && bomber.isExploding; });
    FaceTowards(t, "watch him kneel at the fuse", bomber.transform().position());
    t.Play(0.8f);  // he goes down on one knee
    t.SavePicture("trouble-bomber-fuse");
    t.Step("the bomb goes off", 10, [&] { return !him || bomber.diedOfExploding; });
    t.SavePicture("trouble-blast");
    t.Play(3);  // what flew comes to rest
    // Thrown off its table, or knocked over on it so that its seat let go of it.
    std::vector<const PartPlace*> thrown;
    for (const PartPlace& p : places) {
        if (!p.part || !p.table) continue;
        const auto* part = p.part->GetComponent<kav::PickablesScript>();
        const Vector3 home = p.table->TransformPoint(p.onTable);
        if ((part && !part->IsPartOfSet()) || math::Distance(p.part->transform().position(), home) > 0.25f)
            thrown.push_back(&p);
    }
    std::printf("  the blast threw %zu parts; %d of %d seats still work\n", thrown.size(), WorkingSeats(rt),
                seatsBefore);
    if (thrown.empty()) throw Playtest::Failed{"the blast", "nothing near the bomber moved"};
    // The chairs last, so that they are not in the way of the table.
    std::stable_sort(thrown.begin(), thrown.end(), [](const PartPlace* a, const PartPlace* b) {
        return !a->part->CompareTag("Chair") && b->part->CompareTag("Chair");
    });
    for (const PartPlace* p : thrown) {
        if (!p->part || !p->table) continue;
        GameObject& item = *p->part;
        const std::string name = item.name();
        ReachAndPickUp(t, item, p->table->position());
        const Vector3 home = p->table->TransformPoint(p->onTable);
        CarryBack(t, "carry the " + name + " back", name, home);
    }
    t.Play(1);
    // A part set down between two seats may have gone to the neighbour, which then holds two of a
    // kind: the player takes a spare one to the middle of the table that still lacks it.
    for (int pass = 0; pass < 3 && WorkingSeats(rt) != seatsBefore; ++pass)
        for (kav::ComputerSetScript* seat : FindAll<kav::ComputerSetScript>(rt)) {
            Transform* table = seat->transform().parent();
            if (seat->IsMade || !table || !seat->canvasLowPos) continue;
            const Vector3 middle = seat->canvasLowPos->position() - Vector3{0, 0.4f, 0};
            for (const char* tag : {"Monitor", "Keyboard", "Tower", "Mouse", "Chair"}) {
                const std::string_view kind = tag;
                const auto* list = kind == "Monitor"    ? &seat->monitor
                                   : kind == "Keyboard" ? &seat->keyboard
                                   : kind == "Tower"    ? &seat->tower
                                   : kind == "Mouse"    ? &seat->mouse
                                                        : &seat->chair;
                if (!list->empty()) continue;
                GameObject* spare = SpareOf(rt, kind);
                if (!spare) continue;
                // A chair goes where this table's chair stood, the rest onto the table's middle.
                Vector3 to = middle;
                for (const PartPlace& p : places)
                    if (p.table.get() == table && p.part && p.part->CompareTag(kind))
                        to = table->TransformPoint(p.onTable);
                ReachAndPickUp(t, *spare, table->position());
                CarryBack(t, std::string("carry it to the table without a ") + tag, tag, to);
            }
        }
    t.Play(1);
    if (WorkingSeats(rt) != seatsBefore) {
        std::string missing;
        for (kav::ComputerSetScript* seat : FindAll<kav::ComputerSetScript>(rt))
            if (!seat->IsMade)
                missing +=
                    fmt::format(" [chairs {} monitors {} keyboards {} towers {} mice {}]", seat->chair.size(),
                                seat->monitor.size(), seat->keyboard.size(), seat->tower.size(), seat->mouse.size());
        throw Playtest::Failed{"every seat works again", "a seat still lacks parts:" + missing};
    }
}

void PunchThiefSpirit(Playtest& t) {
    kav::GameManager& gm = Hub(t);
    kav::content::SetTimeOfDay(kav::content::kLateEvening);
    gm.SetMoney(std::max(gm.Money(), 100000.0f));
    kav::NPCManager& npcs = *gm.npcManager;
    npcs.tuyulSpawnDurSec = 2;
    npcs.tuyulSpawnChance = 100;
    kav::NPCTuyulScript& thief = WaitFor<kav::NPCTuyulScript>(t, "a thief spirit comes in the night", 15);
    Ref<kav::NPCTuyulScript> it = &thief;
    const float before = gm.Money();
    t.Step("it reaches the cash and steals", 60,
           [&] { return it && thief.State() == kav::TeknisiInternetState::Fixing; });
    FaceTowards(t, "look at the thief spirit", thief.transform().position());
    t.SavePicture("trouble-thief-stealing");
    t.Step("it runs off with the money", 10, [&] { return it && thief.moneyDicolong > 0; });
    const float taken = thief.moneyDicolong;
    RunAndPunch(t, "catch the thief spirit and punch it", thief.gameObject(), 40, [&] { return !it || thief.hasHit; });
    if (!it || !thief.hasHit) throw Playtest::Failed{"punch the thief spirit", "it got away with the money"};
    t.Step("the money comes back", 1, [&] { return std::fabs(gm.Money() - before) < 1 && taken > 0; });
}

void PunchGhost(Playtest& t) {
    kav::GameManager& gm = Hub(t);
    kav::content::SetTimeOfDay(kav::content::kLateEvening);
    kav::NPCManager& npcs = *gm.npcManager;
    npcs.hantuSpawnDurSec = 2;
    npcs.hantuSpawnChance = 100;
    npcs.hantuIdleDur = 120;
    kav::HantuNPCScript& ghost = WaitFor<kav::HantuNPCScript>(t, "a ghost comes in the night", 15);
    Ref<kav::HantuNPCScript> it = &ghost;
    t.Step("it sits down in the cafe", 60, [&] { return it && ghost.state == kav::CustomerState::OnPC; });
    t.Step("nobody stays at a seat", 2, [&] {
        for (const auto& seat : gm.computers)
            if (seat && (seat->customer || seat->bocah1 || seat->bocah2)) return false;
        return true;
    });
    FaceTowards(t, "look at the ghost", ghost.transform().position());
    t.SavePicture("trouble-ghost-seated");
    RunAndPunch(t, "punch the ghost away", ghost.gameObject(), 40, [&] { return !it; });
}

void TourThreats(Playtest& t) {
    Runtime& rt = t.runtime();
    for (bool night : {false, true}) {
        rt.LoadScene("street");
        t.Play(0.2f);
        kav::content::SetTimeOfDay(night ? kav::content::kLateEvening : kav::content::kNoon);
        const std::string tag = night ? "night" : "day";
        WalkTo(t, "stand on the pavement (" + tag + ")", {0, 0, -0.6f}, 10, 0.3f);
        TurnTo(t, "face the cafe (" + tag + ")", 0);
        // Each stands in a row before the cafe, its rules at rest, showing what it does; a kid
        // fights from watching, so his fight needs both.
        struct Pose {
            std::string_view path;
            std::vector<const char*> flags;
        };
        const Pose poses[]{
            {kav::content::threats::kKid, {"Nonton"}}, {kav::content::threats::kKid, {"Nonton", "Berantem"}},
            {kav::content::threats::kTeacher, {}},     {kav::content::threats::kBomber, {"Fuse"}},
            {kav::content::threats::kGhost, {}},       {kav::content::threats::kThiefSpirit, {"nyolong"}}};
        float x = -2.5f;
        for (const Pose& p : poses) {
            GameObject* go =
                Instantiate(rt.resources().LoadTemplate(std::string(p.path)), {x, 0, 4.4f}, math::Euler(0, 180, 0));
            x += 1.0f;
            if (!go) throw Playtest::Failed{"tour the troublemakers", "a template did not build"};
            std::vector<Component*> parts;
            go->GetComponents(parts);
            for (Component* c : parts)
                if (dynamic_cast<kav::BocahNPCScript*>(c) || dynamic_cast<kav::BomberNPCScript*>(c) ||
                    dynamic_cast<kav::HantuNPCScript*>(c) || dynamic_cast<kav::NPCTuyulScript*>(c) ||
                    dynamic_cast<NavMeshAgent*>(c))
                    c->SetEnabled(false);
            if (auto* anim = go->GetComponent<Animator>())
                for (const char* flag : p.flags) anim->SetBool(flag, true);
        }
        t.Play(1.5f);
        t.SavePicture("threats-" + tag);
    }
}

}  // namespace kv::playtest
