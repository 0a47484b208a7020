/*
 * Plays the staff's jobs in a running game through a player's own actions (walking, looking,
 * clicking, F) and then waits on the game's own state to see what came of them. Waits are named
 * steps with a time limit, and a missing object or a wrong outcome throws Playtest::Failed with
 * the step and the reason. The night and street scenes share one pattern: raise a spawn chance on
 * the game or NPC manager, wait for the newcomer, calm the cafe, then follow the staff member's
 * State() until the job is done. Those settings belong to the whole cafe, so a change outlives the
 * line that makes it. Scenes rely on what came before them, such as a guard with paid time left or
 * an internet cut under way.
 */
#include "Staff.hpp"

#include "Customers.hpp"
#include "Decorate.hpp"
#include "Desk.hpp"
#include "DeskClicks.hpp"
#include "Hands.hpp"
#include "Menus.hpp"
#include "Trouble.hpp"
#include "Walking.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/npc/BocahNPCScript.hpp"
#include "game/npc/BomberNPCScript.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/EmakScript.hpp"
#include "game/npc/HantuNPCScript.hpp"
#include "game/npc/HealthController.hpp"
#include "game/npc/InternetNPCScript.hpp"
#include "game/npc/NPCManager.hpp"
#include "game/npc/NPCTuyulScript.hpp"
#include "game/npc/SatpamScript.hpp"
#include "game/npc/ShamanScript.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/quests/OnTriggerEnterNPCQuest.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace kv::playtest {

namespace {

// Throws instead of returning null, so callers can use the result unchecked. The street must be
// loaded before this is called.
GameObject& Person(Playtest& t, std::string_view who) {
    GameObject* go = t.runtime().Find("Street/Staff/" + std::string(who));
    if (!go) throw Playtest::Failed{"find " + std::string(who), "the street has no such staff member"};
    return *go;
}

// Turns the player on the spot by yaw only; the height of `at` plays no part. Taking atan2 of x
// over z makes 0 degrees look along +z and 90 along +x, so a point 2 m along both axes gives 45.
void Face(Playtest& t, const std::string& step, const Vector3& at) {
    const Vector3 eye = ThePlayer(t).transform().position();
    TurnTo(t, step, std::atan2(at.x - eye.x, at.z - eye.z) * math::Rad2Deg);
}

kav::GameManager& Hub() {
    kav::GameManager* gm = kav::GameManager::Instance();
    if (!gm) throw Playtest::Failed{"the cafe", "there is no game manager"};
    return *gm;
}

constexpr float kTalkDistance = 0.9f;

// An empty spot counts as not there, so a step waiting on this runs to its limit if the post was
// never set. Height is ignored, and 0.3 m of slack allows for a walk that ends a little short.
bool AtSpot(const Component& who, const Ref<Transform>& spot) {
    return spot && math::HorizontalDistance(who.transform().position(), spot->position()) < 0.3f;
}

// Waits for the roll that `turnUp` sets off to send one in, then calms the cafe again, so that
// only this one comes.
template <class T, class TurnUp>
T& WaitForOne(Playtest& t, const std::string& step, float limitSeconds, TurnUp turnUp) {
    // The settings go in before the wait starts. The search accepts any T in the scene, so one
    // that was already there ends the step at once and is the one returned.
    turnUp();
    T* found = nullptr;
    t.Step(step, limitSeconds, [&] { return (found = t.runtime().FindObjectOfType<T>()) != nullptr; });
    // With the chance left high, further rolls would send more of them while the caller is still
    // watching the first.
    CalmTheCafe(Hub());
    return *found;
}

kav::BomberNPCScript& WaitForABomber(Playtest& t) {
    // A chance of 100 lets no roll fail, and the 2 second spawn time fits several times into the
    // 10 second limit.
    return WaitForOne<kav::BomberNPCScript>(t, "a bomber comes down the street", 10, [] {
        kav::GameManager& gm = Hub();
        gm.bomberSpawnDurSec = 2;
        gm.percentageChanceSpawnBomber = 100;
    });
}

// A shaman beats what he hunts: he runs at it, strikes, and walks back to his post once it is
// gone. `gone` says the intruder has been dealt with, `picture` names the blow's shot.
void WatchAShamanStrike(Playtest& t, kav::ShamanBase& shaman, const std::string& who, const Vector3& targetSpot,
                        const std::string& picture, const std::function<bool()>& gone) {
    // The player turns to the target spot before the run begins, so the blow is already in view
    // when its picture is taken.
    Face(t, "look where it goes", targetSpot);
    t.Step("the " + who + " sees it and runs at it", 60, [&] { return shaman.State() == kav::EmakState::RunToBocah; });
    t.Step("the " + who + " strikes", 20, [&] { return shaman.State() == kav::EmakState::HitBocah; });
    t.Play(0.3f);
    t.SavePicture(picture);
    // `gone` is asked again and again while this step waits, so a caller can also use it to note
    // things that can be seen only while the intruder still exists.
    t.Step("it is dealt with", 30, gone);
    // Idle alone would not show that he has come back, so his distance from the post is checked
    // too.
    t.Step("the " + who + " walks back to the night post", 40,
           [&] { return shaman.State() == kav::EmakState::Idle && AtSpot(shaman, shaman.idlePos); });
}

}  // namespace

