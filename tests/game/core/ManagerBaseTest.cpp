/*
 * Tests the bases that managers and lists are built on: a persistent singleton made on first
 * request, a per-scene instance, and a pool of copied components. Small local types stand in for
 * real managers, and each test gets a fresh runtime, so no instance carries over. Destruction is
 * checked after a frame has run.
 */
#include "game/core/PooledMono.hpp"
#include "game/core/Singleton.hpp"

#include <gtest/gtest.h>

using namespace kv;
using namespace kav;

namespace {

// `kTypeName` supplies both the object's name, "Music (Singleton)", and the template path
// "Managers/Music". The counter shows how often `OnCreated` ran.
struct Music final : Singleton<Music> {
    static constexpr std::string_view kTypeName = "Music";
    int created = 0;
    void OnCreated() override { ++created; }
};

struct Shop final : SceneInstance<Shop> {};

struct Card final : Component {};

class ManagerBaseTest : public ::testing::Test {
protected:
    Runtime rt{3};
};

TEST_F(ManagerBaseTest, InstanceMakesOneManagerUnderTheHolder) {
    Music* m = Music::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().name(), "Music (Singleton)");
    EXPECT_EQ(Music::Instance(), m);
    ASSERT_TRUE(DontDestroy::HasInstance());
    // The manager hangs under the holder, which is itself a root object in the persistent scene.
    EXPECT_EQ(m->transform().parent(), &DontDestroy::Instance()->transform());
    EXPECT_EQ(m->gameObject().scene(), rt.persistentScene());
    EXPECT_EQ(m->created, 1);
    EXPECT_EQ(DontDestroy::Instance()->transform().parent(), nullptr);
}

TEST_F(ManagerBaseTest, InstanceCopiesTheTemplateWhenThereIsOne) {
    rt.resources().AddTemplate("Managers/Music", MakeTemplate("MusicFromTemplate", [] {
                                   GameObject* go = GameObject::Create("MusicFromTemplate", nullptr, false);
                                   go->AddComponent<Music>();
                                   return go;
                               }));
    Music* m = Music::Instance();
    ASSERT_NE(m, nullptr);
    // A copy made from a template keeps the template's name and gets no "(Singleton)" suffix.
    EXPECT_EQ(m->gameObject().name(), "MusicFromTemplate");
    EXPECT_EQ(m->transform().parent(), &DontDestroy::Instance()->transform());
}

TEST_F(ManagerBaseTest, ASecondCopyDestroysItselfAndNoneIsMadeAfterShutdown) {
    Music* first = Music::Instance();
    GameObject* dup = GameObject::Create("dup");
    Music* second = dup->AddComponent<Music>();
    // A duplicate does not get `OnCreated`, so setup placed there runs for the real instance
    // alone.
    EXPECT_EQ(second->created, 0);
    EXPECT_EQ(Music::Instance(), first);
    rt.Frame(0.016f);
    EXPECT_EQ(rt.Find("dup"), nullptr);

    Destroy(&first->gameObject());
    rt.Frame(0.016f);
    EXPECT_FALSE(Music::HasInstance());
    // Once the instance has been destroyed, asking again returns null and builds nothing, so
    // callers must be ready for null.
    EXPECT_EQ(Music::Instance(), nullptr);
    EXPECT_EQ(rt.Find("DontDestroy (Singleton)/Music (Singleton)"), nullptr);
}

TEST_F(ManagerBaseTest, SceneInstanceIsTheLastMadeAndClearsOnAnyDestruction) {
    Shop* a = GameObject::Create("a")->AddComponent<Shop>();
    Shop* b = GameObject::Create("b")->AddComponent<Shop>();
    EXPECT_EQ(Shop::Instance(), b);
    // The older shop is destroyed, not the current one, and the instance is cleared all the same.
    Destroy(&a->gameObject());
    rt.Frame(0.016f);
    EXPECT_FALSE(Shop::HasInstance());
}

TEST_F(ManagerBaseTest, PoolReusesCopiesAndSwitchesOffTheSurplus) {
    auto card = MakeTemplate("Card", [] {
        GameObject* go = GameObject::Create("Card", nullptr, false);
        go->AddComponent<Card>();
        return go;
    });
    GameObject* parent = GameObject::Create("list");
    PooledMono<Card> pool;
    int calls = 0;
    pool.InitializePooledMono(3, card, &parent->transform(), [&](int, Card&) { ++calls; });
    Card* kept = pool.GetMono(0);
    pool.InitializePooledMono(5, card, &parent->transform(), [&](int, Card&) { ++calls; });
    // The callback runs for reused copies too: 3 in the first call and 5 in the second make 8.
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(pool.GetMono(0), kept);
    EXPECT_EQ(pool.GetMono(-1), nullptr);
    EXPECT_EQ(pool.GetMono(5), nullptr);

    std::vector<int> surplus;
    // The setup callback may be empty. The other receives the index of each copy beyond the wanted
    // two.
    pool.InitializePooledMono(2, card, &parent->transform(), {}, [&](int i, Card&) { surplus.push_back(i); });
    EXPECT_EQ(surplus, (std::vector<int>{2, 3, 4}));
    pool.InitializePooledMono(2, card, &parent->transform());
    // With no surplus callback the pool switches the extra copies off. They stay in the pool and
    // can still be fetched by index.
    EXPECT_FALSE(pool.GetMono(4)->gameObject().activeSelf());
    EXPECT_TRUE(pool.GetMono(1)->gameObject().activeSelf());
}

}  // namespace
