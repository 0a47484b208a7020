/*
 * Drives the manager's pop-ups, fades, loader and blocker frame by frame and checks what the
 * screen objects show at chosen moments. The fixture builds a bare object tree and wakes it last;
 * the tests then call the manager, let time pass with Run and read the line, the fader's alpha or
 * an object's active state. Pop-ups and the loader are timed with the time scale at 0, the blocker
 * at 0 and then at 1. The last test leaves the manager aside: it changes the record's language and
 * watches LanguageText objects.
 */
#include "TestSaveFolder.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/LanguageText.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kv;
using namespace kav;

namespace {

// The manager as its template lays it out, without the drawing: a line, a fader, a blocker and
// a loader, all switched off but the line.
class UIUtilityManagerTest : public ::testing::Test {
protected:
    // The root is created inactive and switched on only in the last statement, so the manager
    // wakes with its references already set. popUpTextCG is not assigned here though the tests
    // read it: the manager has to pick up the group on the line itself.
    UIUtilityManagerTest() {
        rt.Service<SaveSystem>().Configure(folder);  // the language is the record's
        GameObject* root = GameObject::Create("UIUtilityManager", nullptr, false);
        ui = root->AddComponent<UIUtilityManager>();
        GameObject* line = GameObject::Create("PopUp", root);
        line->AddComponent<ui::CanvasGroup>();
        ui->popUpText = line->AddComponent<ui::Text>();
        ui->popUpTextAnimation = AnimationCurve::Linear(0, 0, 1, 1);

        GameObject* fader = GameObject::Create("Fader", root, false);
        ui->fadeTransitionCG = fader->AddComponent<ui::CanvasGroup>();
        ui->fadeTransitionCG->alpha = 0;
        ui->fadeInTransition.AnimationTypeEnum = AnimationType::Alpha;
        ui->fadeInTransition.ValueFromUsedEnum = ValueUsed::Custom;
        ui->fadeInTransition.ValueToUsedEnum = ValueUsed::Custom;
        ui->fadeInTransition.ValueTo = {1, 0, 0};
        ui->fadeInTransition.Duration = 0.5f;
        // The fade-out copies the fade-in, its 0.5 s included, then differs in two points: it
        // starts from the alpha the group has at that moment, and it ends at 0.
        ui->fadeOutTransition = ui->fadeInTransition;
        ui->fadeOutTransition.ValueFromUsedEnum = ValueUsed::Object;
        ui->fadeOutTransition.ValueTo = {0, 0, 0};

        ui->invisibleBlockerGO = GameObject::Create("Blocker", root, false);
        GameObject* loader = GameObject::Create("Loader", root, false);
        ui->loaderScreenGO = loader;
        ui->loaderCaption = GameObject::Create("Caption", loader)->AddComponent<LanguageText>();
        root->SetActive(true);
    }
    // The 1e-4 margin keeps rounding in the summed steps from adding a frame: Run(0.5f) is ten
    // frames of 0.05 s.
    void Run(float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) rt.Frame(step);
    }
    const std::string& line() const { return ui->popUpText->text(); }
    GameObject& fader() const { return ui->fadeTransitionCG->gameObject(); }

    TestSaveFolder folder;
    Runtime rt{3};
    UIUtilityManager* ui = nullptr;
};

// Counted from the first call, FIRST shows until 1 s, SECOND until 3 s and THIRD until 3.5 s; the
// line is read at 0.9, 1.1, 2.9, 3.2 and 3.8 s, a little to either side of the changes. The empty
// text takes no turn, or SECOND would not be up at 1.1 s.
TEST_F(UIUtilityManagerTest, PopUpsFollowEachOtherInRealTimeWhilePaused) {
    ASSERT_EQ(UIUtilityManager::Instance(), ui);
    rt.time().timeScale = 0;
    const Color red{1, 0, 0, 1};
    ui->PopUpText("FIRST", 1);
    ui->PopUpText("");
    ui->PopUpText("SECOND", -1, red);
    ui->PopUpText("THIRD", 0.5f);
    EXPECT_EQ(line(), "FIRST");
    EXPECT_EQ(ui->popUpText->color, UIUtilityManager::POP_UP_TEXT_DEFAULT_COLOR);
    Run(0.5f);
    EXPECT_NEAR(ui->popUpTextCG->alpha, 0.5f, 0.06f);  // the curve sampled at half the duration
    Run(0.4f);
    EXPECT_EQ(line(), "FIRST");
    Run(0.2f);
    EXPECT_EQ(line(), "SECOND");  // a duration of -1 lasts 2 s
    EXPECT_EQ(ui->popUpText->color, red);
    Run(1.8f);
    EXPECT_EQ(line(), "SECOND");
    Run(0.3f);
    EXPECT_EQ(line(), "THIRD");
    Run(0.6f);
    EXPECT_EQ(line(), "");
    EXPECT_FLOAT_EQ(ui->popUpTextCG->alpha, 1);
}

