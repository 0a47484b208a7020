/*
 * Checks the pause menu against a small hand-built scene: what it shows when opened, what closes
 * with it, and what the player is told on leaving for the main menu. The fixture wires a UI root
 * and a manager root, then advances the game in fixed frames. Saves go through a wrapper around
 * the disk that shares one flag with the fixture, so a test can make saving fail while the rest
 * runs as usual. A test sets the loading state and the flag first, then pauses, acts, plays time
 * forward and waits for pending writes before it looks at files.
 */
#include "TestSaveFolder.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/core/SceneChanger.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/menus/GuidebookMenuScript.hpp"
#include "game/menus/PauseMenuScript.hpp"
#include "game/menus/SettingsScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

using namespace kv;
using namespace kav;

namespace {

constexpr float kFrame = 1.0f / 60;

// The disk, but a write can be made to fail at its first step.
class FlakyDisk final : public SaveFiles {
public:
    // Keeps a reference, not a copy, so a test can flip the flag after the disk was handed over;
    // the flag must outlive this object.
    explicit FlakyDisk(std::atomic<bool>& broken) : broken_(broken) {}
    bool CreateFolders(const std::filesystem::path& f, std::string* e) override { return disk_->CreateFolders(f, e); }
    bool Exists(const std::filesystem::path& f) override { return disk_->Exists(f); }
    bool ReadAll(const std::filesystem::path& f, std::size_t n, std::vector<std::uint8_t>* b, std::string* e) override {
        return disk_->ReadAll(f, n, b, e);
    }
    int Create(const std::filesystem::path& f, std::string* e) override {
        // The flag is read at each call. With it set, no file is opened: the caller gets -1 and a
        // message in e.
        if (!broken_) return disk_->Create(f, e);
        *e = "disk full";
        return -1;
    }
    bool Write(int h, std::span<const std::uint8_t> b, std::string* e) override { return disk_->Write(h, b, e); }
    bool Sync(int h, std::string* e) override { return disk_->Sync(h, e); }
    bool Close(int h, std::string* e) override { return disk_->Close(h, e); }
    bool Rename(const std::filesystem::path& a, const std::filesystem::path& b, std::string* e) override {
        return disk_->Rename(a, b, e);
    }
    bool Remove(const std::filesystem::path& f, std::string* e) override { return disk_->Remove(f, e); }
    bool SyncFolder(const std::filesystem::path& f, std::string* e) override { return disk_->SyncFolder(f, e); }

private:
    std::atomic<bool>& broken_;
    std::unique_ptr<SaveFiles> disk_ = MakeDiskFiles();
};

// Gives the object an open/close animation that acts on the object itself, so its own activeSelf
// tells whether the panel is open.
AnimationOpenClose* Anim(GameObject* go) {
    auto* a = go->AddComponent<AnimationOpenClose>();
    a->targetGameObject = go;
    return a;
}

class PauseMenuTest : public ::testing::Test {
protected:
    // Both object trees are created inactive and switched on only after their fields are filled,
    // so components wake up with their references in place.
    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder, std::make_unique<FlakyDisk>(diskBroken));
        rt.SetLogSink([](LogLevel, std::string_view) {});
        rt.RegisterScene("MainMenu", [](Runtime&) {});

        GameObject* uiRoot = GameObject::Create("UIUtilityManager", nullptr, false);
        ui = uiRoot->AddComponent<UIUtilityManager>();
        GameObject* line = GameObject::Create("PopUp", uiRoot);
        line->AddComponent<ui::CanvasGroup>();
        ui->popUpText = line->AddComponent<ui::Text>();
        GameObject* fader = GameObject::Create("Fader", uiRoot, false);
        ui->fadeTransitionCG = fader->AddComponent<ui::CanvasGroup>();
        ui->fadeInTransition.AnimationTypeEnum = AnimationType::Alpha;
        ui->fadeInTransition.ValueToUsedEnum = ValueUsed::Custom;
        ui->fadeInTransition.ValueTo = {1, 0, 0};
        // Pausing sets the time scale to 0, and a fade on scaled time would stand still.
        ui->fadeInTransition.IgnoreTimeScale = true;
        // The copy carries over everything but the target: fading in ends at alpha 1, fading out
        // at 0.
        ui->fadeOutTransition = ui->fadeInTransition;
        ui->fadeOutTransition.ValueTo = {0, 0, 0};
        GameObject* loader = GameObject::Create("Loader", uiRoot, false);
        ui->loaderScreenGO = loader;
        ui->loaderCaption = GameObject::Create("Caption", loader)->AddComponent<LanguageText>();
        uiRoot->SetActive(true);