// The cast gives null when the reach holds another kind of trigger, such as one for paying.
// Comparing the giver's address then rules out a neighbour whose talk is offered instead.
bool TalkIsOffered(Playtest& t, const kav::NPCQuestScript& giver) {
    const kav::PlayerInteractScript* reach = TheHands(t).playerInteractScript();
    auto* talk = reach ? dynamic_cast<kav::OnTriggerEnterNPCQuest*>(reach->CurrentTriggerEvent()) : nullptr;
    return talk && talk->questScript.get() == &giver;
}

// Ends with the key press and does not wait for what the talk brings; the caller checks that. A
// person without a current quest fails here before any walking is done.
void TalkTo(Playtest& t, GameObject& person, const std::string& name) {
    auto* giver = person.GetComponent<kav::NPCQuestScript>();
    if (!giver || !giver->currentQuest()) throw Playtest::Failed{"talk to the " + name, "he has no quest to give"};
    auto talking = [&] { return TalkIsOffered(t, *giver); };
    // Face to face: his talk reaches a step in front of him.
    const Vector3 at = person.transform().position(), front = at + person.transform().forward() * kTalkDistance;
    WalkTo(t, "walk up to the " + name, front, 40, 0.25f);
    // Leaving a neighbour's volume on the way in drops the prompt: a step back and in again brings it.
    if (!talking()) {
        // `front` is 0.9 m from him and this adds 1.5 times that again, so the player backs off to
        // 2.25 m along the same line.
        WalkTo(t, "step back from the " + name, front + (front - at) * 1.5f, 4, 0.3f);
        WalkTo(t, "walk up to the " + name + " again", front, 6, 0.25f);
    }
    Face(t, "face the " + name, at);
    // F goes to whatever the reach offers at that moment, so it is held back until this giver's
    // talk is the one offered.
    t.Step("stand where the " + name + " can be talked to", 3, talking);
    t.SavePicture("talk-" + name);
    t.player().Tap(Key::F);
}

void TalkToStaff(Playtest& t, std::string_view who) {
    GameObject& person = Person(t, who);
    const auto* giver = person.GetComponent<kav::NPCQuestScript>();
    // The quest's id is read before the talk, because the giver's current quest may be another one
    // once this is claimed. Without a quest the id stays empty, but TalkTo then throws before it
    // is used.
    const kav::QuestNPC* quest = giver ? giver->currentQuest() : nullptr;
    const std::string id = quest ? quest->QuestID : "", name(who);
    TalkTo(t, person, name);
    t.Step("the " + name + " takes the finished quest", 2,
           [&] { return kav::QuestManager::Instance()->IsCompletedQuestClaimed(id); });
}

// The staff app's caption in the player's language.
std::string_view StaffLabel() {
    // Any language but English gets the Indonesian caption. The text has to match the app's
    // caption on the desk, since OpenDeskApp is given nothing else to tell the app by.
    return kav::SaveLoadDataManager::Instance()->GetLanguage() == kav::Language::English ? "Staff" : "Karyawan";
}

