// A schoolboy plays in school time: the player bills him, his teacher walks in, catches him at
// the seat and chases him out unpaid, and the seat calls its next customer.
#include "Customers.hpp"
#include "Desk.hpp"
#include "Menus.hpp"
#include "Pause.hpp"
#include "Saves.hpp"
#include "Scenario.hpp"
#include "Seats.hpp"
#include "Trouble.hpp"
#include "Walking.hpp"
#include "content/Content.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/GuruNPCScript.hpp"

#include <cmath>
#include <vector>

namespace kv::playtest {

namespace {

// Gives null while no teacher is in the scene, so a step can poll it until he appears.
kav::GuruNPCScript* FindTeacher(Runtime& rt) {
    std::vector<kav::GuruNPCScript*> all;
    for (GameObject* root : rt.AllRootObjects()) root->GetComponentsInChildren(all);
    return all.empty() ? nullptr : all.front();
}

}  // namespace

void PlaySchool(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    PlayPreparedCafe(t, {.seats = 1, .items = 6, .hotbar = {}});
    // With a single seat, the customer awaited below can only sit here, and this is the seat
    // checked at the end.
    t.Step("the seat works", 5, [&] { return WorkingSeats(rt) == 1; });
    kav::GameManager& gm = *kav::GameManager::Instance();
    CalmTheCafe(gm);
    gm.sultanSpawnChance = 0;
    gm.bocahSMPSpawnChance = 100;  // every customer a schoolboy

    kav::CustomerNPCScript& boy = WaitForSeatedCustomer(t, "a schoolboy sits down and asks for billing", 90);
    if (!boy.isBocahSMP) throw Playtest::Failed{"the schoolboy", "the customer is no schoolboy"};
    // These Refs turn empty once their object is destroyed, while `boy` stays a bare reference, so
    // later conditions test `him` before they read `boy`.
    Ref<kav::CustomerNPCScript> him = &boy;
    Ref<kav::ComputerSetScript> seat = boy.pc.get();
    // At 100 only while this one billing is accepted, then back to 0 along with the schoolboy
    // chance, so that later customers don't bring a second pair.
    gm.guruSpawnShance = 100;
    AcceptTheNextBilling(t);
    gm.guruSpawnShance = 0;
    gm.bocahSMPSpawnChance = 0;

    kav::GuruNPCScript* found = nullptr;
    t.Step("his teacher comes", 5, [&] { return (found = FindTeacher(rt)) != nullptr; });
    Ref<kav::GuruNPCScript> teacher = found;
    // Both must hold at the same moment: the teacher chasing and the boy, not yet gone, on his way
    // out.
    t.Step("the teacher reaches him and he runs off", 90,
           [&] { return teacher && teacher->isChasing && him && boy.state == kav::CustomerState::Exit; });
    const Vector3 eye = ThePlayer(t).transform().position(), at = teacher->transform().position();
    // Yaw is measured from +z towards +x, hence x before z: a teacher 3 to the +x side and 0 ahead
    // gives 90 degrees.
    TurnTo(t, "look at the teacher", std::atan2(at.x - eye.x, at.z - eye.z) * math::Rad2Deg);
    t.SavePicture("school-teacher-chases-the-boy");
    // The seat must drop its customer soon after the chase starts, well before the walk out has to
    // end.
    t.Step("the seat lets him go", 2, [&] { return seat && !seat->customer; });
    t.Step("the boy leaves and the teacher with him", 90, [&] { return !him && !teacher; });
    OpenPauseMenu(t);
    LeaveToMainMenu(t);
}

}  // namespace kv::playtest
