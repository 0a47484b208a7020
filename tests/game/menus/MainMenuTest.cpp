#include "TestSaveFolder.hpp"
#include "engine/platform/StoredSettings.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/services/GameServices.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/SceneChanger.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/menus/MainMenuScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

#include <gtest/gtest.h>

using namespace kv;
using namespace kav;

namespace {

constexpr float kFrame = 1.0f / 60;

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder);
        save = SaveLoadDataManager::Instance();
        save->defaultSaveData.Money = 250000;
        save->defaultSaveData.ListSkills = {"hotbar1"};
    }

    // A menu as the content builds it, reduced to what the test looks at.
    MainMenuScript* MakeMenu() {
        GameObject* go = GameObject::Create("Menu", nullptr, false);
        auto* menu = go->AddComponent<MainMenuScript>();
        GameObject* notice = GameObject::Create("Notice", go, false);
        auto* anim = notice->AddComponent<AnimationOpenClose>();
        anim->targetGameObject = notice;
        menu->saveNotice = {anim};
        go->AddComponent<SceneChanger>()->sceneName = "cafe";
        go->SetActive(true);
        rt.Frame(kFrame);
        return menu;
    }
    bool NoticeShows(const MainMenuScript& m) const { return m.saveNotice[0]->gameObject().activeSelf(); }

    // The screen-wide fader, as its template sets it up: a quarter of a second each way.
    ui::CanvasGroup* MakeFader() {
        UIUtilityManager* ui = UIUtilityManager::Instance();
        GameObject* go = GameObject::Create("Fader", &ui->gameObject(), false);
        auto* cover = go->AddComponent<ui::CanvasGroup>();
        cover->alpha = 0;
        ui->fadeTransitionCG = cover;
        for (auto [preset, to] : {std::pair{&ui->fadeInTransition, 1.0f}, std::pair{&ui->fadeOutTransition, 0.0f}}) {
            preset->AnimationTypeEnum = AnimationType::Alpha;
            preset->ValueToUsedEnum = ValueUsed::Custom;
            preset->ValueTo = {to, 0, 0};
            preset->Duration = 0.25f;
            preset->IgnoreTimeScale = true;
        }
        return cover;
    }
    // Plays until the cafe is the scene, or gives up after ten seconds.
    void PlayUntilTheCafeIsIn() {
        for (int i = 0; i < 600 && !GameManager::HasInstance(); ++i) rt.Frame(kFrame);
        ASSERT_TRUE(GameManager::HasInstance());
    }
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) rt.Frame(kFrame);
    }

    TestSaveFolder folder;
    Runtime rt{5};
    SaveLoadDataManager* save = nullptr;
};

TEST_F(MainMenuTest, TheSaveNoticeShowsUntilItIsClosedOnce) {
    MainMenuScript* first = MakeMenu();
    EXPECT_TRUE(NoticeShows(*first));
    first->CloseSaveNotice();
    Play(0.1f);
    EXPECT_FALSE(NoticeShows(*first));
    EXPECT_EQ(rt.Service<StoredSettings>().GetInt(MainMenuScript::kSaveNoticeShown), 1);
    Destroy(&first->gameObject());
    rt.Frame(kFrame);

    EXPECT_FALSE(NoticeShows(*MakeMenu()));
    // Whatever it holds, the key alone means the notice was seen.
    rt.Service<StoredSettings>().SetInt(MainMenuScript::kSaveNoticeShown, 0);
    EXPECT_FALSE(NoticeShows(*MakeMenu()));
}

