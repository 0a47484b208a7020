/*
 * Exercises the object runtime from creation to teardown: lifecycle calls and their order,
 * handles, delayed destruction, transforms, scene changes, random draws, physics time and layers.
 * Most lifecycle tests attach a Probe, which appends each call it gets to a log shared through
 * g_calls, and then compare that log with the expected sequence. The fixture owns both the log and
 * the runtime, and time moves only when a test calls rt.Frame. Tests that look at one phase clear
 * the log first, so that calls from creation do not mix with it.
 */
#include "engine/scene/Runtime.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace kv;

namespace {

// Points at the running test's log. Probe writes through it without a null check, so a Probe needs
// the RuntimeTest fixture, whose SetUp fills it in.
std::vector<std::string>* g_calls = nullptr;

struct Probe : Component {
    std::string label = "probe";
    int order = 0;
    // Starts at -1, not 0, so that an Awake that never ran differs from one that saw the field's
    // default.
    int fieldAtAwake = -1;
    int field = 0;
    // Lower numbers go first: -100 runs before -50, and both before the default 0.
    int ExecutionOrder() const override { return order; }
    void Awake() override {
        fieldAtAwake = field;
        g_calls->push_back(label + ".Awake");
    }
    void OnEnable() override { g_calls->push_back(label + ".OnEnable"); }
    void Start() override { g_calls->push_back(label + ".Start"); }
    void Update() override { g_calls->push_back(label + ".Update"); }
    void OnDisable() override { g_calls->push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls->push_back(label + ".OnDestroy"); }
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    // Declared before rt and so destroyed after it: a Probe called while the runtime is torn down
    // still finds a living vector.
    std::vector<std::string> calls;
    Runtime rt{7};
};

TEST_F(RuntimeTest, CreationRunsOnFirstActivationWithFieldsSet) {
    // The last argument makes the object inactive, which holds Awake back and leaves time to set
    // fields on the component.
    GameObject* go = GameObject::Create("built", nullptr, false);
    auto* p = go->AddComponent<Probe>();
    p->field = 42;
    EXPECT_TRUE(calls.empty());
    go->SetActive(true);
    // An ASSERT, as the lines below index into the log and must not run on a shorter one.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], "probe.Awake");
    EXPECT_EQ(calls[1], "probe.OnEnable");
    EXPECT_EQ(p->fieldAtAwake, 42);
    rt.Frame(0.016f);
    // Start waits for the first frame and comes just before the first Update, within that same
    // frame.
    EXPECT_EQ(calls[2], "probe.Start");
    EXPECT_EQ(calls[3], "probe.Update");
}

TEST_F(RuntimeTest, ExecutionOrderDecidesAwakeStartAndUpdate) {
    GameObject* root = GameObject::Create("root", nullptr, false);
    // The components are made in the reverse of the order expected, and the lowest priority sits
    // on the root, so neither age nor depth in the tree could produce the right log by chance.
    auto* rest = root->AddComponent<Probe>();
    rest->label = "rest";
    auto* clock = GameObject::Create("clock", root)->AddComponent<Probe>();
    clock->label = "clock";
    clock->order = -50;
    auto* gm = GameObject::Create("gm", root)->AddComponent<Probe>();
    gm->label = "gm";
    gm->order = -100;
    root->SetActive(true);
    rt.Frame(0.016f);
    // Awake and OnEnable come as a pair for each component before the next one wakes, while Start
    // runs for all three before the first Update.
    std::vector<std::string> expect{"gm.Awake",   "gm.OnEnable",   "clock.Awake",  "clock.OnEnable",
                                    "rest.Awake", "rest.OnEnable", "gm.Start",     "clock.Start",
                                    "rest.Start", "gm.Update",     "clock.Update", "rest.Update"};
    EXPECT_EQ(calls, expect);
}

struct Quiet : Component {};
struct Mover : Component {
    int updates = 0;
    void Update() override { ++updates; }
};
// Declares nothing itself; the Update it inherits must still be found.
struct MoverByBase : Mover {};
struct Pauser : Component {
    bool paused = false;

private:
    // Private on purpose: the engine must find and make the call although outside code cannot name
    // this override.
    void OnApplicationPause(bool p) override { paused = p; }
};
struct Hearer : Component {
    void OnTriggerStay(Collider&) override {}
    void OnCollisionExit(const Collision&) override {}
};
struct Spawner : Component {
    Mover* made = nullptr;
    void Update() override {
        // Adds a component while the Update pass is running. The check on made keeps it to one.
        if (!made) made = gameObject().AddComponent<Mover>();
    }
};

// The engine makes the calls a type declares, through a base or out of reach too, and no others;
// a component made during a pass waits for the next one.
TEST_F(RuntimeTest, EngineMakesTheCallsATypeDeclares) {
    GameObject* go = GameObject::Create("thing");
    EXPECT_EQ(go->AddComponent<Quiet>()->calls(), 0u);
    auto* mover = go->AddComponent<MoverByBase>();
    auto* pauser = go->AddComponent<Pauser>();
    auto* hearer = go->AddComponent<Hearer>();
    EXPECT_EQ(mover->calls(), std::uint32_t{Calls::Update});
    EXPECT_EQ(pauser->calls(), std::uint32_t{Calls::ApplicationPause});
    EXPECT_EQ(hearer->calls(), Calls::TriggerStay | Calls::CollisionExit);
    // An object's mask is the union of its components' masks; Quiet adds nothing to it.
    EXPECT_EQ(go->calls(), Calls::Update | Calls::ApplicationPause | Calls::TriggerStay | Calls::CollisionExit);

    auto* spawner = GameObject::Create("spawner")->AddComponent<Spawner>();
    rt.Frame(0.02f);
    ASSERT_NE(spawner->made, nullptr);
    // The new Mover sat out the pass it was made in. After the second frame it has 1 update, while
    // the older one has 2.
    EXPECT_EQ(spawner->made->updates, 0);
    rt.Frame(0.02f);
    EXPECT_EQ(mover->updates, 2);
    EXPECT_EQ(spawner->made->updates, 1);
    rt.SetApplicationPaused(true);
    EXPECT_TRUE(pauser->paused);

    rt.DestroyImmediate(hearer);
    // Removing a component takes its bits out again, so the object's mask does not merely grow.
    EXPECT_EQ(go->calls(), Calls::Update | Calls::ApplicationPause);
}

TEST_F(RuntimeTest, RefTurnsFalseAtEndOfFrameAfterDestroy) {
    GameObject* go = GameObject::Create("doomed");
    auto* p = go->AddComponent<Probe>();
    Ref<GameObject> ref(go);
    Ref<Probe> pref(p);
    rt.Destroy(go);
    EXPECT_TRUE(ref);  // still there during the frame
    rt.Frame(0.016f);
    EXPECT_FALSE(ref);
    // A handle to a component goes null together with one to its object.
    EXPECT_FALSE(pref);
    EXPECT_EQ(pref.get(), nullptr);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "probe.OnDisable"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "probe.OnDestroy"), 1);
    // The slot is reused, the stale handle stays null.
    GameObject* other = GameObject::Create("other");
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<GameObject>(other));
}

