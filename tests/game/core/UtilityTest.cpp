/*
 * Tests small scene helpers: changing scenes, layer checks, timed switch-off, platform switching,
 * opening links and passing on contacts. The fixture's runtime knows two scenes, each building a
 * single named object, and its log sink gathers messages into a list that tests compare or expect
 * to be empty. A typical test creates an object with the component in question, runs a few 0.02 s
 * frames and reads the outcome from callbacks, active states or the active scene.
 */
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/platform/Application.hpp"
#include "game/core/AutomaticallyDeactivateObject.hpp"
#include "game/core/CheckLayerInLayerMask.hpp"
#include "game/core/ContactRelays.hpp"
#include "game/core/OpenUrlScript.hpp"
#include "game/core/PlatformObjectActivator.hpp"
#include "game/core/SceneChanger.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kv;
using namespace kav;

namespace {

class UtilityTest : public ::testing::Test {
protected:
    UtilityTest() {
        // Any level but Info is kept, so an error also fails a test that expects the list to be
        // empty.
        rt.SetLogSink([this](LogLevel level, std::string_view m) {
            if (level != LogLevel::Info) warnings.emplace_back(m);
        });
        rt.RegisterScene("cafe", [](Runtime&) { GameObject::Create("GameManager"); });
        rt.RegisterScene("menu", [](Runtime&) { GameObject::Create("Menu"); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(0.02f);
    }

    Runtime rt{7};
    std::vector<std::string> warnings;
};

TEST_F(UtilityTest, SceneChangerLoadsItsSceneOnceAndReportsProgress) {
    auto* changer = GameObject::Create("Changer")->AddComponent<SceneChanger>();
    changer->sceneName = "cafe";
    int started = 0, activated = 0;
    std::vector<float> progress;
    bool gameManagerAwake = false;
    changer->onStartChangingScene.Add([&] { ++started; });
    changer->onAsyncProgress.Add([&](float p) { progress.push_back(p); });

    // An empty name means the component's own sceneName, here cafe. The second call arrives while
    // that load is under way: it only leaves a warning, so cafe and not menu is active in the end.
    changer->ChangeScene("", [&] {
        ++activated;
        gameManagerAwake = rt.Find("GameManager") != nullptr;
    });
    changer->ChangeScene("menu");
    EXPECT_EQ(warnings, std::vector<std::string>{"There's already a scene load async"});
    EXPECT_EQ(started, 1) << "the refused change raises nothing";

    // The load destroys the changer, so the raw pointer must not be used after these frames; the
    // Ref turns false when its object goes.
    Ref<SceneChanger> ref(changer);
    Frames(3);
    EXPECT_EQ(rt.sceneName(rt.activeScene()), "cafe");
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(gameManagerAwake) << "the callback sees the new scene awake";
    EXPECT_FALSE(ref) << "the changer went with the old scene";
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1);
    EXPECT_LT(progress.front(), 0.9f);

    // The callback was for one load only.
    rt.LoadScene("menu");
    EXPECT_EQ(activated, 1);
}

// DontDestroyOnLoad carries the changer through the load, so the same component can be asked
// again. isLoading has to fall back to false by itself, or the second change would be refused with
// a warning and cafe would stay active.
TEST_F(UtilityTest, ASurvivingSceneChangerTakesAnotherLoadOnceTheFirstEnds) {
    GameObject* holder = GameObject::Create("Holder");
    rt.DontDestroyOnLoad(holder);
    auto* changer = holder->AddComponent<SceneChanger>();
    changer->ChangeScene("cafe");
    EXPECT_TRUE(changer->isLoading());
    Frames(3);
    EXPECT_FALSE(changer->isLoading());
    changer->ChangeScene("menu");
    Frames(3);
    EXPECT_EQ(rt.sceneName(rt.activeScene()), "menu");
    EXPECT_TRUE(warnings.empty());
}

// 41 is 32 + 9 and so tests bit 9, while -1 wraps round to bit 31; the mask holds both. An unknown
// name therefore matches this mask, but not the one made of layer 9 alone.
TEST_F(UtilityTest, LayerTestsTakeTheLayerModulo32) {
    rt.layers().Define(9, "Pickables");
    const LayerMask mask = LayerMask::Of(9) | LayerMask::Of(31);
    EXPECT_TRUE(CheckLayerInLayerMask::CheckLayer(mask, 9));
    EXPECT_TRUE(CheckLayerInLayerMask::CheckLayer(mask, 41));
    EXPECT_FALSE(CheckLayerInLayerMask::CheckLayer(mask, 8));
    EXPECT_TRUE(CheckLayerInLayerMask::CheckLayer(mask, -1));
    EXPECT_TRUE(CheckLayerInLayerMask::CheckLayerName(mask, "Pickables"));
    EXPECT_TRUE(CheckLayerInLayerMask::CheckLayerName(mask, "NoSuchLayer")) << "an unknown name is bit 31";
    EXPECT_FALSE(CheckLayerInLayerMask::CheckLayerName(LayerMask::Of(9), "NoSuchLayer"));
}

// Twenty frames make 0.4 s, short of the 0.5 s delay, and six more make 0.52 s. The second round
// would fail if the delay were still counted from the first enable instead of starting anew.
TEST_F(UtilityTest, AnObjectSwitchesItselfOffAfterEachEnable) {
    GameObject* notice = GameObject::Create("Notice", nullptr, false);
    notice->AddComponent<AutomaticallyDeactivateObject>()->deactivateDelay = 0.5f;
    for (int round = 0; round < 2; ++round) {
        notice->SetActive(true);
        Frames(20);
        EXPECT_TRUE(notice->activeSelf());
        Frames(6);
        EXPECT_FALSE(notice->activeSelf()) << "round " << round;
    }
    notice->SetActive(true);
    rt.time().timeScale = 0;
    Frames(60);
    EXPECT_TRUE(notice->activeSelf()) << "scaled time stands still";
}

TEST_F(UtilityTest, PlatformObjectsFollowTheKindOfScreen) {
    for (bool touch : {false, true}) {
        rt.Service<Input>().SetTouchMode(touch);
        // Both objects start in the wrong state for the mode, so an activator that did nothing
        // would fail the test. The null among the mobile objects has to be passed over.
        GameObject* stick = GameObject::Create("Stick", nullptr, !touch);
        GameObject* keys = GameObject::Create("KeyHints", nullptr, touch);
        auto* act = GameObject::Create("Switch")->AddComponent<PlatformObjectActivator>();
        act->activeOnMobile = {stick, nullptr};
        act->activeOnPC = {keys};
        Frames(1);
        EXPECT_EQ(stick->activeSelf(), touch);
        EXPECT_EQ(keys->activeSelf(), !touch);
    }
}

TEST_F(UtilityTest, ALinkGoesToTheBrowserAsSet) {
    std::vector<std::string> opened;
    // The opener takes the browser's place, so the test opens nothing and can compare the address
    // it was handed, which must arrive unchanged.
    rt.Service<Application>().SetLinkOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    auto* link = GameObject::Create("Link")->AddComponent<OpenUrlScript>();
    link->link = "https://example.org/kavelori";
    link->OpenUrl();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/kavelori"});
}

TEST_F(UtilityTest, RelaysPassTheirContactOnWithTheOtherSide) {
    GameObject* pit = GameObject::Create("Pit");
    pit->AddComponent<BoxCollider>()->isTrigger = true;
    std::vector<std::string> heard;
    pit->AddComponent<OnTriggerEnterEvent>()->event.Add(
        [&](Collider& c) { heard.push_back("in " + c.gameObject().name()); });
    pit->AddComponent<OnTriggerExitEvent>()->event.Add(
        [&](Collider& c) { heard.push_back("out " + c.gameObject().name()); });
    // The crate starts 5 units away so that its entry is a change and not the initial state. Its
    // body is kinematic, so only SetPosition moves it, and the two frames after each move give
    // physics time to report the contact.
    GameObject* crate = GameObject::Create("Crate");
    crate->transform().SetPosition({5, 0, 0});
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>()->isKinematic = true;
    Frames(2);
    crate->transform().SetPosition({0, 0, 0});
    Frames(2);
    crate->transform().SetPosition({5, 0, 0});
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"in Crate", "out Crate"}));

    // On flat panels, a lasting touch is told each step.
    GameObject* socket = GameObject::Create("Socket", nullptr, false);
    socket->transform().SetPosition({0.5f, 0, 0});
    socket->AddComponent<CircleCollider2D>();
    GameObject* plug = GameObject::Create("Plug");
    plug->AddComponent<CircleCollider2D>();
    int touching = 0;
    plug->AddComponent<OnCollisionStay2DEvent>()->event.Add([&](const Collision2D& c) {
        // The relay sits on the plug, so the collision it passes on has to name the socket.
        EXPECT_EQ(&c.gameObject(), socket);
        ++touching;
    });
    socket->SetActive(true);
    Frames(4);
    EXPECT_EQ(touching, 3) << "every step after the first";
}

}  // namespace