// A list with a single string is shown as it is; one whose Indonesian entry is empty, or with no
// entries, queues nothing. The last call is therefore next in line: the first pop-up ends at its
// default 2 s, and TERSIMPAN is up at 2.1 s and gone by 2.6 s.
TEST_F(UIUtilityManagerTest, BilingualPopUpsTakeThePlayersLanguageAndSkipIncompleteLists) {
    ASSERT_EQ(SaveLoadDataManager::Instance()->GetLanguage(), Language::Indonesia);
    ui->PopUpTextLanguage({"ENGLISH ONLY"});
    EXPECT_EQ(line(), "ENGLISH ONLY");
    ui->PopUpTextLanguage({"SAVED", ""});
    ui->PopUpTextLanguage({});
    ui->PopUpTextLanguage({"SAVED", "TERSIMPAN"}, 0.5f);
    Run(2.1f);
    EXPECT_EQ(line(), "TERSIMPAN");
    Run(0.5f);
    EXPECT_EQ(line(), "");
}

// The third argument replaces the fade-in's own 0.5 s: nothing has been called at 0.25 s, yet the
// cover is complete by 0.35 s.
TEST_F(UIUtilityManagerTest, ATransitionCoversCallsBackUncoversAndHides) {
    std::vector<std::string> calls;
    ui->FadeTransition(
        [&] {
            EXPECT_FLOAT_EQ(ui->fadeTransitionCG->alpha, 1);
            calls.push_back("covered");
        },
        [&] {
            // The second callback runs before the fader is switched off, so code in it still finds
            // the object active.
            EXPECT_TRUE(fader().activeSelf());
            EXPECT_FLOAT_EQ(ui->fadeTransitionCG->alpha, 0);
            calls.push_back("uncovered");
        },
        0.3f);
    EXPECT_TRUE(fader().activeSelf());
    EXPECT_FLOAT_EQ(ui->fadeTransitionCG->alpha, 0);
    Run(0.25f);
    EXPECT_TRUE(calls.empty());
    Run(0.1f);
    EXPECT_EQ(calls, std::vector<std::string>{"covered"});
    Run(0.6f);
    EXPECT_EQ(calls, (std::vector<std::string>{"covered", "uncovered"}));
    EXPECT_FALSE(fader().activeSelf());
}

TEST_F(UIUtilityManagerTest, ANewFadeCancelsTheRunningOnesCallbacksAndStartsFromTheCover) {
    int stale = 0, covered = 0;
    ui->FadeInTransition([&] { ++stale; });
    Run(0.2f);
    // Replacing a fade drops its callback for good, so a caller must not rely on being called
    // back. Both fades cut short here would raise stale.
    ui->FadeOutTransition([&] { ++stale; });
    Run(0.1f);
    ui->FadeInTransition([&] { ++covered; });
    Run(0.6f);
    EXPECT_EQ(stale, 0);
    EXPECT_EQ(covered, 1);
    // Fully covered, a custom start of 0 is replaced by the cover's own alpha.
    ui->FadeInTransition();
    EXPECT_FLOAT_EQ(ui->fadeTransitionCG->alpha, 1);
    // Looked at again part way through, since a fade running up from 0 would still be below 1
    // here.
    Run(0.2f);
    EXPECT_FLOAT_EQ(ui->fadeTransitionCG->alpha, 1);
}