TEST_F(RuntimeTest, DelayedDestroyFollowsScaledTime) {
    GameObject* go = GameObject::Create("later");
    Ref<GameObject> ref(go);
    rt.Destroy(go, 1.0f);
    rt.time().timeScale = 0;
    // Five unscaled seconds pass, well over the delay of 1, and must not count towards it.
    for (int i = 0; i < 100; ++i) rt.Frame(0.05f);
    EXPECT_TRUE(ref);
    rt.time().timeScale = 1;
    // 21 frames of 0.05 make 1.05 s, one frame more than needed, which leaves room for rounding.
    for (int i = 0; i < 21; ++i) rt.Frame(0.05f);
    EXPECT_FALSE(ref);
}

TEST_F(RuntimeTest, DeactivatingAParentDisablesChildrenAndReactivationDoesNotAwakeAgain) {
    GameObject* parent = GameObject::Create("parent");
    auto* p = GameObject::Create("child", parent)->AddComponent<Probe>();
    // Gets Awake, Start and the first Update out of the way, so that the log below holds only what
    // the switching causes.
    rt.Frame(0.016f);
    calls.clear();
    parent->SetActive(false);
    EXPECT_FALSE(p->gameObject().activeInHierarchy());
    rt.Frame(0.016f);
    // Comparing the whole log also proves that the frame run while inactive made no Update call.
    EXPECT_EQ(calls, std::vector<std::string>{"probe.OnDisable"});
    calls.clear();
    parent->SetActive(true);
    EXPECT_EQ(calls, std::vector<std::string>{"probe.OnEnable"});
}

