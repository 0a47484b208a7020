// A seat built from the shop's items as the placer sets them down, then played at by a customer
// the seat calls itself: for minutes nothing of it may creep, turn or stay awake.
#include "TestSaveFolder.hpp"
#include "content/Content.hpp"
#include "content/cafe/CafeScene.hpp"
#include "content/data/ContentData.hpp"
#include "content/kit/SolidBodies.hpp"
#include "content/kit/Solids.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

using namespace kav;
using kv::GameObject;
using kv::Quaternion;
using kv::Vector3;

namespace {

constexpr float kStep = 0.02f;  // the game's physics rate

// A seat's items by id: the table, the chair on the floor before it, then what stands on the
// top, each at its spot in the table's frame (the sitting side is -z).
struct SeatKind {
    const char* name;
    std::vector<const char*> items;
    std::vector<Vector3> spots;  // from the chair on
};

const SeatKind kKinds[]{
    {"pc",
     {"Desk", "Chair", "Tower", "Monitor", "Keyboard", "Mouse"},
     {{0, 0, -0.58f}, {0.45f, 0, 0.05f}, {-0.12f, 0, 0.12f}, {-0.12f, 0, -0.22f}, {0.2f, 0, -0.2f}}},
    {"console",
     {"ConsoleTable", "ConsoleChair", "ConsoleMachine", "ConsoleTV", "Controller"},
     {{0, 0, -0.62f}, {0.48f, 0, 0}, {-0.17f, 0, 0.1f}, {-0.2f, 0, -0.16f}}},
};

class SeatRestTest : public ::testing::TestWithParam<SeatKind> {
protected:
    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder);
        ASSERT_TRUE(content::RegisterContent(rt));
        std::vector<content::DataProblem> problems;
        ASSERT_TRUE(content::LoadContentData(KV_SOURCE_DATA_DIR, data, problems));
        GameObject* street = GameObject::Create("Street", nullptr, false);
        auto* floor = GameObject::Create("Floor", street)->AddComponent<content::Solids>();
        floor->kind = content::SolidKind::Ground;
        floor->boxes = {{{0, -0.05f, 0}, {20, 0.1f, 20}}};
        content::AddWalkableMesh(street);
        GameObject* spots = GameObject::Create("Spots", street);
        entrance = &GameObject::Create("CustomerSpawnWest", spots)->transform();
        GameObject* managers = GameObject::Create("Managers", street);
        gm = managers->AddComponent<GameManager>();
        content::CafeScene scene{data, street, managers, nullptr, nullptr, gm};
        content::AddSeatSystems(scene);
        content::AddCustomerSystems(scene);
        billing = managers->GetComponentInChildren<BillingManager>(true);
        billing->BillingSpawnParent = &GameObject::Create("Window", street)->transform();
        billing->BillingSpawnParentTablet = &GameObject::Create("Tablet", street)->transform();
        // Long sessions, so that one customer plays through the whole watch.
        billing->_billings = billing->_consoleBillings = {{600, 100, 5000}};
        street->SetActive(true);
        Run(0.1f);
    }

    void TearDown() override { rt.Service<SaveSystem>().WaitForPendingWrites(SaveSystem::kWaitMs); }

    // The item set down as the placer does: the bottom of what is drawn on the surface.
    GameObject* Place(const char* id, Vector3 spot, const Quaternion& turn) {
        GameObject* go = kv::Instantiate(rt.resources().LoadTemplate(std::string("Items/") + id), spot, turn);
        if (!go) return nullptr;
        float bottom = 1e9f;
        std::vector<kv::MeshRenderer*> meshes;
        go->GetComponentsInChildren(meshes);
        for (const kv::MeshRenderer* m : meshes) bottom = std::min(bottom, m->bounds().min().y);
        go->transform().SetPosition(spot + Vector3{0, spot.y - bottom, 0});
        return go;
    }

    void Run(float seconds) {
        for (int i = 0, n = int(seconds / kStep + 0.5f); i < n; ++i) rt.Frame(kStep);
    }

    TestSaveFolder folder;
    kv::Runtime rt{20};
    content::ContentData data;
    GameManager* gm = nullptr;
    BillingManager* billing = nullptr;
    kv::Transform* entrance = nullptr;
};

TEST_P(SeatRestTest, ASeatPlayedAtForMinutesNeitherCreepsNorStaysAwake) {
    const SeatKind& kind = GetParam();
    const Quaternion turn = kv::math::Euler(0, 33, 0);  // however the player happened to face
    GameObject* table = Place(kind.items[0], {1, 0, 2}, turn);
    ASSERT_NE(table, nullptr);
    Run(1);
    float top = 0;
    std::vector<kv::Collider*> boxes;
    table->GetComponents(boxes);
    for (const kv::Collider* c : boxes) top = std::max(top, c->bounds().max().y);
    std::vector<GameObject*> placed{table};
    for (std::size_t i = 1; i < kind.items.size(); ++i) {
        Vector3 at = table->transform().TransformPoint(kind.spots[i - 1]);
        at.y = i == 1 ? 0 : top;
        placed.push_back(Place(kind.items[i], at, turn));
        ASSERT_NE(placed.back(), nullptr) << kind.items[i];
        Run(1);
    }
    auto* seat = table->GetComponentInChildren<ComputerSetScript>();
    ASSERT_NE(seat, nullptr);
    Run(3);
    ASSERT_TRUE(seat->IsMade);

    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<Pose> before;
    for (const GameObject* go : placed) before.push_back({go->transform().position(), go->transform().rotation()});
    // He comes in from a little way off and sits down at once.
    entrance->SetPosition(table->transform().TransformPoint({0, 0, -2.5f}));
    gm->SetIsKaveloOpen(true);
    for (int i = 0; i < int(60 / kStep) && seat->State() != PCState::WaitBilling; ++i) rt.Frame(kStep);
    seat->AcceptBilling();
    ASSERT_EQ(seat->State(), PCState::InUse) << "no customer sat down";
    Run(180);
    ASSERT_EQ(seat->State(), PCState::InUse) << "the customer left before his time was up";

    for (std::size_t i = 0; i < placed.size(); ++i) {
        const GameObject& go = *placed[i];
        if (!go.activeInHierarchy()) continue;  // a console's controller, in the customer's hands
        const float drift = kv::math::Distance(go.transform().position(), before[i].position);
        const float turned = kv::math::Angle(go.transform().rotation(), before[i].rotation);
        const auto* body = go.GetComponent<kv::Rigidbody>();
        ASSERT_NE(body, nullptr) << go.name();
        std::printf("  %-16s moved %6.2f mm, turned %5.2f deg, %s\n", go.name().c_str(), double(drift * 1000),
                    double(turned), body->IsSleeping() ? "asleep" : "awake");
        EXPECT_LT(drift, 0.001f) << go.name();
        EXPECT_LT(turned, 0.1f) << go.name();
        EXPECT_TRUE(body->IsSleeping()) << go.name();
        EXPECT_EQ(body->velocity(), Vector3(0, 0, 0)) << go.name();
    }
}

INSTANTIATE_TEST_SUITE_P(Seats, SeatRestTest, ::testing::ValuesIn(kKinds),
                         [](const auto& kind) { return std::string(kind.param.name); });

}  // namespace
