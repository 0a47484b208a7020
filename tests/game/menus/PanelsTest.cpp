/*
 * Checks the guidebook's paging and the settings panel's sensitivity, language, graphics and music
 * choices, on panels assembled from bare objects. The base fixture sends saves to its own folder
 * before anything loads, and the settings fixture adds a panel whose slider reports back to it.
 * Tests call the panel's methods and then compare the widgets with the save record. The last one
 * closes the panel, waits for the write, and reads the choices in a second runtime over the same
 * folder.
 */
#include "TestSaveFolder.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/GuidebookMenuScript.hpp"
#include "game/menus/SettingsScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

#include <gtest/gtest.h>

using namespace kv;
using namespace kav;

namespace {

constexpr float kFrame = 1.0f / 60;

class PanelsTest : public ::testing::Test {
protected:
    // Saves go to a folder of the test's own, never the player's.
    void SetUp() override { rt.Service<SaveSystem>().Configure(folder); }

    GameObject* Object(const char* name, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->AddComponent<ui::RectTransform>();
        return go;
    }

    // Declared before the runtime so that it is destroyed after it: the runtime may still use the
    // folder while shutting down.
    TestSaveFolder folder;
    Runtime rt{9};
};

TEST_F(PanelsTest, TheGuidebookWrapsRoundAtBothEnds) {
    GameObject* root = Object("Guidebook");
    auto* book = root->AddComponent<GuidebookMenuScript>();
    GameObject* panel = Object("Panel", root);
    auto* anim = panel->AddComponent<AnimationOpenClose>();
    anim->targetGameObject = panel;
    book->anims = {anim};
    book->pageText = Object("PageText", root)->AddComponent<ui::Text>();
    for (int i = 0; i < 5; ++i) book->pages.emplace_back(Object("Page", root));
    // Gives the index of the single visible page, -1 if none is visible and -2 if several are, so
    // a page left on by mistake fails the comparison too.
    auto shown = [&] {
        int only = -1;
        for (std::size_t i = 0; i < book->pages.size(); ++i)
            if (book->pages[i]->activeSelf()) only = only == -1 ? int(i) : -2;
        return only;
    };

    book->OpenMenu();
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(book->pageText->text(), "1/5");
    // From index 0 a step of -1 lands on index 4, the last of five, and the step of 1 after it
    // goes back to 0.
    book->ChangePage(-1);
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(book->pageText->text(), "5/5");
    book->ChangePage(1);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(book->pageText->text(), "1/5");
    book->ChangePage(2);
    EXPECT_EQ(book->pageText->text(), "3/5");
    book->CloseMenu();
    // Closing is animated, so the root goes off only some frames later; six frames are a tenth of
    // a second.
    for (int i = 0; i < 6; ++i) rt.Frame(kFrame);
    EXPECT_FALSE(root->activeSelf());
    // The book was closed on page 3, so this shows that opening starts over at the first page.
    book->OpenMenu();
    EXPECT_EQ(book->pageText->text(), "1/5");
}

class SettingsTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        save = SaveLoadDataManager::Instance();
        GameObject* root = Object("Settings");
        settings = root->AddComponent<SettingsScript>();
        slider = Object("Sensitivity", root)->AddComponent<ui::Slider>();
        slider->minValue = 0.2f;
        slider->maxValue = 3;
        // The slider is the way into the record: moving it calls SetSens, so tests that only set
        // the slider still change the saved sensitivity.
        slider->onValueChanged.Add(settings, &SettingsScript::SetSens);
        settings->sensSlider = slider;
        settings->languageID = Object("Indonesian", root);
        settings->languageEN = Object("English", root);
        // The panel's fields must be set before this frame. Both language objects are created
        // active, and the frame leaves only the one for the current language on.
        rt.Frame(kFrame);
    }

    SaveLoadDataManager* save = nullptr;
    SettingsScript* settings = nullptr;
    ui::Slider* slider = nullptr;
};

