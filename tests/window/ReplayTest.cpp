// The same seed and the same input give the same game: twice, and with and without drawing.
#include "Playtest.hpp"
#include "content/Content.hpp"
#include "engine/scene/Runtime.hpp"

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

std::uint64_t PlayStreet(bool draw) {
    Playtest::Options o;
    o.seed = 4242;
    o.draw = draw;
    o.width = 320;
    o.height = 180;
    o.dataDir = std::filesystem::temp_directory_path() / ("kv-replay-" + std::to_string(draw));
    std::filesystem::create_directories(o.dataDir);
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
    std::uint64_t h = StateHash(t.runtime());
    std::filesystem::remove_all(o.dataDir);
    return h;
}

TEST(Replay, SameSeedAndInputGiveTheSameGameWithAndWithoutDrawing) {
    std::uint64_t drawn = PlayStreet(true);
    EXPECT_EQ(drawn, PlayStreet(true));
    EXPECT_EQ(drawn, PlayStreet(false));
}

}  // namespace
}  // namespace kv::playtest