TEST_F(RuntimeTest, ReparentingKeepsWorldPose) {
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({1, 2, 3});
    a->transform().SetRotation(math::Euler(0, 90, 0));
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({5, 0, 0});
    b->transform().SetParent(&a->transform());
    EXPECT_NEAR(b->transform().position().x, 5, 1e-5);
    EXPECT_NEAR(b->transform().position().z, 0, 1e-5);
    // Only a's position changes, by (-1, -2, -3); its rotation stays. b shifts by the same amount,
    // from (5, 0, 0) to (4, -2, -3).
    a->transform().SetPosition({0, 0, 0});
    // b turned with a: its local offset (-3 forward in a's frame)...
    EXPECT_NEAR(math::Distance(b->transform().position(), {4, -2, -3}), 0, 1e-4);
}

// Bodies and agents follow pose writes by a transform's stamp, cached canvases the shape of a
// tree by its version: each must move for what it stands for, and only for that.
TEST_F(RuntimeTest, TransformsCountPoseWritesAndChangesToTheTreeBelowThem) {
    GameObject* root = GameObject::Create("root");
    GameObject* kid = GameObject::Create("kid", &root->transform());
    GameObject* sister = GameObject::Create("sister", &root->transform());
    GameObject* other = GameObject::Create("other");
    const std::uint64_t kidStamp = kid->transform().changeStamp(), otherStamp = other->transform().changeStamp();
    root->transform().SetLocalPosition({1, 0, 0});
    EXPECT_NE(kid->transform().changeStamp(), kidStamp) << "the first write in a game counts too";
    EXPECT_EQ(other->transform().changeStamp(), otherStamp);

    // Lives outside the table because one case creates the component and a later one destroys it.
    Probe* probe = nullptr;
    struct Case {
        const char* name;
        std::function<void()> change;
        // Whether the tree version of root, and that of other, must change.
        bool rootMoves, otherMoves;
    };
    // The cases build on one another and must keep their order: the repeated sibling index is the
    // one just set, and the component removed is the one added first. The last case runs a frame
    // because Destroy takes effect only at the frame's end.
    for (const Case& c : {
             Case{"a component", [&] { probe = kid->AddComponent<Probe>(); }, true, false},
             Case{"a child below a child", [&] { GameObject::Create("grandchild", &kid->transform()); }, true, false},
             Case{"a new order", [&] { sister->transform().SetSiblingIndex(0); }, true, false},
             Case{"the same order", [&] { sister->transform().SetSiblingIndex(0); }, false, false},
             Case{"a pose",
                  [&] {
                      kid->transform().SetLocalPosition({0, 2, 0});
                  },
                  false, false},
             Case{"switching off", [&] { sister->SetActive(false); }, false, false},
             Case{"a component gone", [&] { rt.DestroyImmediate(probe); }, true, false},
             Case{"a move to another parent", [&] { kid->transform().SetParent(&other->transform()); }, true, true},
             Case{"a child gone", [&] { rt.Destroy(sister), rt.Frame(0.016f); }, true, false},
         }) {
        SCOPED_TRACE(c.name);
        // Read afresh for each case, so a change made by an earlier one cannot count for this one.
        const std::uint64_t r = root->transform().treeVersion(), o = other->transform().treeVersion();
        c.change();
        EXPECT_EQ(root->transform().treeVersion() != r, c.rootMoves);
        EXPECT_EQ(other->transform().treeVersion() != o, c.otherMoves);
    }
}

