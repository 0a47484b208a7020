/*
 * Shows chapter 1 in pictures and plays its first three quests through. The tour needs no quest:
 * it places the chapter's people by hand and looks at each place by day and by night through a
 * camera of its own. The story run starts from a save it writes itself, goes in through the main
 * menu, and then talks, pays, buys and throws with the player's controls. Its helpers perform one
 * action each, and the waits on QuestManager and the wallet show whether the action counted. The
 * quests are played in order, each claimed before the next one is begun.
 */
#include "Story.hpp"

#include "Decorate.hpp"
#include "Hands.hpp"
#include "Menus.hpp"
#include "Saves.hpp"
#include "Staff.hpp"
#include "Walking.hpp"
#include "content/places/Daylight.hpp"
#include "content/places/Spots.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/story/ChapterScript.hpp"
#include "game/story/NPCMayorScript.hpp"
#include "game/story/OnTriggerPayMoney.hpp"
#include "game/story/chapter1/StoryManager.hpp"

#include <cmath>
#include <string>

namespace kv::playtest {

namespace {

using kav::content::StreetSpot;

// A camera drawn over the player's: the tour looks where no player stands, into the cell and
// across the closed arena.
Transform& TourCamera(Runtime& rt) {
    // Found by name on every call, so one camera serves all the pictures, and a new one is made if
    // a scene load has removed it.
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
    // The pitch is negated because a positive x angle looks down. From 1.6 m high to a target 1.1
    // m high and 3.2 m away, d.y is about -0.15 and the camera tilts down by about 9 degrees.
    // `eye` and `target` must differ, or there is no direction to normalize.
    cam.SetRotation(math::Euler(-std::asin(d.y) * math::Rad2Deg, std::atan2(d.x, d.z) * math::Rad2Deg, 0));
    t.Play(0.4f);
    t.SavePicture(label);
}

// Looks at a spot from `distance` in front of it (where it faces), at eye height.
void PictureSpot(Playtest& t, const std::string& label, std::string_view spot, float distance, float height = 1.6f,
                 float aside = 0) {
    const kav::content::Spot& s = StreetSpot(spot);
    // `side` is `facing` turned a quarter to its right. For a spot with yaw 0, facing is +z and
    // side is +x, so distance 10, aside 2 and height 2.2 put the eye at the spot plus (2, 2.2,
    // 10).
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
    // A person may be hidden while his quest is not running, so he is switched on after being
    // moved. This sets only his own flag; hidden parents would still keep him out of the picture.
    person->gameObject().SetActive(true);
}

}  // namespace

void TourChapter1(Playtest& t) {
    Runtime& rt = t.runtime();
    for (bool night : {false, true}) {
        // Loaded anew for each pass, so the people, door stages and goods left by the day pass do
        // not show up at night.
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
        // Each round leaves only the door whose number equals the stage switched on: at stage 2,
        // Door2 shows while Door0, Door1 and Door3 are off. If the doors are missing, the pictures
        // are still taken.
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
        // The pictures from here on are taken by day only.
        if (night) continue;
        const Vector3 cart = StreetSpot("MeatballCart").position;
        Picture(t, "ch1-cart-bowl", cart + Vector3(-0.6f, 1.5f, -1.8f), cart + Vector3(0, 1.0f, -0.3f));
        const Vector3 shop = StreetSpot("ElectronicsShop").position;
        Picture(t, "ch1-camera-stand", shop + Vector3(0.2f, 1.5f, 3.2f), shop + Vector3(1.6f, 0.9f, 1.0f));
        for (int i = 1; i <= 4; ++i) {
            const std::string spot = "StolenGoods" + std::to_string(i);
            // The goods stay where they are put, so earlier ones may stand in the background of
            // later pictures.
            Instantiate(rt.resources().LoadTemplate("Items/StolenGoods"),
                        StreetSpot(spot).position + Vector3(0, 0.05f, 0), math::Euler(0, StreetSpot(spot).yaw, 0));
            t.Play(0.5f);
            PictureSpot(t, "ch1-stolen-" + std::to_string(i), spot, 2.6f, 1.5f);
        }
    }
}

namespace {

// Enough to start with that no purchase in the run should fail for lack of money. A float of this
// size moves in steps of 8, so smaller sums are rounded.
constexpr float kFullWallet = 80000000;

kav::QuestManager& Quests() { return *kav::QuestManager::Instance(); }
kav::ChapterScript& Chapter1(Playtest& t) {
    kav::ChapterScript* c = kav::ChapterNumber(1);
    if (!c) throw Playtest::Failed{"chapter 1", "the street has no chapter 1"};
    // `t` is not needed here; the cast only keeps the compiler from warning about it.
    static_cast<void>(t);
    return *c;
}

// A person who exists but is hidden counts as missing, since a player could not walk up to him.
// Looked up afresh for each use, because the story moves and hides its people.
GameObject& StoryPerson(Playtest& t, std::string_view who) {
    GameObject* people = t.runtime().Find("Street/Chapter1/People");
    Transform* person = people ? people->transform().Find(who) : nullptr;
    if (!person || !person->gameObject().activeInHierarchy())
        throw Playtest::Failed{"chapter 1", std::string(who) + " is not in the street"};
    return person->gameObject();
}

// Walks the way the streets go to a point a couple of metres before the person, then talks.
void TalkToStoryPerson(Playtest& t, std::string_view who, const std::string& name) {
    GameObject& person = StoryPerson(t, who);
    // His position is read only once he stands, or the player would walk to where he used to be.
    // Somebody without an NPCMayorScript never passes this step, so the helper suits only people
    // who carry one.
    t.Step("the " + name + " stands still", 120, [&] {
        auto* npc = person.GetComponent<kav::NPCMayorScript>();
        return npc && !npc->isWalking();
    });
    const Vector3 at = person.transform().position();
    const Vector3 ahead = person.transform().rotation() * math::Forward;
    WalkRound(t, "walk to the " + name, at + ahead * 2.2f, 60, 0.8f);
    auto* giver = person.GetComponent<kav::NPCQuestScript>();
    if (!giver || !giver->currentQuest()) throw Playtest::Failed{"talk to the " + name, "he has no quest to give"};
    auto talking = [&] { return TalkIsOffered(t, *giver); };
    // Goes closer only when the prompt is not up yet; from 2.2 m away it may already be.
    if (!talking()) WalkTo(t, "step up to the " + name, at, 6, 1.2f);
    // Eye to eye, as a player who talks to him looks at his face.
    LookAtPoint(t, "look the " + name + " in the face", at + Vector3(0, 1.55f, 0));
    t.Step("stand where the " + name + " can be talked to", 3, talking);
    t.SavePicture("talk-" + name);
    t.player().Tap(Key::F);
}

// Plays a cutscene through: a picture at its first line, then every line read or skipped.
void WatchCutscene(Playtest& t, const std::string& label, bool readLines) {
    kav::ChapterScript& c = Chapter1(t);
    t.Step("the " + label + " cutscene starts", 6, [&] { return c.isDialogueSkippable; });
    t.Play(1.2f);  // the fade back from black
    t.SavePicture("cutscene-" + label);
    t.Step("the " + label + " cutscene ends", 60, [&] {
        // Taps F only while the tenths of a second divide by 8, which is one tenth in every 0.8 s:
        // at 8.0 s (80) it does, at 8.1 s (81) it does not, and at 8.8 s it does again. With
        // `readLines` no key is pressed, so the lines have to run out by themselves within the 60
        // seconds.
        if (!readLines && c.isDialogueSkippable && int(t.gameSeconds() * 10) % 8 == 0) t.player().Tap(Key::F);
        return !c.isInCutscene();
    });
    t.Play(1.8f);  // the end's fade
}

// Walks into a pay trigger's volume and pays at it.
void PayAt(Playtest& t, kav::OnTriggerPayMoney& pay, const std::string& name) {
    WalkRound(t, "walk to " + name, pay.transform().position(), 30, 0.4f);
    kav::PlayerScript& hands = TheHands(t);
    // Waits until the reach holds this very trigger, so the F below cannot go to a neighbouring
    // one. Whether the money was taken is left to the caller.
    t.Step("stand where " + name + " can be paid", 3, [&] {
        const kav::PlayerInteractScript* reach = hands.playerInteractScript();
        return reach && reach->CurrentTriggerEvent() == &pay;
    });
    t.SavePicture("pay-" + name);
    t.player().Tap(Key::F);
}

GameObject& FindIn(Playtest& t, const std::string& path) {
    GameObject* go = t.runtime().Find(path);
    if (!go) throw Playtest::Failed{path, "it is not in the street"};
    return *go;
}

// With an empty hand, buys at a stand and picks up what it delivers.
GameObject& BuyAndCollect(Playtest& t, const std::string& what, GameObject& stand) {
    // This selects the slot but does not clear it, so slot 0 must be free when the function is
    // called.
    SwitchSlot(t, "empty hands for the " + what, 0);
    Transform& items = *kav::GameManager::Instance()->KaveloItemParent;
    // Counted before F is pressed, because a purchase is recognised by the delivery adding a child
    // here. The newest child is taken to be the last one.
    const std::size_t before = items.children().size();
    LookAt(t, "look at the " + what, stand);
    t.player().Tap(Key::F);
    t.Step("buy the " + what, 3, [&] { return items.children().size() > before; });
    GameObject& item = items.children().back()->gameObject();
    // Time for the delivered item to come to rest before its position is read for the walk.
    t.Play(0.8f);
    WalkTo(t, "walk up to the " + what, item.transform().position(), 10, 1.1f);
    PickUp(t, "pick up the " + what, item);
    return item;
}

void ThrowTo(Playtest& t, GameObject& person, const std::string& what, const std::string& name) {
    // The person's position is read again after the walk for the aim, which goes 1 m above his
    // feet. A hit is not checked here; the caller waits for the quest instead.
    WalkTo(t, "step up to the " + name, person.transform().position(), 10, 1.6f);
    LookAtPoint(t, "look at the " + name, person.transform().position() + Vector3(0, 1.0f, 0));
    Throw(t, "throw the " + what + " to the " + name);
}

void WaitForQuest(Playtest& t, const std::string& id, const std::string& what, float limit = 6) {
    t.Step(what, limit, [&] { return Quests().IsQuestComplete(id); });
}

}  // namespace

void PlayChapter1Story(Playtest& t, bool readLines) {
    Runtime& rt = t.runtime();
    kav::PlayerSaveData record = PrepareCafeRecord({});
    record.Money = kFullWallet;
    rt.MakeCurrent();
    // The record has to be written before the main menu opens, since the game reads it from there
    // on and the step below waits for that to finish.
    rt.Service<kav::SaveSystem>().Save(kav::SaveLoadDataManager::PLAYER_FILE_NAME, record);
    auto* manager = kav::SaveLoadDataManager::Instance();
    OpenMainMenu(t);
    t.Step("the save is ready", 2, [&] { return manager->Done(); });
    CloseSaveNotice(t);
    PlayFromMenu(t, manager->GetLanguage() == kav::Language::English ? "Play" : "Main");
    WaitForTheCafeToLoad(t);
    kav::content::SetTimeOfDay(kav::content::kNoon);
    t.Play(0.5f);
    auto* story = rt.FindObjectOfType<kav::StoryManager>();
    if (!story) throw Playtest::Failed{"chapter 1", "no chapter script in the street"};

    // 1: the mayor's permit fee, paid at his table.
    TalkToStoryPerson(t, "Mayor", "mayor");
    WatchCutscene(t, "1-start", readLines);
    // Read after the opening cutscene and just before paying, so that the fee is the only thing
    // between the two amounts.
    const float before = kav::GameManager::Instance()->Money();
    PayAt(t, *story->mayorPayTrigger, "the mayor's fee");
    WatchCutscene(t, "1-finish", readLines);
    // The exact comparison catches a double charge: with a fee of 500, a wallet that is 1000
    // lighter fails.
    t.Step("the fee is paid once and the quest claimed", 3, [&] {
        return Quests().IsCompletedQuestClaimed("Chapter1-1") &&
               kav::GameManager::Instance()->Money() == before - story->mayorPayTrigger->price();
    });

    // 2: a bowl of meatballs from the cart, thrown to him there.
    const Vector3 cart = StreetSpot("MeatballCart").position;
    // The stand is 1.5 m from the cart on its -z side, which is why yaw 0, looking along +z, then
    // faces it.
    WalkRound(t, "walk to the meatball cart", cart + Vector3(0.1f, 0, -1.5f), 90, 0.5f);
    TurnTo(t, "face the cart", 0);
    BuyAndCollect(t, "bowl of meatballs", FindIn(t, "Street/StoryGoods/MeatballCart MeatballBowl/Stand MeatballBowl"));
    TalkToStoryPerson(t, "Mayor", "mayor");
    WatchCutscene(t, "2-start", readLines);
    ThrowTo(t, StoryPerson(t, "Mayor"), "bowl", "mayor");
    WaitForQuest(t, "Chapter1-2", "the mayor eats");
    // Eating completes the quest but does not claim it; this second talk does, and quest 3 is
    // begun by yet another.
    TalkToStoryPerson(t, "Mayor", "mayor");
    t.Step("the mayor takes the bowl's quest", 3, [&] { return Quests().IsCompletedQuestClaimed("Chapter1-2"); });

    // 3: the neighbours' four walls in a plain colour, a can each.
    TalkToStoryPerson(t, "Mayor", "mayor");
    WatchCutscene(t, "3-start", readLines);
    const Vector3 lane = StreetSpot("LaneEast").position;
    for (int i = 1; i <= 4; ++i) {
        const kav::content::Spot& wall = StreetSpot("QuestWall" + std::to_string(i));
        // Bought inside the loop because each throw uses up the can in slot 0, which also leaves
        // the slot free for the next one.
        BuyPaintCan(t, "paint-mint");
        const Vector3 facing = math::Euler(0, wall.yaw, 0) * math::Forward;
        Vector3 stand = wall.position + facing * 2.4f;
        // The wall's spot is up on the wall, where the can is aimed, so the place to stand is
        // brought down to the ground.
        stand.y = 0;
        // Walls 3 and 4 are reached through the lane, by way of this point at its mouth; walls 1
        // and 2 are walked to directly.
        if (i > 2) WalkRound(t, "walk into the lane", {lane.x, 0, 5.0f}, 20, 0.6f);
        WalkRound(t, "walk before wall " + std::to_string(i), stand, 30, 0.4f);
        SwitchSlot(t, "take the paint can", 0);
        LookAtPoint(t, "look at wall " + std::to_string(i), wall.position);
        // The step below waits for progress to rise above this figure, so a can that misses is
        // noticed at its own wall.
        const int painted = Quests().GetQuestData("Chapter1-3")->CurrentProgress;
        Throw(t, "throw the can at wall " + std::to_string(i));
        t.Step("wall " + std::to_string(i) + " is painted", 4,
               [&] { return Quests().GetQuestData("Chapter1-3")->CurrentProgress > painted; });
        // The last wall finishes the quest, and its cutscene takes the player from there.
        if (i == 3) WalkRound(t, "walk out of the lane", {lane.x, 0, 5.0f}, 20, 0.6f);
    }
    // This quest needs no closing talk: the fourth wall sets off the cutscene, and the claim is
    // looked for after it.
    WatchCutscene(t, "3-finish", readLines);
    t.Step("the painting is claimed", 3, [&] { return Quests().IsCompletedQuestClaimed("Chapter1-3"); });
}

}  // namespace kv::playtest