TEST_F(SettingsTest, TheSensitivityButtonsStopAtTheSlidersEnds) {
    const struct {
        float from;
        bool add;
        // One press moves by 0.5: 2.0 becomes 2.5, while 2.7 would reach 3.2 and stops at 3, and
        // 0.4 would reach -0.1 and stops at 0.2. The last case starts on the end and stays there.
        float to;
    } cases[]{{2.7f, true, 3}, {2.0f, true, 2.5f}, {0.4f, false, 0.2f}, {0.2f, false, 0.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        slider->SetValue(c.from);
        settings->ChangeSens(c.add);
        EXPECT_FLOAT_EQ(slider->value(), c.to);
        EXPECT_FLOAT_EQ(save->playerSaveData().CameraSensitivity, c.to);
    }
}

TEST_F(SettingsTest, TogglingTheLanguageTwiceComesBackAndSaysSoTwice) {
    ASSERT_EQ(save->GetLanguage(), Language::Indonesia);
    EXPECT_TRUE(settings->languageID->activeSelf());
    EXPECT_FALSE(settings->languageEN->activeSelf());
    std::vector<Language> heard;
    // Added after the panel has started, so the list holds only the changes made by the two
    // toggles.
    save->onLanguagedChanged.Add([&](Language l) { heard.push_back(l); });

    settings->ToggleLanguage();
    EXPECT_EQ(save->GetLanguage(), Language::English);
    EXPECT_TRUE(settings->languageEN->activeSelf());
    EXPECT_FALSE(settings->languageID->activeSelf());
    settings->ToggleLanguage();
    EXPECT_EQ(save->GetLanguage(), Language::Indonesia);
    EXPECT_EQ(heard, (std::vector<Language>{Language::English, Language::Indonesia}));
    EXPECT_TRUE(settings->languageID->activeSelf());
}

// Low graphics switch the level and hand it the panel's profile; the effects object goes off in
// both directions.
TEST_F(SettingsTest, LowGraphicsSwitchTheLevelAndWhatItDraws) {
    // The two profiles are opposite in both fields, so handing over the wrong one cannot pass.
    settings->highQualityMobile = {.sunShadows = true, .smoothEdges = false};
    settings->potatoQualityMobile = {.sunShadows = false, .smoothEdges = true};
    settings->postProcessVolume = Object("Effects");
    auto& render = rt.Service<RenderSettings>();
    // Both values are worked out before the first toggle, so the loop goes away from the starting
    // state and back again, whichever state that is.
    for (bool potato : {!save->playerSaveData().IsPotatoOn, save->playerSaveData().IsPotatoOn}) {
        SCOPED_TRACE(potato);
        // Switched on again for each round; otherwise the second would find it already off and
        // prove nothing.
        settings->postProcessVolume->SetActive(true);
        settings->TogglePotato();
        EXPECT_EQ(save->playerSaveData().IsPotatoOn, potato);
        EXPECT_EQ(render.quality, potato ? QualityLevel::Low : QualityLevel::High);
        EXPECT_EQ(render.profile(), potato ? settings->potatoQualityMobile : settings->highQualityMobile);
        EXPECT_FALSE(settings->postProcessVolume->activeSelf());
    }
}

TEST_F(SettingsTest, TheChoicesSurviveARestart) {
    settings->ToggleLanguage();
    settings->ToggleBGM();
    slider->SetValue(2.5f);
    settings->CloseMenu();
    // Writes finish in the background, and reading the folder before they are done could load an
    // older record or none.
    ASSERT_TRUE(rt.Service<SaveSystem>().WaitForPendingWrites(3000));

    // Creating a second runtime makes it the current one, so Instance() below gives a new manager
    // that knows nothing but the files.
    Runtime again{10};
    again.Service<SaveSystem>().Configure(folder);
    SaveLoadDataManager* loaded = SaveLoadDataManager::Instance();
    again.Frame(kFrame);
    ASSERT_TRUE(loaded->Done());
    EXPECT_EQ(loaded->GetLanguage(), Language::English);
    EXPECT_FALSE(loaded->IsBGMOn());
    EXPECT_FLOAT_EQ(loaded->playerSaveData().CameraSensitivity, 2.5f);
    // The second runtime ends with this test while the fixture's lives on, so the fixture's is
    // made current again before teardown.
    rt.MakeCurrent();
}

}  // namespace