        GameObject* cafe = GameObject::Create("Managers", nullptr, false);
        gm = cafe->AddComponent<GameManager>();
        gm->SetEnabled(false);  // the test says when the cafe has loaded
        GameObject* panel = GameObject::Create("PauseMenu", cafe);
        pause = panel->AddComponent<PauseMenuScript>();
        panel->AddComponent<SceneChanger>()->sceneName = "MainMenu";
        pause->anims = {Anim(panel)};
        // Goes over the addresses of the four fields, so the assignment fills the fields
        // themselves.
        for (auto* t : {&pause->moneyText, &pause->specialPointText, &pause->goldText, &pause->wpText})
            *t = GameObject::Create("Amount", panel)->AddComponent<ui::Text>();
        GameObject* settingsGo = GameObject::Create("Settings", cafe);
        gm->settingsMenu = settingsGo->AddComponent<SettingsScript>();
        gm->settingsMenu->anims = {Anim(settingsGo)};
        GameObject* bookGo = GameObject::Create("Guidebook", cafe);
        gm->guidebookMenu = bookGo->AddComponent<GuidebookMenuScript>();
        gm->guidebookMenu->anims = {Anim(bookGo)};
        gm->pauseMenu = pause;
        cafe->SetActive(true);
        Play(kFrame);
    }

    // Runs frames until their summed length reaches the given seconds: Play(kFrame) is exactly one
    // frame, Play(0.5f) about 30, give or take one from float rounding.
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) rt.Frame(kFrame);
    }
    const std::string& PopUp() const { return ui->popUpText->text(); }

    TestSaveFolder folder;
    // Members are destroyed in reverse order, so standing before rt keeps the flag alive until the
    // runtime is gone.
    std::atomic<bool> diskBroken{false};  // read by the runtime's disk up to its end
    Runtime rt{4};
    UIUtilityManager* ui = nullptr;
    GameManager* gm = nullptr;
    PauseMenuScript* pause = nullptr;
};

TEST_F(PauseMenuTest, OpeningShowsTheBalancesAndClosingTakesItsPanelsAlong) {
    // The amounts try the digit grouping: 1234567 needs two dots, 1000 is the smallest that needs
    // one, 5 and 42 need none.
    gm->SetMoney(1234567);
    gm->SetSpecialToken(5);
    gm->SetGold(1000);
    gm->SetWP(42);
    gm->IsFinishLoading = true;
    gm->PauseGame(true);
    EXPECT_EQ(rt.time().timeScale, 0);
    EXPECT_TRUE(pause->gameObject().activeSelf());
    EXPECT_EQ(pause->moneyText->text(), "Lp1.234.567");
    EXPECT_EQ(pause->specialPointText->text(), "Sp5");
    EXPECT_EQ(pause->goldText->text(), "1.000");
    EXPECT_EQ(pause->wpText->text(), "Wp 42");

    // Two more panels are opened over the pause menu, and only Resume is called, so their closing
    // below has to come from it.
    pause->OpenSettings();
    gm->guidebookMenu->OpenMenu();
    pause->Resume();
    Play(0.5f);  // the panels close on real time, with the game already running again
    EXPECT_EQ(rt.time().timeScale, 1);
    EXPECT_FALSE(pause->gameObject().activeSelf());
    EXPECT_FALSE(gm->settingsMenu->gameObject().activeSelf());
    EXPECT_FALSE(gm->guidebookMenu->gameObject().activeSelf());
    // Closing the settings wrote the main file.
    rt.Service<SaveSystem>().WaitForPendingWrites(3000);
    EXPECT_TRUE(rt.Service<SaveSystem>().IsFileExist(SaveLoadDataManager::PLAYER_FILE_NAME));
}

// Leaving writes the main file and the backup; the player is told only what truly happened.
struct LeaveCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool loaded, diskWorks, told;  // told: "Game saved"
};
class PauseLeaveTest : public PauseMenuTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PauseLeaveTest, LeavingSaysGameSavedOnlyWhenTheSaveReachedTheDisk) {
    const LeaveCase& c = GetParam();
    gm->IsFinishLoading = c.loaded;
    // Set before leaving, since the save starts from there and its file creation reads the flag.
    diskBroken = !c.diskWorks;
    gm->PauseGame(true);
    pause->GoToMainMenu();
    Play(0.5f);
    rt.Service<SaveSystem>().WaitForPendingWrites(3000);  // frames here outrun the disk
    // Half a second in, the message is still the one for saving, whatever the outcome; the result
    // is looked for 2 s later and the scene change 3 s after that.
    EXPECT_EQ(PopUp(), TextFor(PauseMenuScript::SAVING_LOADING, Language::Indonesia));
    Play(2);
    EXPECT_EQ(PopUp(),
              TextFor(c.told ? PauseMenuScript::SAVING_FINISH : PauseMenuScript::SAVING_FAILED, Language::Indonesia));
    Play(3);
    EXPECT_EQ(rt.sceneName(rt.activeScene()), "MainMenu");  // leaving goes on either way
    EXPECT_FALSE(GameManager::HasInstance());
    // The backup must exist exactly when the player was told so; the file name differs from the
    // main file's.
    EXPECT_EQ(rt.Service<SaveSystem>().IsFileExist(SaveLoadDataManager::PLAYER_FILE2_NAME), c.told);
}

// StillLoading keeps the disk working, so its failure message comes from the loading state alone;
// DiskFull is loaded, so there only the disk can be the cause.
INSTANTIATE_TEST_SUITE_P(Cases, PauseLeaveTest,
                         ::testing::Values(LeaveCase{"Loaded", true, true, true},
                                           LeaveCase{"StillLoading", false, true, false},
                                           LeaveCase{"DiskFull", true, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