// An animator's pass writes bones below one another in any order: what hangs from them ends where
// plain writes would put it, is stamped and goes on the moved list once, and a pose read between
// two writes of the pass does not hide the second.
TEST_F(RuntimeTest, APassOfWritesMovesWhatLiesBelowOnceAndWhereSingleWritesWould) {
    struct Arm {
        Transform *hip, *spine, *hand, *held, *other;
    };
    const auto build = [](const char* name) {
        Arm a{};
        a.hip = &GameObject::Create(name)->transform();
        a.spine = &GameObject::Create("spine", a.hip)->transform();
        a.hand = &GameObject::Create("hand", a.spine)->transform();
        a.held = &GameObject::Create("held", a.hand)->transform();
        a.other = &GameObject::Create("other", a.hip)->transform();
        // Gives each joint an offset, so that turning one above it really moves held. The
        // transform other gets none and moves only with the hip.
        for (Transform* t : {a.spine, a.hand, a.held}) t->SetLocalPosition({0, 0.5f, 0.1f});
        return a;
    };
    Arm plain = build("plain"), pass = build("pass");
    // The last check looks for held on the moved list, so it is watched before the first write.
    pass.held->AddWatch();
    // Writes the hand before the spine and the hip above it, so each later write moves again what
    // an earlier one had moved. The setters are passed in, so both arms get the same steps.
    const auto pose = [](Arm& a, auto&& setRotation, auto&& setPosition, auto&& between) {
        setRotation(*a.hand, math::Euler(0, 0, 30));
        between(a);
        setRotation(*a.spine, math::Euler(20, 0, 0));
        setPosition(*a.hip, Vector3{1, 0, 2});
    };
    std::vector<Transform*> moved;
    // The second round goes on from the pose the first one left. Both arms add the same changes,
    // so they stay comparable.
    for (bool readBetween : {false, true}) {
        SCOPED_TRACE(readBetween ? "a read between" : "writes only");
        for (Arm* a : {&plain, &pass}) (void)a->held->position();
        // Drains what building and earlier writes put on the list, so that the count at the end
        // covers this round alone.
        rt.TakeMovedTransforms(moved);
        const std::uint64_t held = pass.held->changeStamp(), other = pass.other->changeStamp();
        const auto between = [&](Arm& a) {
            if (readBetween) (void)a.held->position();
        };
        pose(
            plain, [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q * t.localRotation()); },
            [](Transform& t, const Vector3& p) { t.SetLocalPosition(t.localPosition() + p); }, between);
        // Stays alive to the end of the round, so the checks below need the results to be visible
        // while the pass object still exists.
        Transform::Writes writes(rt);
        pose(
            pass, [&](Transform& t, const Quaternion& q) { writes.SetLocalRotation(t, q * t.localRotation()); },
            [&](Transform& t, const Vector3& p) { writes.SetLocalPosition(t, t.localPosition() + p); }, between);
        EXPECT_LT(math::Distance(pass.held->position(), plain.held->position()), 1e-5f);
        // Unbent, held lies 1.5 up and 0.3 forward of the hip, about 1.53 away. This rules out two
        // arms that agree only because both collapsed.
        EXPECT_GT(math::Distance(pass.held->position(), plain.hip->position()), 0.5f);
        EXPECT_NE(pass.held->changeStamp(), held);
        EXPECT_NE(pass.other->changeStamp(), other);  // moved with the hip
        rt.TakeMovedTransforms(moved);
        EXPECT_EQ(std::count(moved.begin(), moved.end(), pass.held), 1);
    }
}

TEST_F(RuntimeTest, SceneChangeKeepsPersistentObjectsAndAsyncLoadWaitsForActivation) {
    GameObject* holder = GameObject::Create("holder");
    rt.DontDestroyOnLoad(holder);
    GameObject* menuThing = GameObject::Create("menuThing");
    Ref<GameObject> holderRef(holder), menuRef(menuThing);
    int built = 0;
    rt.RegisterScene("cafe", [&](Runtime&) {
        ++built;
        GameObject::Create("gm")->AddComponent<Probe>()->label = "gm";
    });
    auto op = rt.LoadSceneAsync("cafe");
    ASSERT_TRUE(op);
    // Set before the first frame, so the load has no chance to switch scenes on its own.
    op->allowSceneActivation = false;
    rt.Frame(0.016f);
    rt.Frame(0.016f);
    // Still one after two frames: a load that waits does not build its scene again.
    EXPECT_EQ(built, 1);
    // Progress rests at 0.9 while the scene is built but not yet allowed to take over.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_TRUE(menuRef);
    EXPECT_TRUE(calls.empty());  // built inactive
    op->allowSceneActivation = true;
    rt.Frame(0.016f);
    EXPECT_TRUE(op->isDone);
    // Activation is what ends the old scene; holder outlives it because it was made persistent.
    EXPECT_FALSE(menuRef);
    EXPECT_TRUE(holderRef);
    EXPECT_EQ(rt.sceneName(rt.activeScene()), "cafe");
    EXPECT_EQ(calls.front(), "gm.Awake");
}

