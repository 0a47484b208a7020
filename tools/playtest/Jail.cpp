/*
 * Plays the police story from arrest to release and checks it against the game's own state. Input
 * goes through the helpers for walking, looking, menus and the desk, while the results are read
 * from the police manager, the cafe's money and the IsPoliceCaught and IsInJail flags of the save
 * record. The order matters: WatchTheArrest needs a caught player and ends in the cell, where
 * PictureThePost, PayThePrisoner and EscapeByAd start, and the last two lead out again. TourPolice
 * chains the save, the arrest, the pictures and the paid release.
 */
#include "Jail.hpp"

#include "Desk.hpp"
#include "DeskClicks.hpp"
#include "Hands.hpp"
#include "Menus.hpp"
#include "Saves.hpp"
#include "Walking.hpp"
#include "engine/services/AdCommercial.hpp"
#include "engine/services/Ads.hpp"
#include "engine/ui/InputField.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/PlayerInteractScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/police/OnTriggerNPCPrisoner.hpp"
#include "game/police/PoliceNPCScript.hpp"
#include "game/police/PoliceSystemManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/store/RewardedAdConfirmPopup.hpp"
#include "game/store/SorvaniAdsManager.hpp"

#include <fmt/format.h>

namespace kv::playtest {

namespace {

// At 5 % the fine is 10,000,000 and leaves 190,000,000. A float holds all three exactly, so
// rounding does not blur the check of the fine.
constexpr float kMoney = 200'000'000;  // the first category: a fine of 5 %

bool English() { return kav::SaveLoadDataManager::Instance()->GetLanguage() == kav::Language::English; }
// Called again on each poll inside the steps, so they see the flags as the game changes them.
const kav::PlayerSaveData& Record() { return kav::SaveLoadDataManager::Instance()->playerSaveData(); }

// Fails under the caller's step name when the manager or its police are absent, so the callers can
// use the reference unchecked.
kav::PoliceSystemManager& Police(const std::string& step) {
    kav::GameManager* gm = kav::GameManager::Instance();
    kav::PoliceSystemManager* police = gm ? gm->policeManager.get() : nullptr;
    if (!police) throw Playtest::Failed{step, "the cafe has no police"};
    return *police;
}

Vector3 PlayerAt() { return kav::GameManager::Instance()->playerFirstPersonController->transform().position(); }

// Leaves height out, so a marker set above or below the player's origin still counts as reached.
float Flat(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// A point of the post in its own frame: x along the front, z into it.
Vector3 InPost(Playtest& t, Vector3 local) {
    // Going through the transform keeps the spots right wherever the post stands and however it is
    // turned. Negative z is outside: -8.5 is on the square, 1.0 is past the door.
    GameObject* post = t.runtime().Find("Street/PolicePost");
    if (!post) throw Playtest::Failed{"the police post", "the street has none"};
    return post->transform().TransformPoint(local);
}

// Walks in front of a prisoner, into his reach, and takes his offer with the interact key.
void TalkTo(Playtest& t, kav::OnTriggerNPCPrisoner& prisoner, const std::string& who) {
    const Vector3 front = prisoner.transform().TransformPoint({0, 0, 0.85f});
    WalkTo(t, "walk up to the " + who, front, 8, 0.3f);
    const kav::PlayerInteractScript* reach = kav::GameManager::Instance()->playerInteractScript.get();
    // Two prisoners share the cell, so it is not enough to be in somebody's reach: the current
    // trigger must be this one before F is pressed. The cast brings both pointers to the same base
    // type for the comparison.
    t.Step("stand in the " + who + "'s reach", 3,
           [&] { return reach && reach->CurrentTriggerEvent() == static_cast<kav::ITriggerEvent*>(&prisoner); });
    LookAtPoint(t, "look at the " + who, prisoner.transform().TransformPoint({0, 1.2f, 0}));
    t.Play(0.3f);
    t.player().Tap(Key::F);
}

void WaitForFreedom(Playtest& t, const std::string& step) {
    kav::PoliceSystemManager& police = Police(step);
    // Waits for the flag and the place together, as the record may change before the player has
    // been moved.
    t.Step(step, 4, [&] { return !Record().IsInJail && Flat(PlayerAt(), police.playerFreePos->position()) < 0.3f; });
    t.Step("the cafe is open again", 2, [] { return kav::GameManager::Instance()->IsKaveloOpen(); });
    t.Play(1.2f);  // the fade lifts
}

// What the player sees now, in each language; the run's own language comes back after.
void PictureInBothLanguages(Playtest& t, const std::string& name) {
    auto* save = kav::SaveLoadDataManager::Instance();
    const kav::Language before = save->GetLanguage();
    for (kav::Language lang : {kav::Language::Indonesia, kav::Language::English}) {
        save->SetLanguage(lang, false);
        // Gives the texts two frames to change before the picture is taken.
        t.Play(kFrameSeconds * 2);
        t.SavePicture(name + (lang == kav::Language::English ? "-en" : "-id"));
    }
    save->SetLanguage(before, false);
}

}  // namespace

void WriteJailSave(Runtime& rt, bool caught, bool inJail) {
    kav::PlayerSaveData record = PrepareCafeRecord({.seats = 2, .items = 12});
    record.ListSkills = {"pcOP1"};
    record.Money = kMoney;
    record.IsPoliceCaught = caught;
    record.IsInJail = inJail;
    // The record is built afresh, so the language in use is copied into it; otherwise loading the
    // save could switch the run's language and the button labels looked up later would not match.
    if (kav::SaveLoadDataManager::HasInstance())
        record.LanguageUsed = kav::SaveLoadDataManager::Instance()->GetLanguage();
    WriteSave(rt, record);
}

void RenameRudely(Playtest& t) {
    SitAtDesk(t);
    // The app is found by its label, which follows the language, while the window's object name
    // stays the same in both.
    OpenDeskApp(t, English() ? "Cafe name" : "Nama warnet", "NameWindow");
    GameObject* field = FindNamed(t.runtime(), "NewName");
    if (!field) throw Playtest::Failed{"the name field", "the name app has none"};
    ClickSeen(t, *field);
    t.Play(0.2f);  // the field takes the keyboard once it is clicked
    t.player().Type("WARNET GOBLOK");
    // Confirms that all the keys reached the field before the rename is clicked, so a lost letter
    // fails here and not as a missing arrest.
    t.Step("type the new name", 2, [&] { return field->GetComponent<ui::InputField>()->text() == "WARNET GOBLOK"; });
    GameObject* rename = FindScreenButton(t.runtime(), English() ? "RENAME" : "GANTI");
    if (!rename) throw Playtest::Failed{"rename", "the name app has no rename button"};
    ClickSeen(t, *rename);
    t.Step("the police are called for the name", 2, [] { return Record().IsPoliceCaught; });
}

void WatchTheArrest(Playtest& t, const std::string& shots) {
    kav::PoliceSystemManager& police = Police("the arrest");
    kav::GameManager* gm = kav::GameManager::Instance();
    t.Step("the caught pop-up shows", 2, [&] { return police.ketangkepPopUp->activeInHierarchy(); });
    t.Step("the cafe closes", 1, [&] { return !gm->IsKaveloOpen(); });
    t.Play(0.6f);
    if (!shots.empty()) PictureInBothLanguages(t, shots + "-caught");
    // Read while the caught pop-up is up, before the officer reads out the fine, so it is the sum
    // the fine is reckoned from.
    const float before = gm->Money();
    kav::PoliceNPCScript& officer = *police.police;
    // The limit follows the pop-up's own duration with two seconds to spare, so a change of that
    // setting does not break the step.
    t.Step("the player stands caught before the post", police.ketangkepPopUpDur + 2,
           [&] { return Flat(PlayerAt(), police.playerKetangkepPos->position()) < 0.3f; });
    t.Step("the officer walks up and reads out the fine", 12,
           [&] { return officer.State() == kav::SatpamState::Idle && officer.dialogueCanvas->activeInHierarchy(); });
    // Worked out from the manager's percentage: 200,000,000 * 5 / 100 = 10,000,000. The check
    // assumes that the money falls in the first category, as kMoney does.
    const float fine = before * police.payPolicePercentCat1 / 100;
    if (std::abs(gm->Money() - (before - fine)) > 1)
        throw Playtest::Failed{"the fine",
                               fmt::format("money {:.0f} after {:.0f}, not less {:.0f}", gm->Money(), before, fine)};
    t.Play(0.5f);
    if (!shots.empty()) PictureInBothLanguages(t, shots + "-fine");
    // The flag and the move into the cell are awaited together, within the officer's pop-up time
    // and three seconds more.
    t.Step("jailed, then led into the cell", officer.popUpDur + 3,
           [&] { return Record().IsInJail && Flat(PlayerAt(), police.playerJailPos->position()) < 0.3f; });
    t.Play(2.2f);  // the fade lifts
    if (!shots.empty()) t.SavePicture(shots + "-cell");
}

void PayThePrisoner(Playtest& t) {
    kav::PoliceSystemManager& police = Police("pay the prisoner");
    // Entry 0 is the prisoner who takes money and entry 1 the one with the ad. With at(), a list
    // too short throws.
    kav::OnTriggerNPCPrisoner& prisoner = *police.prisoner.at(0);
    kav::GameManager* gm = kav::GameManager::Instance();
    // Both are read before the talk, because taking the offer changes the money.
    const float price = police.GetTotalPrisonerCost(), before = gm->Money();
    TalkTo(t, prisoner, "paying prisoner");
    t.Step("the prisoner is paid", 2, [&] { return std::abs(gm->Money() - (before - price)) < 1; });
    WaitForFreedom(t, "out of the cell, at the post's door");
}

void PunchTheDutyOfficer(Playtest& t) {
    kav::PoliceSystemManager& police = Police("punch the officer");
    GameObject* officer = FindNamed(t.runtime(), "DutyOfficer");
    if (!officer) throw Playtest::Failed{"the duty officer", "the post has none"};
    // Goes in two legs: first straight through the doorway on the post's middle line, then across
    // to the desk at its left.
    WalkTo(t, "walk in through the post's door", InPost(t, {0, 0, 1.0f}), 6, 0.3f);
    WalkTo(t, "walk up to the duty desk", InPost(t, {-2.0f, 0, 1.55f}), 6, 0.3f);
    // Over the desk, at his chest.
    LookAtPoint(t, "look at the duty officer", officer->transform().TransformPoint({0, 1.3f, 0}));
    const float money = kav::GameManager::Instance()->Money();
    // Stops early if the player is already jailed, so no punch is thrown from the cell.
    for (int i = 1; i <= 3 && !Record().IsInJail; ++i) {
        Punch(t, "punch the duty officer, " + std::to_string(i));
        // The counter is compared after the first and second punch. The third is judged by the
        // jail flag in the step that follows.
        if (i < 3 && police.PoliceHitCount() != i)
            throw Playtest::Failed{"punch the duty officer",
                                   fmt::format("{} punches counted of {}", police.PoliceHitCount(), i)};
    }
    t.Step("the third punch jails the player", 1, [] { return Record().IsInJail; });
    t.Step("led into the cell", 4, [&] { return Flat(PlayerAt(), police.playerJailPos->position()) < 0.3f; });
    // Compared exactly, as no sum at all may have moved.
    if (kav::GameManager::Instance()->Money() != money)
        throw Playtest::Failed{"no fine for punches", "money was taken"};
    t.Play(2.2f);
}

void EscapeByAd(Playtest& t) {
    kav::PoliceSystemManager& police = Police("escape by ad");
    kav::OnTriggerNPCPrisoner& prisoner = *police.prisoner.at(1);
    t.Step("the ad prisoner waits in the cell", 2, [&] { return prisoner.gameObject().activeInHierarchy(); });
    const float money = kav::GameManager::Instance()->Money();
    TalkTo(t, prisoner, "ad prisoner");
    t.Step("the confirm prompt asks before the ad", 3, [] { return kav::RewardedAdConfirmPopup::IsOpen(); });
    t.Play(0.5f);
    t.SavePicture("jail-ad-prompt");
    Runtime& rt = t.runtime();
    t.Click(*rt.Find("RewardedAdConfirmPopup/Panel/Watch"));
    AdCommercial* spot = nullptr;
    // Stores the commercial as it polls and ends when there is one, so `spot` is not null in the
    // next step, whose limit comes from the commercial's own length.
    t.Step("a commercial fills the screen", 2, [&] { return (spot = rt.Service<Ads>().showing()) != nullptr; });
    t.Step("the commercial runs through", spot->seconds + 1, [&] { return spot->watchedThrough(); });
    t.Click(*rt.Find("Commercial/Stage/Close"));
    WaitForFreedom(t, "out of the cell by the ad");
    // The balance from before the talk must be untouched, which tells this way out from the paid
    // one.
    if (kav::GameManager::Instance()->Money() != money) throw Playtest::Failed{"a free escape", "money was taken"};
}

void PictureThePost(Playtest& t) {
    kav::PoliceSystemManager& police = Police("picture the post");
    // From the cell: the bars and the office, then the two prisoners with their offers.
    TurnTo(t, "face the bars", police.playerJailPos->eulerAngles().y);
    t.Play(0.3f);
    t.SavePicture("police-cell-bars");
    for (std::size_t i = 0; i < police.prisoner.size(); ++i) {
        kav::OnTriggerNPCPrisoner& p = *police.prisoner[i];
        // A prisoner who is switched off is passed over, but the numbers keep to the list: with
        // the first one off, the second is still saved as police-prisoner2.
        if (!p.gameObject().activeInHierarchy()) continue;
        // His face and the offer over his head.
        LookAtPoint(t, "look at a prisoner", p.transform().TransformPoint({0, 1.5f, 0}));
        t.Play(0.3f);
        PictureInBothLanguages(t, fmt::format("police-prisoner{}", i + 1));
    }
}

void ReloadTheCafe(Playtest& t) {
    // Escape opens the pause menu, where the button back to the main menu is. The labels follow
    // the language in use.
    t.player().Tap(Key::Escape);
    ClickButton(t, English() ? "Main menu" : "Menu utama");
    t.Step("the main menu is back", 10, [&] { return t.runtime().Find("MainMenu/Title") != nullptr; });
    PlayFromMenu(t, English() ? "Play" : "Main");
    WaitForTheCafeToLoad(t);
}

void TourPolice(Playtest& t) {
    // Caught but not yet jailed, so loading the cafe starts the arrest again.
    WriteJailSave(t.runtime(), true, false);
    OpenMainMenu(t);
    t.Play(0.5f);
    // The notice is closed just when it is there, since CloseSaveNotice waits for it and would
    // fail without one.
    if (t.runtime().Find("MainMenu/SaveNotice/Panel")) CloseSaveNotice(t);
    PlayFromMenu(t, English() ? "Play" : "Main");
    WaitForTheCafeToLoad(t);
    WatchTheArrest(t, "police");
    // Has to come before the payment, which takes the player out of the cell.
    PictureThePost(t);
    PayThePrisoner(t);
    // Out on the square: the post as the town sees it.
    WalkTo(t, "step back onto the square", InPost(t, {1.5f, 0, -8.5f}), 8, 0.4f);
    LookAtPoint(t, "face the post", InPost(t, {0, 2.0f, 0}));
    t.Play(0.3f);
    t.SavePicture("police-post");
    // Leaves the tour at the main menu and not in the cafe.
    t.player().Tap(Key::Escape);
    ClickButton(t, English() ? "Main menu" : "Menu utama");
    t.Step("the main menu is back", 10, [&] { return t.runtime().Find("MainMenu/Title") != nullptr; });
}

}  // namespace kv::playtest
