// The fuse box's wire panel, seen through its own camera: wires dragged with the pointer onto the
// terminals, the count of joins, the resets and the lock before the first power cut.
#include "TestSaveFolder.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/OnTriggerEnterElectricBox.hpp"
#include "game/cafe/Wire.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace kv;
using namespace kav;

namespace {

constexpr std::array<const char*, 4> kNames{"Red", "Blue", "Yellow", "Green"};

// A panel of four wires on the left (x = 0) and their terminals on the right (x = 3), rows 1 m
// apart, looked at by an orthographic camera; a cafe hub with a player and the electrician's quest.
class FuseBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder);

        GameObject* hub = GameObject::Create("Managers", nullptr, false);
        gm = hub->AddComponent<GameManager>();
        GameObject* player = GameObject::Create("Player", hub);
        gm->PlayerScript = player->AddComponent<PlayerScript>();
        gm->PlayerScript->inventoryScript = player->AddComponent<InventoryScript>();
        gm->UnlockWallKavelo = GameObject::Create("UnlockWallKavelo", hub);
        gm->UnlockLampu = GameObject::Create("UnlockLampu", hub);
        hub->SetActive(true);

        GameObject* eye = GameObject::Create("PanelCamera");
        eye->transform().SetPosition({1.5f, 1.5f, -10});
        cam = eye->AddComponent<Camera>();
        cam->orthographic = true;
        cam->orthographicSize = 3;

        GameObject* boxObject = GameObject::Create("FuseBox", nullptr, false);
        box = boxObject->AddComponent<OnTriggerEnterElectricBox>();
        panel = GameObject::Create("WirePanel", nullptr, false);
        GameObject* left = GameObject::Create("Left", panel);
        GameObject* right = GameObject::Create("Right", panel);
        box->WirePanel = panel;
        box->WireLeftPanel = &left->transform();
        box->WireRightPanel = &right->transform();
        for (int i = 0; i < 4; ++i) {
            const float y = float(i);
            GameObject* holder = GameObject::Create(kNames[i], left);
            holder->transform().SetPosition({0, y, 0});
            GameObject* end = GameObject::Create("End", holder);
            end->transform().SetPosition({0.5f, y, 0});
            end->AddComponent<CircleCollider2D>()->radius = 0.15f;
            auto* wire = end->AddComponent<Wire>();
            wire->otherCamLmao = cam;
            wire->ElectricBoxTrigger = box;
            wire->wireEnd = end->AddComponent<SpriteRenderer>();
            wire->wireEnd->size = {0.5f, 0.1f};
            wire->lightOn = GameObject::Create("Light", holder, false);
            wires.push_back(wire);
            GameObject* post = GameObject::Create(kNames[i], right);
            post->transform().SetPosition({3, y, 0});
            GameObject* terminal = GameObject::Create("Terminal", post);
            terminal->transform().SetPosition({3, y, 0});
            terminal->AddComponent<BoxCollider2D>()->size = {0.2f, 0.2f};
        }
        boxObject->SetActive(true);
        rt.Frame(1.0f / 60);  // the cafe starts with the power on
        // The record the save manager has by now, whose quest list the book works on.
        SaveLoadDataManager::Instance()->playerSaveData().QuestDatas = {{"Listrik1", 0, false}};
        QuestNPC listrik;
        listrik.QuestID = "Listrik1";
        listrik.MaxProgress = 1;
        QuestManager::Instance()->questNPCs = {listrik};
    }

    // Frames run the wires' starts once the panel is shown.
    void Open() {
        box->Execute();
        rt.Frame(1.0f / 60);
    }
    Wire* WireNamed(const char* name) {
        return *std::find_if(wires.begin(), wires.end(),
                             [&](Wire* w) { return w->transform().parent()->gameObject().name() == name; });
    }
    Vector3 TerminalOf(const char* name) { return box->WireRightPanel->Find(name)->Find("Terminal")->position(); }
    // The pointer pressed on the wire, moved to the world point and, unless held, let go.
    void Drag(Wire* wire, Vector3 to, bool hold = false) {
        Vector3 s = cam->WorldToScreenPoint(to);
        wire->OnMouseDrag({s.x, s.y});
        if (!hold) wire->OnMouseUp({s.x, s.y});
    }
    int Progress() { return QuestManager::Instance()->GetQuestData("Listrik1")->CurrentProgress; }

    TestSaveFolder folder;
    Runtime rt{7};
    GameManager* gm = nullptr;
    Camera* cam = nullptr;
    OnTriggerEnterElectricBox* box = nullptr;
    GameObject* panel = nullptr;
    std::vector<Wire*> wires;
};