// The desk's walk starts from the cafe's front, where the player comes into the street, or from
// wherever he is inside.
void ToTheCafeFront(Playtest& t) {
    // Inside the cafe z is greater than at the door and on the street it is smaller, so a player
    // already inside is left where he is.
    if (ThePlayer(t).transform().position().z > kav::content::StreetSpot("CafeDoor").position.z) return;
    WalkTo(t, "go back to the cafe's front", kav::content::StreetSpot("PlayerStart").position, 30);
}

// Only presses the buttons; whether money or paid time changed is for the caller to check. The app
// has to be open before its window is looked up.
void PayStaffAtDesk(Playtest& t) {
    ToTheCafeFront(t);
    SitAtDesk(t);
    OpenDeskApp(t, StaffLabel(), "StaffWindow");
    GameObject* window = FindNamed(t.runtime(), "StaffWindow");
    for (const char* card : {"Guard", "Electrician"}) {
        GameObject* cardGo = window ? FindNamed(window->transform(), card) : nullptr;
        // Both cards name their button "Pay", so it is looked for under its own card. A missing
        // window, card or button all end in the same failure below.
        Transform* pay = cardGo ? cardGo->transform().Find("Pay") : nullptr;
        if (!pay) throw Playtest::Failed{"pay the staff", std::string("the staff app has no pay button for ") + card};
        ClickInWorld(t, pay->gameObject());
        t.Play(0.3f);
    }
    t.SavePicture("staff-app-paid");
    CloseDeskApp(t);
    StandUp(t);
}

void CallTheTechnician(Playtest& t) {
    kav::GameManager* gm = kav::GameManager::Instance();
    // Checks the precondition, and the null manager with it: the later wait for the repair uses
    // `gm` without asking again.
    t.Step("the internet is cut", 1, [&] { return gm && gm->IsInternetMati(); });
    ToTheCafeFront(t);
    SitAtDesk(t);
    OpenDeskApp(t, "Internet", "InternetWindow");
    GameObject* window = FindNamed(t.runtime(), "InternetWindow");
    GameObject* tile = window ? FindNamed(window->transform(), "CallSlow") : nullptr;
    Transform* call = tile ? tile->transform().Find("Call") : nullptr;
    if (!call) throw Playtest::Failed{"call the technician", "the internet app has no slow call"};
    ClickInWorld(t, call->gameObject());
    auto* technician = Person(t, "Technician").GetComponent<kav::InternetNPCScript>();
    // Seeing him leave Standby first gives the last step its meaning, since that one waits for
    // Standby and would pass at once for a man who never set off.
    t.Step("mas Dorin sets off for the router", 2,
           [&] { return technician->State() != kav::TeknisiInternetState::Standby; });
    CloseDeskApp(t);
    StandUp(t);
    t.Step("mas Dorin mends the router", 90, [&] { return !gm->IsInternetMati(); });
    Face(t, "watch mas Dorin leave", technician->transform().position());
    t.SavePicture("technician-done");
    t.Step("mas Dorin is back in his corner", 120,
           [&] { return technician->State() == kav::TeknisiInternetState::Standby; });
}

void WatchFromInside(Playtest& t) {
    const Vector3 door = kav::content::StreetSpot("CafeDoor").position;
    if (ThePlayer(t).transform().position().z < door.z) WalkIntoTheCafe(t, "walk into the cafe");
    // The point is 2.6 m to the side of the door and 1.7 m further in, reached the same way
    // whether the player came from the street or was already inside.
    WalkTo(t, "stand where the door and the guard's post are in view", door + Vector3{2.6f, 0, 1.7f}, 10, 0.3f);
}

