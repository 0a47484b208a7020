// The same seed and the same input give the same game: twice, and with and without drawing.
#include "Customers.hpp"
#include "Hands.hpp"
#include "Menus.hpp"
#include "Playtest.hpp"
#include "Saves.hpp"
#include "TestSaveFolder.hpp"
#include "content/Content.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace kv::playtest {
namespace {

std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Every object's name and pose, in tree order, and where the random stream stands.
std::uint64_t StateHash(Runtime& rt) {
    std::uint64_t h = 14695981039346656037ull;
    std::vector<GameObject*> stack = rt.AllRootObjects();
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        h = Mix(h, g->name().data(), g->name().size());
        Vector3 p = g->transform().position();
        Quaternion q = g->transform().rotation();
        h = Mix(h, &p, sizeof p);
        h = Mix(h, &q, sizeof q);
        for (Transform* c : g->transform().children()) stack.push_back(&c->gameObject());
    }
    Random next = rt.random();
    std::uint64_t r = next.NextU64();
    return Mix(h, &r, sizeof r);
}

// A small picture when drawn, in a data folder of the run's own.
Playtest::Options Options(bool draw, const std::filesystem::path& dataDir) {
    Playtest::Options o;
    o.seed = 4242;
    o.draw = draw;
    o.width = 320;
    o.height = 180;
    o.dataDir = dataDir;
    std::filesystem::create_directories(o.dataDir);
    return o;
}

std::uint64_t PlayStreet(bool draw) {
    const TestSaveFolder folder;
    const Playtest::Options o = Options(draw, folder);
    Playtest t(o);
    EXPECT_TRUE(kav::content::RegisterContent(t.runtime()));
    t.runtime().LoadScene("street");
    t.Play(0.5f);
    t.player().Press(Key::W);
    for (int i = 0; i < 20; ++i) t.player().MoveMouse({7, -2});
    t.Play(1.0f);
    t.player().Tap(Key::Space);
    t.Play(0.8f);
    t.player().Release(Key::W);
    t.player().Press(Key::A);
    t.Play(0.6f);
    t.player().Release(Key::A);
    t.Play(0.5f);
    return StateHash(t.runtime());
}

// A returning player's cafe of two seats: the player throws the item in his hand and a customer
// walks in from the street and sits, so people, their paths and loose items all play their part.
std::uint64_t PlayCafe(bool draw) {
    const TestSaveFolder folder;
    const Playtest::Options o = Options(draw, folder);
    std::uint64_t h = 0;
    {
        Playtest t(o);
        Runtime& rt = t.runtime();
        EXPECT_TRUE(kav::content::RegisterContent(rt));
        WritePreparedSave(rt, {.seats = 2, .items = 12, .hotbar = {"Mouse"}});
        auto* manager = kav::SaveLoadDataManager::Instance();
        try {
            OpenMainMenu(t);
            t.Step("the save is ready", 2, [&] { return manager->Done(); });
            CloseSaveNotice(t);
            PlayFromMenu(t, manager->GetLanguage() == kav::Language::English ? "Play" : "Main");
            WaitForTheCafeToLoad(t);
            SwitchSlot(t, "take the mouse in hand", 0);
            Throw(t, "throw it");
            WaitForSeatedCustomer(t, "a customer sits at a seat", 75);
            t.Play(1.0f);
        } catch (const Playtest::Failed& f) {
            ADD_FAILURE() << f.step << ": " << f.reason;
            return 0;
        }
        const float money = kav::GameManager::Instance()->Money();
        h = Mix(StateHash(rt), &money, sizeof money);
    }
    return h;
}

TEST(Replay, SameSeedAndInputGiveTheSameGameWithAndWithoutDrawing) {
    std::uint64_t drawn = PlayStreet(true);
    EXPECT_EQ(drawn, PlayStreet(true));
    EXPECT_EQ(drawn, PlayStreet(false));
}

TEST(Replay, TheCafeWithACustomerAndAThrownItemReplaysWithAndWithoutDrawing) {
    std::uint64_t drawn = PlayCafe(true);
    EXPECT_EQ(drawn, PlayCafe(true));
    EXPECT_EQ(drawn, PlayCafe(false));
}

}  // namespace
}  // namespace kv::playtest