TEST_F(FuseBoxTest, TheBoxStaysShutUntilTheFirstCutThenOpensAndClosesWithThePanel) {
    Open();
    EXPECT_FALSE(box->_isElectricBoxOpen);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(gm->PlayerScript->IsDisableFirstPerson);

    gm->SetIsMatiLampu(true);
    gm->SetIsMatiLampu(false);  // the lock is gone for good, power or not
    Open();
    EXPECT_TRUE(box->_isElectricBoxOpen);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(gm->PlayerScript->IsDisableFirstPerson);
    EXPECT_FALSE(gm->PlayerScript->canSwitch);
    Open();
    EXPECT_FALSE(box->_isElectricBoxOpen);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(gm->PlayerScript->IsDisableFirstPerson);
    EXPECT_TRUE(gm->PlayerScript->canSwitch);
}

// The shuffle moves holders and terminals, never their names: any seed's panel is solved by name.
TEST_F(FuseBoxTest, FourJoinsByNameEndTheCutWhateverTheShuffle) {
    std::vector<float> heights;
    for (const char* name : kNames) heights.push_back(TerminalOf(name).y);
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(heights, (std::vector<float>{0, 1, 2, 3})) << "positions are swapped, none lost";

    gm->SetIsMatiLampu(true);
    Open();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(gm->IsMatiLampu()) << "before join " << i;
        Wire* wire = WireNamed(kNames[i]);
        Drag(wire, TerminalOf(kNames[i]) + Vector3(0.1f, -0.1f, 0));
        EXPECT_TRUE(wire->IsDone());
        EXPECT_EQ(wire->transform().position(), TerminalOf(kNames[i])) << "joined ends sit on their terminal";
        EXPECT_EQ(box->_onCount, i + 1);
    }
    EXPECT_FALSE(gm->IsMatiLampu());
    EXPECT_EQ(Progress(), 1);
}

TEST_F(FuseBoxTest, AWrongTerminalSnapsButCountsNothingAndLettingGoSendsTheEndBack) {
    gm->SetIsMatiLampu(true);
    Open();
    Wire* red = WireNamed("Red");
    const Vector3 start = red->transform().position();
    const Vector3 blue = TerminalOf("Blue");
    Drag(red, blue + Vector3(0.15f, 0, 0), true);
    EXPECT_EQ(red->transform().position(), blue) << "snapped while the pointer is near";
    EXPECT_NEAR(red->wireEnd->size.x, glm::distance(red->startPoint, blue), 1e-5f);
    EXPECT_NEAR(glm::dot(red->transform().right(), glm::normalize(blue - red->startPoint)), 1, 1e-5f);
    EXPECT_EQ(box->_onCount, 0);
    EXPECT_FALSE(red->IsDone());

    Drag(red, {1.5f, 0.5f, 0}, true);  // nothing in reach: the end follows the pointer
    EXPECT_NEAR(red->transform().position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(red->transform().position().y, 0.5f, 1e-4f);
    red->OnMouseUp({0, 0});
    EXPECT_EQ(red->transform().position(), start);

    Drag(red, TerminalOf("Red"));
    const Vector3 joined = red->transform().position();
    Drag(red, {1.5f, 0.5f, 0});  // a joined wire ignores the pointer
    EXPECT_EQ(red->transform().position(), joined);
    EXPECT_EQ(box->_onCount, 1);
}

TEST_F(FuseBoxTest, ReopeningDuringACutResetsEveryWireButWithThePowerOnTheyStay) {
    gm->SetIsMatiLampu(true);
    Open();
    Drag(WireNamed("Red"), TerminalOf("Red"));
    Drag(WireNamed("Green"), TerminalOf("Green"));
    ASSERT_EQ(box->_onCount, 2);
    Open();
    Open();
    EXPECT_EQ(box->_onCount, 0);
    for (Wire* w : wires) {
        EXPECT_FALSE(w->IsDone());
        EXPECT_EQ(w->transform().position(), w->startPosition);
        EXPECT_EQ(w->wireEnd->size, w->_wireEndSizeOriginal);
    }

    for (const char* name : kNames) Drag(WireNamed(name), TerminalOf(name));
    ASSERT_FALSE(gm->IsMatiLampu());
    Open();
    Open();
    EXPECT_EQ(box->_onCount, 4);
    EXPECT_TRUE(std::all_of(wires.begin(), wires.end(), [](Wire* w) { return w->IsDone(); }));
}

// Equality, not at least: joins past the count never end a cut, and the quest gains one at most.
TEST_F(FuseBoxTest, OnlyTheJoinThatMakesTheCountExactlyEndsTheCut) {
    struct Case {
        std::vector<int> points;
        bool powerBack;
    };
    for (const Case& c : {Case{{1, 1, 1}, false}, Case{{1, 1, 1, 1}, true}, Case{{3, 2}, false}, Case{{2, 2, 1}, true},
                          Case{{5, -1}, true}}) {
        gm->SetIsMatiLampu(true);
        box->_onCount = 0;
        for (int p : c.points) box->SwitchChange(p);
        EXPECT_EQ(!gm->IsMatiLampu(), c.powerBack) << c.points.size() << " joins";
    }
    EXPECT_EQ(Progress(), 1) << "a finished quest takes no more";
}

}  // namespace