void WatchTheGuardStopABomber(Playtest& t) {
    kav::SatpamScript& guard = *Hub().SatpamScript;
    // Checked before a bomber is called, because a guard without paid time stays in his Unpaid
    // state and the run below would never come.
    if (guard.timerPay <= 0) throw Playtest::Failed{"the guard at work", "his paid time is used up"};
    kav::BomberNPCScript& bomber = WaitForABomber(t);
    // The Ref turns empty when the bomber's object is gone. It is tested before each later use of
    // `bomber`, which would otherwise refer to a destroyed object.
    Ref<kav::BomberNPCScript> him = &bomber;
    Face(t, "look where bombers go", kav::content::StreetSpot("BomberTarget").position);
    t.Step("the guard sees him come in and runs at him", 60,
           [&] { return guard.State() == kav::SatpamState::RunToBomber; });
    t.Step("the guard swings his baton", 20, [&] { return guard.State() == kav::SatpamState::HitBomber; });
    t.Play(0.3f);
    t.SavePicture("guard-hits-bomber");
    t.Step("the bomber goes down", 3, [&] { return !him || bomber.IsDead(); });
    // How he died can be read only while he exists, so a bomber who has already vanished fails the
    // scene just as an exploded one does.
    if (!him || bomber.diedOfExploding) throw Playtest::Failed{"the guard at work", "the bomb went off first"};
    t.SavePicture("guard-bomber-down");
    t.Step("the guard walks back to his post", 40, [&] {
        return guard.State() == kav::SatpamState::Idle && guard.targetBomber.empty() && AtSpot(guard, guard.idlePos);
    });
}

void WatchTheUnpaidGuardStayPut(Playtest& t) {
    kav::SatpamScript& guard = *Hub().SatpamScript;
    if (guard.State() != kav::SatpamState::Unpaid) throw Playtest::Failed{"the unpaid guard", "he is not unpaid"};
    WatchFromInside(t);
    WaitForABomber(t);
    // The guard notes the bomber as his target even when unpaid. Waiting for that makes the next
    // check worth something: staying put before he has seen anyone would prove nothing.
    t.Step("the guard sees the bomber come in", 60, [&] { return !guard.targetBomber.empty(); });
    Face(t, "look out at the guard", guard.transform().position());
    t.SavePicture("guard-unpaid-bomber");
    if (guard.State() != kav::SatpamState::Unpaid || !AtSpot(guard, guard.idlePos))
        throw Playtest::Failed{"the unpaid guard", "he left his post without pay"};
    PunchBomber(t);
    CalmTheCafe(Hub());
    // Looked at again because the punch takes time, during which he could still have run after the
    // bomber.
    if (guard.State() != kav::SatpamState::Unpaid || !AtSpot(guard, guard.idlePos))
        throw Playtest::Failed{"the unpaid guard", "he went after the bomber without pay"};
}

void WatchTheMotherSendAKidHome(Playtest& t) {
    kav::GameManager& gm = Hub();
    kav::EmakScript& mother = *gm.emakScript;
    gm.percentageChanceSpawnBocahNonton = 99;  // a kid for every billing accepted
    kav::CustomerNPCScript& customer = WaitForSeatedCustomer(t, "a customer sits down and asks for billing", 90);
    // Taken from the customer before the billing is accepted; the kid is then found through this
    // seat's `bocah1`.
    Ref<kav::ComputerSetScript> seat = customer.pc.get();
    AcceptTheNextBilling(t);
    // Set back as soon as the one billing is accepted, so that a later one does not bring a second
    // kid into the scene.
    gm.percentageChanceSpawnBocahNonton = 0;
    Ref<kav::BocahNPCScript> kid;
    // The single `=` is meant: it stores the kid for the steps below and tests in the same go
    // whether there is one.
    t.Step("a kid comes to watch the game", 30, [&] { return seat && (kid = seat->bocah1.get()); });
    t.Step("the mother sees him and runs at him", 60, [&] { return mother.State() == kav::EmakState::RunToBocah; });
    if (kid) Face(t, "look at the kid", kid->transform().position());
    t.Step("the mother slaps him", 40, [&] { return mother.State() == kav::EmakState::HitBocah; });
    t.Play(0.3f);
    t.SavePicture("mother-slaps-kid");
    t.Step("the kid runs home", 5, [&] { return !kid || kid->state == kav::CustomerState::Exit; });
    // By day she has more than one pastime, so any of these three states counts as being done, and
    // her position is not checked.
    t.Step("the mother goes back to what she was doing", 60, [&] {
        return mother.State() == kav::EmakState::Idle || mother.State() == kav::EmakState::Ngobrol ||
               mother.State() == kav::EmakState::WalkToNgobrol;
    });
}