TEST_F(RuntimeTest, SameSeedGivesSameDraws) {
    Random a(99), b(99);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    Random r(5);
    for (int i = 0; i < 1000; ++i) {
        int v = r.Range(1, 100);
        EXPECT_GE(v, 1);
        // The integer range leaves out its upper bound, while the float range may return it.
        EXPECT_LT(v, 100);
        float f = r.Range(0.0f, 1.0f);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
}

// Tears its own object down from its last calls, as a careless OnDisable or OnDestroy might.
struct SelfDestroyer : Component {
    // When true, the object is torn down from OnDisable as well as from OnDestroy; when false,
    // from OnDestroy alone.
    bool inDisable = true;
    void OnDisable() override {
        if (inDisable) runtime().DestroyImmediate(&gameObject());
    }
    void OnDestroy() override {
        // Climbs to the root, so the call hits a tree whose destruction is already under way.
        GameObject* top = &gameObject();
        while (top->parentObject()) top = top->parentObject();
        runtime().DestroyImmediate(top);
    }
};

TEST_F(RuntimeTest, DestroyingAgainFromTheLastCallsDestroysOnce) {
    for (bool inDisable : {true, false}) {
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", &parent->transform());
        child->AddComponent<SelfDestroyer>()->inDisable = inDisable;
        child->AddComponent<Probe>()->label = "child";
        calls.clear();
        Destroy(parent);
        rt.Frame(0.016f);
        // Zero also shows that the parent went with the child and that nothing is left over from
        // the round before.
        EXPECT_EQ(rt.objectCount(), 0);
        // With inDisable set, three requests reach this child: the Destroy of its parent and one
        // from each of the two last calls. Its other component must still hear of it once.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "child.OnDestroy"), 1);
    }
}

// A manager made persistent while its scene is built wakes with that scene, in execution order.
TEST_F(RuntimeTest, ObjectMadePersistentWhileBuildingWakesWithTheScene) {
    rt.RegisterScene("menu", [&](Runtime& r) {
        GameObject* keeper = GameObject::Create("keeper");
        keeper->AddComponent<Probe>()->label = "keeper";
        r.DontDestroyOnLoad(keeper);
        auto* gm = GameObject::Create("gm")->AddComponent<Probe>();
        gm->label = "gm";
        // Made after keeper but with a lower order, so it must wake first although keeper has left
        // the scene being built.
        gm->order = -100;
    });
    rt.RegisterScene("cafe", [](Runtime&) {});
    rt.LoadScene("menu");
    rt.Frame(0.016f);
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "gm.Awake");
    // Index 1 is gm's OnEnable, so the second object's Awake comes at index 2.
    EXPECT_EQ(calls[2], "keeper.Awake");
    GameObject* keeper = rt.Find("keeper");
    ASSERT_TRUE(keeper);
    EXPECT_TRUE(keeper->GetComponent<Probe>()->started());
    rt.LoadScene("cafe");
    // The cafe scene builds nothing, so finding the same pointer means the object itself was kept.
    EXPECT_EQ(rt.Find("keeper"), keeper);
}

// Slow frames still get every physics step their scaled time holds, up to the longest frame.
TEST_F(RuntimeTest, PhysicsStepsKeepUpWithScaledTimeOnSlowFrames) {
    // Four frames of 0.25 s make one second. Physics time may trail it by less than a step but
    // must not fall further behind with each slow frame.
    for (int i = 0; i < 4; ++i) rt.Frame(0.25f);
    EXPECT_NEAR(rt.time().fixedTime, rt.time().time, rt.time().fixedDeltaTime);
    rt.Frame(5.0f);  // a stall counts as the longest frame only
    // The 1 comes from the four frames above, so this also needs 0.25 s to pass without being cut.
    EXPECT_NEAR(rt.time().time, 1 + rt.time().maximumDeltaTime, 1e-5);
    EXPECT_NEAR(rt.time().fixedTime, rt.time().time, rt.time().fixedDeltaTime);
}

// A layer looked up by a name that is not defined is -1: it masks nothing and moves no object.
TEST_F(RuntimeTest, LayerOutsideTheRangeMasksNothingAndIsRefused) {
    int errors = 0;
    rt.SetLogSink([&](LogLevel l, std::string_view) { errors += l == LogLevel::Error; });
    const int missing = rt.layers().NameToLayer("NoSuchLayer");
    ASSERT_EQ(missing, -1);
    // 32 is the first number past the valid 0 to 31. Shifting a 32-bit value by it, or by a
    // negative count, is undefined in C++, so such layers need a case of their own.
    for (int l : {missing, 32, 40}) EXPECT_EQ(LayerMask::Of(l), LayerMask());
    EXPECT_EQ(LayerMask::Of(31).bits, 0x80000000u);
    GameObject* g = GameObject::Create("g");
    g->SetLayer(7);
    // Refused with one logged error, and the object keeps layer 7.
    g->SetLayer(missing);
    EXPECT_EQ(g->layer(), 7);
    EXPECT_EQ(errors, 1);
}

}  // namespace