TEST_F(MainMenuTest, DeletingTheDataThenPlayingStartsFromTheDefaultRecord) {
    PlayerSaveData& played = save->playerSaveData();
    played.Money = 9000000;
    played.ListSkills.push_back("hotbar3");
    auto& files = rt.Service<SaveSystem>();
    files.Save(SaveLoadDataManager::PLAYER_FILE_NAME, played);
    files.Save(SaveLoadDataManager::PLAYER_FILE2_NAME, played);

    float moneyInCafe = -1;
    std::vector<std::string> skillsInCafe;
    rt.RegisterScene("cafe", [&](Runtime&) {
        moneyInCafe = SaveLoadDataManager::Instance()->playerSaveData().Money;
        skillsInCafe = SaveLoadDataManager::Instance()->playerSaveData().ListSkills;
    });
    MainMenuScript* menu = MakeMenu();
    menu->ConfirmDeleteData();
    EXPECT_FALSE(files.IsFileExist(SaveLoadDataManager::PLAYER_FILE_NAME));
    EXPECT_FALSE(files.IsFileExist(SaveLoadDataManager::PLAYER_FILE2_NAME));

    menu->PlayGame();
    for (int i = 0; i < 600 && rt.sceneName(rt.activeScene()) != "cafe"; ++i) rt.Frame(kFrame);
    ASSERT_EQ(rt.sceneName(rt.activeScene()), "cafe");
    EXPECT_EQ(moneyInCafe, 250000);
    EXPECT_EQ(skillsInCafe, std::vector<std::string>{"hotbar1"});
    EXPECT_FALSE(MainMenuScript::HasInstance());
}

TEST_F(MainMenuTest, TheBlackLiftsOnlyOnceTheCafeHasLoaded) {
    // A cafe busy re-creating its items: its manager is there, and never starts its own load here.
    rt.RegisterScene("cafe", [](Runtime&) {
        GameObject* go = GameObject::Create("GameManager", nullptr, false);
        go->AddComponent<GameManager>()->SetEnabled(false);
        go->SetActive(true);
    });
    ui::CanvasGroup* cover = MakeFader();
    MakeMenu()->PlayGame();
    PlayUntilTheCafeIsIn();
    // However long the cafe takes to re-create its items, the screen stays black.
    Play(2);
    EXPECT_TRUE(cover->gameObject().activeSelf());
    EXPECT_EQ(cover->alpha, 1);
    GameManager::Instance()->IsFinishLoading = true;
    Play(0.1f);
    EXPECT_LT(cover->alpha, 1);
    Play(0.5f);
    EXPECT_FALSE(cover->gameObject().activeSelf());
}

// The cafe may fade at once on its own (back into a boss fight, into the jail): a quick load must
// not cancel that fade by lifting the black over it.
TEST_F(MainMenuTest, AFadeTheCafeBeganIsLeftToLiftTheBlack) {
    bool cafeAtBlack = false, cafeFadedBack = false;
    rt.RegisterScene("cafe", [&](Runtime&) {
        auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->IsFinishLoading = true;
        UIUtilityManager::Instance()->FadeTransition([&] { cafeAtBlack = true; }, [&] { cafeFadedBack = true; });
    });
    ui::CanvasGroup* cover = MakeFader();
    MakeMenu()->PlayGame();
    PlayUntilTheCafeIsIn();
    Play(1);
    EXPECT_TRUE(cafeAtBlack);
    EXPECT_TRUE(cafeFadedBack);
    EXPECT_FALSE(cover->gameObject().activeSelf());
}

// Counts the sign-ins the game asks for; never signed in, so that each request reaches it.
class CountingServices final : public GameServicesBackend {
public:
    explicit CountingServices(int& signIns) : signIns_(signIns) {}
    void Connect(Replies) override {}
    bool IsSignedIn() override { return false; }
    void SignIn() override { ++signIns_; }
    void ReportProgress(std::string, double, std::function<void(AchievementReport)>) override {}

private:
    int& signIns_;
};

TEST_F(MainMenuTest, TheMenuSignsInToGameServicesOnlyWhenTheRecordSaysSo) {
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn);
        int signIns = 0;
        rt.Service<GameServices>().SetBackend(std::make_unique<CountingServices>(signIns));
        PlayerSaveData record = PlayerSaveData::CopyOfDefault(save->defaultSaveData);
        record.isLoggedIn = signedIn;
        save->SetPlayerSaveData(record);
        MainMenuScript* menu = MakeMenu();
        ASSERT_TRUE(save->Done());
        rt.Frame(kFrame);
        EXPECT_EQ(signIns, signedIn ? 1 : 0);
        Destroy(&menu->gameObject());
        rt.Frame(kFrame);
    }
}

}  // namespace