// A scene change run from a transition's at-black call starts its own transition: that one
// carries on to the end instead of being cut by the first one's fade-out. Likewise a fade begun
// as a fade-out ends is not hidden by it.
TEST_F(UIUtilityManagerTest, AFadeBegunInAFadesCallbackCarriesOn) {
    std::vector<std::string> calls;
    ui->FadeTransition(
        [&] {
            calls.push_back("first covered");
            ui->FadeTransition([&] { calls.push_back("second covered"); },
                               [&] {
                                   calls.push_back("second uncovered");
                                   ui->FadeInTransition();
                               });
        },
        [&] { calls.push_back("first uncovered"); });
    // The first cover is done at about 0.5 s, the nested one, from black to black, at about 1 s,
    // and its fade-out at about 1.5 s, so the check at 1.75 s sees three calls. The fade-in begun
    // last ends near 2 s and leaves the fader on. The first transition's second callback is never
    // heard, as the nested one took its place.
    Run(0.55f);
    EXPECT_EQ(calls, std::vector<std::string>{"first covered"});
    EXPECT_FLOAT_EQ(ui->fadeTransitionCG->alpha, 1);
    Run(1.2f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first covered", "second covered", "second uncovered"}));
    Run(0.6f);
    EXPECT_TRUE(fader().activeSelf());
    EXPECT_FLOAT_EQ(ui->fadeTransitionCG->alpha, 1);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(UIUtilityManagerTest, TheLoaderTimesOutInRealTimeWithItsMessageUnlessDoneFirst) {
    GameObject& loader = *ui->loaderScreenGO;
    int timedOut = 0;
    rt.time().timeScale = 0;
    ui->StartLoaderScreenLanguage(1, {"SAVED", "TERSIMPAN"}, [&] { ++timedOut; }, {"SAVING", "MENYIMPAN"});
    EXPECT_TRUE(loader.activeSelf());
    EXPECT_EQ(ui->loaderCaption->text(), "MENYIMPAN");
    Run(0.9f);
    EXPECT_TRUE(loader.activeSelf());
    Run(0.2f);
    EXPECT_FALSE(loader.activeSelf());
    EXPECT_EQ(timedOut, 1);
    EXPECT_EQ(line(), "TERSIMPAN");

    // Done before the time-out: neither message nor callback; a second start replaces the first's.
    ui->StartLoaderScreen(0.5f, "FIRST", [&] { ++timedOut; });
    EXPECT_EQ(ui->loaderCaption->text(), "MEMUAT...");
    // This start comes before the first one's 0.5 s is up, and the 0.7 s that follow pass that
    // moment without closing the loader. Adding 10 instead of 1 lets the final count tell which
    // callback ran.
    ui->StartLoaderScreen(1, "SECOND", [&] { timedOut += 10; });
    Run(0.7f);
    EXPECT_TRUE(loader.activeSelf());
    ui->DoneLoaderScreen();
    EXPECT_FALSE(loader.activeSelf());
    // Long enough to pass the second limit and to outlast TERSIMPAN, still on show from the
    // earlier time-out, but too short for a wrongly queued 2 s message to have come and gone.
    Run(3);
    EXPECT_EQ(timedOut, 1);
    EXPECT_EQ(line(), "");

    // With -1 the loader is still up after 15 s, so it is the caller who has to close it.
    ui->StartLoaderScreen(-1);
    Run(15, 0.5f);
    EXPECT_TRUE(loader.activeSelf());
    ui->DoneLoaderScreen();
    // Without any message strings the start is ignored and the loader stays off.
    ui->StartLoaderScreenLanguage(1, {});
    EXPECT_FALSE(loader.activeSelf());
}

TEST_F(UIUtilityManagerTest, TheBlockerWaitsForScaledTime) {
    GameObject& blocker = *ui->invisibleBlockerGO;
    rt.time().timeScale = 0;
    ui->InvisibleBlocker(0.2f);
    Run(1);
    EXPECT_TRUE(blocker.activeSelf());
    rt.time().timeScale = 1;
    Run(0.3f);
    EXPECT_FALSE(blocker.activeSelf());
}

TEST_F(UIUtilityManagerTest, LanguageTextsFollowTheLanguageWhileEnabled) {
    SaveLoadDataManager* save = SaveLoadDataManager::Instance();
    save->SetLanguage(Language::English, false);
    // Built inactive so that stringText is in place before the text is first enabled, which is
    // when it picks its string: the first for English, the second for Indonesian.
    auto make = [](const char* name) {
        GameObject* go = GameObject::Create(name, nullptr, false);
        auto* t = go->AddComponent<LanguageText>();
        t->stringText = {"PLAY", "MAIN"};
        go->SetActive(true);
        return t;
    };
    LanguageText* shown = make("shown");
    LanguageText* hidden = make("hidden");
    EXPECT_EQ(shown->text(), "PLAY");
    // A disabled text misses the change and keeps PLAY; enabling it again makes it read the
    // current language.
    hidden->gameObject().SetActive(false);
    save->SetLanguage(Language::Indonesia, false);
    EXPECT_EQ(shown->text(), "MAIN");
    EXPECT_EQ(hidden->text(), "PLAY");
    hidden->gameObject().SetActive(true);
    EXPECT_EQ(hidden->text(), "MAIN");

    // Without strings a text keeps what it shows.
    shown->stringText.clear();
    shown->SetText("KEPT");
    save->SetLanguage(Language::English, false);
    EXPECT_EQ(shown->text(), "KEPT");
}

}  // namespace
