#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/story/chapter1/PintuKaveloMusangScript.hpp"

#include <gtest/gtest.h>

namespace kav::test {

// The door shows the stage its health is in, by thirds of its punches, and breaks on the last.
TEST(RivalDoor, EachPunchShowsTheStageOfItsThird) {
    kv::Runtime rt;
    kv::GameObject* go = kv::GameObject::Create("RivalDoor");
    auto* door = go->AddComponent<PintuKaveloMusangScript>();
    for (int i = 0; i < 4; ++i) door->doors[std::size_t(i)] = kv::GameObject::Create("Door" + std::to_string(i), go);
    door->hitToBreak = 6;
    door->Initialize();
    auto shown = [&] {
        for (int i = 0; i < 4; ++i)
            if (door->doors[std::size_t(i)]->activeSelf()) return i;
        return -1;
    };
    EXPECT_EQ(shown(), 3);
    // Punch by punch: 5 is above 4 (two thirds); 4 and 3 above 2; 2 and 1 above 0; then broken.
    const int stageAfter[] = {3, 2, 2, 1, 1, 0};
    for (int punch = 0; punch < 6; ++punch) {
        door->HitDoor(1);
        EXPECT_EQ(shown(), stageAfter[punch]) << "after punch " << punch + 1;
    }
    EXPECT_LE(door->CurrHealth(), 0);
}

}  // namespace kav::test
