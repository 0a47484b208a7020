/*
 * Drops loose parts onto and around tables and checks which ones each seat takes for its own. The
 * fixture builds a street with a ground slab, the managers and one table, whose script is kept in
 * seat. A test adds parts with Part and further tables with Table, then steps the world with
 * Frames, since a seat's lists are read only after physics has run. The first test follows one
 * seat from empty to made and back; the second sets tables close together and checks that they do
 * not take each other's parts.
 */
#include "TestSaveFolder.hpp"
#include "content/cafe/CafeScene.hpp"
#include "content/data/ContentData.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/kit/Solids.hpp"
#include "content/seats/SeatRig.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>

using namespace kav;
using kv::GameObject;
using kv::Vector3;

namespace {

// A table made a seat by the rig, with parts that physics puts into and takes out of its volume.
class SeatRigTest : public ::testing::Test {
protected:
    // A failed load of the content data ends the set-up with a fatal failure, and the test body is
    // then not run.
    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder);
        content::DefineLayers(rt);
        std::vector<content::DataProblem> problems;
        ASSERT_TRUE(content::LoadContentData(KV_SOURCE_DATA_DIR, data, problems));
        // Created inactive, so the floor and the managers under it get all their fields before
        // SetActive(true) below wakes them together.
        root = GameObject::Create("Street", nullptr, false);
        auto* floor = GameObject::Create("Floor", root)->AddComponent<content::Solids>();
        floor->kind = content::SolidKind::Ground;
        // Each box is a centre and a size: a centre at -0.05 with a height of 0.1 puts the
        // ground's surface at exactly y = 0.
        floor->boxes = {{{0, -0.05f, 0}, {10, 0.1f, 10}}};
        GameObject* managers = GameObject::Create("Managers", root);
        gm = managers->AddComponent<GameManager>();
        content::CafeScene scene{data, root, managers, nullptr, nullptr, gm};
        content::AddSeatSystems(scene);
        // The search must include inactive objects, because the street is not switched on yet.
        auto* billing = managers->GetComponentInChildren<BillingManager>(true);
        billing->BillingSpawnParent = &GameObject::Create("Window", root)->transform();
        billing->BillingSpawnParentTablet = &GameObject::Create("Tablet", root)->transform();

        root->SetActive(true);
        // Added after the street is active, so this table goes live inside Table(), with its
        // managers already running.
        table = Table(0, false);
        seat = table->GetComponentInChildren<ComputerSetScript>();
    }

    // A table 1.2 m wide with its top at 0.75 m, centred at x.
    GameObject* Table(float x, bool console) {
        // Inactive until every component is on it; the tag, layer, shape and console flag are all
        // set before SetActive(true).
        GameObject* go = GameObject::Create("Table", root, false);
        go->SetTag("Table");
        go->SetLayer(content::layer::Pickables);
        go->transform().SetPosition({x, 0, 0});
        auto* solids = go->AddComponent<content::Solids>();
        // The top spans y 0.69 to 0.75 and the body 0 to 0.7, so the two overlap by a centimetre.
        // The body is 5 cm narrower than the top at each end.
        solids->boxes = {{{0, 0.72f, 0}, {1.2f, 0.06f, 0.6f}}, {{0, 0.35f, 0}, {1.1f, 0.7f, 0.5f}}};
        go->AddComponent<PickablesScript>();
        if (console)
            go->AddComponent<EntityEnumFlag>()->_entityEnum2 = static_cast<std::int32_t>(EntityEnum2::ConsolePart);
        content::AddComputerSet(go, console);
        go->SetActive(true);
        return go;
    }

    // Makes a loose body of 3 kg that falls from the given centre. Callers place it a few
    // centimetres above its support, so it needs some frames to come to rest.
    GameObject* Part(std::string_view tag, Vector3 at, Vector3 size = {0.3f, 0.3f, 0.3f}) {
        GameObject* go = GameObject::Create(std::string(tag), nullptr, false);
        go->SetTag(std::string(tag));
        go->SetLayer(content::layer::Pickables);
        go->transform().SetPosition(at);
        go->AddComponent<kv::BoxCollider>()->size = size;
        go->AddComponent<kv::Rigidbody>()->mass = 3;
        go->AddComponent<PickablesScript>();
        go->SetActive(true);
        return go;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(1.0f / 60);
    }

    // Declared before the runtime, so it is destroyed after it and outlives the save service that
    // was given it.
    TestSaveFolder folder;
    kv::Runtime rt{3};
    content::ContentData data;
    GameObject* root = nullptr;
    GameManager* gm = nullptr;
    GameObject* table = nullptr;
    ComputerSetScript* seat = nullptr;
};