void WatchTheShamanBeatAGhost(Playtest& t) {
    kav::GameManager& gm = Hub();
    kav::ShamanScript& shaman = *gm.ShamanScript;
    kav::content::SetTimeOfDay(kav::content::kLateEvening);
    // He has to be at his post before the ghost is called, so that the run and the walk back both
    // start from a known place.
    t.Step("the shaman takes his night post", 40,
           [&] { return shaman.State() == kav::EmakState::Idle && AtSpot(shaman, shaman.idlePos); });
    kav::HantuNPCScript& ghost = WaitForOne<kav::HantuNPCScript>(t, "a ghost comes in the night", 15, [&] {
        kav::NPCManager& npcs = *gm.npcManager;
        npcs.hantuSpawnDurSec = 2;
        npcs.hantuSpawnChance = 100;
        npcs.hantuIdleDur = 120;  // it does not vanish by itself while he is at it
    });
    Ref<kav::HantuNPCScript> it = &ghost;
    bool hurt = false;
    WatchAShamanStrike(t, shaman, "shaman", kav::content::StreetSpot("GhostTarget").position, "shaman-hits-ghost", [&] {
        // Health can be read only while the ghost exists, so each poll looks for a drop below the
        // maximum and `hurt` keeps it. A ghost that disappears unharmed therefore fails the check
        // after the strike.
        if (it && it->healthController())
            hurt = hurt || it->healthController()->Health() < it->healthController()->maxHealth;
        return !it;
    });
    if (!hurt) throw Playtest::Failed{"the shaman at work", "the ghost went without a blow landing"};
}

void WatchTheWhiteShamanHitAThief(Playtest& t) {
    kav::GameManager& gm = Hub();
    kav::Shaman2Script& shaman = *gm.Shaman2Script;
    kav::content::SetTimeOfDay(kav::content::kLateEvening);
    // Gives the thief something to take: 20000 becomes 100000, while 250000 stays as it is.
    // `before` is read after this and before the thief is called, so it holds the full sum.
    gm.SetMoney(std::max(gm.Money(), 100000.0f));
    const float before = gm.Money();
    t.Step("the white shaman takes her night post", 40,
           [&] { return shaman.State() == kav::EmakState::Idle && AtSpot(shaman, shaman.idlePos); });
    kav::NPCTuyulScript& thief = WaitForOne<kav::NPCTuyulScript>(t, "a thief spirit comes in the night", 15, [&] {
        kav::NPCManager& npcs = *gm.npcManager;
        npcs.tuyulSpawnDurSec = 2;
        npcs.tuyulSpawnChance = 100;
    });
    Ref<kav::NPCTuyulScript> it = &thief;
    // Unlike the ghost, the thief is dealt with at the first hit, since it then flees instead of
    // staying to be beaten.
    WatchAShamanStrike(t, shaman, "white shaman", kav::content::StreetSpot("ThiefTarget").position,
                       "white-shaman-hits-thief", [&] { return !it || it->hasHit; });
    // The thief uses the technician's state type. One that has already left the street passes.
    if (it && it->State() != kav::TeknisiInternetState::Exit)
        throw Playtest::Failed{"the white shaman at work", "the thief spirit was hit but did not flee"};
    // The difference counts both ways, with 1 allowed for rounding, so any other income or expense
    // during the scene would fail it as well.
    if (std::fabs(gm.Money() - before) > 1)
        throw Playtest::Failed{"the white shaman at work", "the stolen money did not come back"};
}

void TourStaff(Playtest& t) {
    t.runtime().LoadScene("street");
    WaitForTheCafeToLoad(t);
    kav::content::SetTimeOfDay(kav::content::kNoon);
    t.Play(0.5f);
    for (const char* who : {"Guard", "Shaman1"}) {
        Face(t, std::string("look at the ") + who + "'s quest", Person(t, who).transform().position());
        t.SavePicture(std::string("staff-quest-") + who);
    }
    // A freshly loaded street has the player at the cafe's front, so the walk to the desk can
    // start without ToTheCafeFront.
    SitAtDesk(t);
    OpenDeskApp(t, StaffLabel(), "StaffWindow");
    t.SavePicture("staff-app");
    CloseDeskApp(t);
    OpenDeskApp(t, "Internet", "InternetWindow");
    t.SavePicture("internet-app");
    CloseDeskApp(t);
    StandUp(t);
}

}  // namespace kv::playtest