TEST_F(SeatRigTest, PartsSetDownAtTheTableMakeASeatAndALiftedOneLeavesIt) {
    ASSERT_NE(seat, nullptr);
    EXPECT_TRUE(seat->canvas->activeSelf());
    EXPECT_FALSE(seat->isConsoleSet);
    // The bottom starts at 0.3 - 0.25 = 0.05 m, a short drop to the floor in front of the table.
    GameObject* chair = Part(ComputerSetScript::kChairTag, {0, 0.3f, -0.6f}, {0.45f, 0.5f, 0.45f});
    // It spans x 0.65 to 0.85 while the table ends at 0.6, so the tower stands on the floor beside
    // the table without touching it.
    GameObject* tower = Part(ComputerSetScript::kTowerTag, {0.75f, 0.3f, 0}, {0.2f, 0.45f, 0.4f});
    Frames(30);
    ASSERT_EQ(seat->chair.size(), 1u);
    ASSERT_EQ(seat->tower.size(), 1u);
    // In these icons child 0 is the cross and child 1 the tick.
    EXPECT_TRUE(seat->chairImg->transform().GetChild(1)->gameObject().activeSelf());    // the chair's tick
    EXPECT_TRUE(seat->monitorImg->transform().GetChild(0)->gameObject().activeSelf());  // the monitor's cross

    GameObject* monitor = Part(ComputerSetScript::kMonitorTag, {0, 1.0f, 0.1f}, {0.5f, 0.35f, 0.15f});
    Part(ComputerSetScript::kKeyboardTag, {0, 0.8f, -0.15f}, {0.42f, 0.03f, 0.14f});
    Part(ComputerSetScript::kMouseTag, {0.35f, 0.8f, -0.15f}, {0.06f, 0.04f, 0.1f});
    Frames(60);
    EXPECT_TRUE(seat->IsMade);
    EXPECT_EQ(seat->State(), PCState::Standby);
    EXPECT_FALSE(seat->canvas->activeSelf());
    ASSERT_EQ(BillingManager::Instance()->ListBillingPC.size(), 1u);

    // Carried, a part is on a layer that touches nothing: it leaves the seat.
    monitor->SetLayer(content::layer::NonCollision);
    Frames(2);
    EXPECT_TRUE(seat->monitor.empty());
    EXPECT_FALSE(monitor->GetComponent<PickablesScript>()->IsPartOfSet());
    EXPECT_EQ(seat->State(), PCState::NotReady);
    EXPECT_TRUE(seat->canvas->activeSelf());
    EXPECT_TRUE(BillingManager::Instance()->ListBillingPC.empty());

    // A chair lying still on its side is no longer the seat's.
    chair->transform().SetRotation(kv::math::Euler(0, 0, 90));
    chair->transform().SetPosition({0, 0.25f, -0.6f});
    // Four seconds, time for the chair to land and lie still, since only a resting chair is
    // judged.
    Frames(240);
    EXPECT_TRUE(seat->chair.empty());
    EXPECT_FALSE(seat->firstChairRB);
    EXPECT_EQ(seat->tower.size(), 1u);
    EXPECT_TRUE(tower->GetComponent<PickablesScript>()->IsPartOfSet());
}

// Tables a hand apart: a part on one table's top, even at its end, is never the neighbour's, while
// a tower on the floor between two tables still joins a seat.
TEST_F(SeatRigTest, APartOnATableTopNeverGoesToTheNeighbouringTable) {
    // With centres 1.4 m apart and tops 1.2 m wide, the gap between two tables is 0.2 m.
    GameObject* neighbour = Table(1.4f, false);
    auto* theirs = neighbour->GetComponentInChildren<ComputerSetScript>();
    // A console seat refuses a plain keyboard, so nothing but a reach over its top could claim it.
    GameObject* console = Table(-1.4f, true);
    auto* consoleSeat = console->GetComponentInChildren<ComputerSetScript>();
    // It spans x -1.26 to -0.84 on a top that ends at -0.8, the end nearest to the middle table.
    Part(ComputerSetScript::kKeyboardTag, {-1.05f, 0.8f, -0.15f}, {0.42f, 0.03f, 0.14f});
    GameObject* tower = Part(ComputerSetScript::kTowerTag, {0.7f, 0.3f, 0}, {0.15f, 0.45f, 0.4f});
    Frames(30);
    EXPECT_TRUE(consoleSeat->keyboard.empty());
    EXPECT_TRUE(seat->keyboard.empty());
    EXPECT_TRUE(theirs->keyboard.empty());
    // The tower fills x 0.625 to 0.775 of the gap from 0.6 to 0.8, equally near to both tables.
    // Either may take it, so the sum is checked: one owner, not none and not two.
    ASSERT_EQ(seat->tower.size() + theirs->tower.size(), 1u);
    EXPECT_TRUE(tower->GetComponent<PickablesScript>()->IsPartOfSet());
}

}  // namespace
