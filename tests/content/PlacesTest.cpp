// The map and the cafe's rooms: where people can walk, how far things are, and which surfaces take
// which placed items.
#include "content/Content.hpp"
#include "content/items/DecorTables.hpp"
#include "content/kit/GameLayers.hpp"
#include "content/places/Spots.hpp"
#include "engine/navigation/NavMesh.hpp"
#include "engine/navigation/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/PaintableWallScript.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/quests/NPCQuestScript.hpp"
#include "game/quests/QuestDeliveryVolume.hpp"
#include "game/quests/QuestManager.hpp"
#include "game/shop/BlackMarketManager.hpp"
#include "game/shop/GenericBuyableItemInteractables.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace kav::content;

namespace {

class Places : public ::testing::Test {
protected:
    void SetUp() override {
        rt.SetLogSink([this](kv::LogLevel level, std::string_view m) {
            if (level == kv::LogLevel::Error) errors.emplace_back(m);
        });
        ASSERT_TRUE(RegisterContent(rt).has_value());
        ASSERT_TRUE(rt.LoadScene("street").valid());
        rt.Frame(1.0f / 60.0f);
    }
    kv::Runtime rt{5};
    std::vector<std::string> errors;
};

// The map is kept small: every place people walk to is reached on foot from the cafe's door, anything
// in the first town within 40 s, and the depot within 10 s of the operator desk.
TEST_F(Places, EveryPlacePeopleWalkToIsReachableAndNear) {
    auto* walker = rt.FindObjectOfType<kav::FirstPersonController>();
    ASSERT_NE(walker, nullptr);
    const float speed = walker->MoveSpeed;
    auto secondsOnFoot = [&](kv::Vector3 from, kv::Vector3 to) {
        const kv::NavMeshPath path = kv::NavMesh::CalculatePath(from, to);
        return path.status() == kv::NavMeshPathStatus::Complete ? path.length() / speed : -1.0f;
    };
    const kv::Vector3 door = StreetSpot("CafeDoor").position;
    int walked = 0;
    for (const Spot& s : StreetSpots()) {
        if (!s.walkTo) continue;
        ++walked;
        const float seconds = secondsOnFoot(door, s.position);
        EXPECT_GE(seconds, 0.0f) << s.name << " cannot be reached from the cafe's door";
        const bool outOfTown = s.name.starts_with("RoadOut");
        if (!outOfTown) {
            EXPECT_LT(seconds, 40.0f) << s.name;
        }
    }
    EXPECT_GE(walked, 40);
    // The operator's side of the desk is inside the cafe, and the depot's drops are near it.
    const kv::Vector3 operatorSide = StreetSpot("OperatorDesk").position + kv::Vector3(0.8f, 0, 0);
    for (const char* drop : {"DepotDrop1", "DepotDrop2", "DepotDrop3", "DepotDrop4"}) {
        const float seconds = secondsOnFoot(operatorSide, StreetSpot(drop).position);
        EXPECT_GE(seconds, 0.0f) << drop;
        EXPECT_LT(seconds, 10.0f) << drop;
    }
    // The second room stays shut behind its wall until the wall is taken away, and the second city
    // and the arenas are reached by teleport alone.
    for (const char* apart : {"SecondRoom", "SecondCity", "Arena1", "Arena4"})
        EXPECT_LT(secondsOnFoot(door, StreetSpot(apart).position), 0.0f) << apart;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The placer hangs wall items on walls, ceiling items on the ceiling and puts the rest on floors:
// from inside each room a look in each direction meets the surface of the right layer first. Like
// the placer's, the looks pass through triggers.
TEST_F(Places, EachRoomsSurfacesAreOnTheLayersThePlacerUses) {
    const kv::LayerMask any = kv::LayerMask::All();
    struct Look {
        kv::Vector3 direction;
        int layer;
    };
    const Look looks[]{
        {{0, -1, 0}, layer::Ground}, {{0, 1, 0}, layer::Ceiling}, {{-1, 0, 0}, layer::Wall}, {{1, 0, 0}, layer::Wall}};
    for (const char* room : {"FirstSeat", "SecondRoom"}) {
        const kv::Vector3 eye = StreetSpot(room).position + kv::Vector3(0.5f, 1.5f, 0);
        for (const Look& look : looks) {
            kv::RaycastHit hit;
            ASSERT_TRUE(kv::Physics::Raycast(eye, look.direction, hit, 12, any, kv::QueryTriggerInteraction::Ignore))
                << room;
            EXPECT_EQ(hit.transform()->gameObject().layer(), look.layer)
                << room << " looking along " << look.direction.x << "," << look.direction.y << " meets "
                << hit.transform()->gameObject().name();
        }
    }
    // The street front takes wall items too, from inside between its windows, and the back of the second
    // room.
    kv::RaycastHit hit;
    ASSERT_TRUE(kv::Physics::Raycast(StreetSpot("CafeDoor").position + kv::Vector3(3.8f, 1.5f, 3), {0, 0, -1}, hit, 12,
                                     any, kv::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.transform()->gameObject().layer(), layer::Wall) << hit.transform()->gameObject().name();
    ASSERT_TRUE(kv::Physics::Raycast(StreetSpot("SecondRoom").position + kv::Vector3(0, 1.5f, 0), {0, 0, 1}, hit, 12,
                                     any, kv::QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.transform()->gameObject().layer(), layer::Wall);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A busy cafe's door: a wave of customers leaving meets a wave arriving in it, walking as
// customers do, and all are through it within a few seconds; a door of one lane jams them.
TEST_F(Places, CustomersLeavingAndArrivingPassInTheDoor) {
    const kv::Vector3 door = StreetSpot("CafeDoor").position;
    struct Walker {
        kv::NavMeshAgent* agent;
        kv::Vector3 to;
    };
    std::vector<Walker> walkers;
    constexpr int kEachWay = 3;
    for (int i = 0; i < 2 * kEachWay; ++i) {
        const int k = i / 2;
        const float in = i % 2 == 0 ? 1.0f : -1.0f;  // leaving from inside, or arriving from the street
        // Abreast, near the door; each heads for a place of his own on the other side.
        const float across = 0.3f * (float(k) - float(kEachWay - 1) * 0.5f);
        auto* go = kv::GameObject::Create("Walker");
        go->transform().SetPosition(door + kv::Vector3{across, 0, in * (1.4f + 0.7f * float(k))});
        auto* agent = go->AddComponent<kv::NavMeshAgent>();
        agent->radius = 0.28f;
        agent->speed = 1.35f;
        agent->acceleration = 6;
        agent->avoidancePriority = (37 * i) % 100;
        walkers.push_back({agent, door + kv::Vector3{across * 3, 0, -in * 3.5f}});
    }
    rt.Frame(1.0f / 60.0f);
    for (const Walker& w : walkers) ASSERT_TRUE(w.agent->SetDestination(w.to));
    for (int frame = 0; frame < 60 * 12; ++frame) rt.Frame(1.0f / 60.0f);
    for (const Walker& w : walkers) {
        const kv::Vector3 at = w.agent->transform().position();
        EXPECT_LT(kv::math::HorizontalDistance(at, w.to), 0.3f) << "a walker stands at " << at.x << ", " << at.z;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The wall unlock hides the wall and shows the lamp: then people walk on into the second room, the
// room is lit, and the stock that filled it is gone from the back wall, where seats go.
TEST_F(Places, TakingTheWallAwayOpensTheSecondRoom) {
    kv::Transform& cafe = rt.Find("Street/Cafe")->transform();
    kv::GameObject& wall = cafe.Find("UnlockWallKavelo")->gameObject();
    kv::GameObject& lamp = cafe.Find("UnlockLampu")->gameObject();
    const kv::Vector3 door = StreetSpot("CafeDoor").position, room = StreetSpot("SecondRoom").position;
    EXPECT_NE(kv::NavMesh::CalculatePath(door, room).status(), kv::NavMeshPathStatus::Complete);
    EXPECT_TRUE(kv::Physics::Raycast(room + kv::Vector3(0, 1, -1.5f), {0, 0, -1}, 2));
    const kv::Vector3 backWall = cafe.TransformPoint({3.2f, 1.5f, 11.0f});
    auto floorBelow = [&] {
        kv::RaycastHit hit;
        return kv::Physics::Raycast(backWall, {0, -1, 0}, hit, 2, kv::LayerMask::All()) &&
               hit.transform()->gameObject().layer() == layer::Ground;
    };
    EXPECT_FALSE(floorBelow()) << "the shut room is a store";

    wall.SetActive(false);
    lamp.SetActive(true);
    rt.Frame(1.0f / 60.0f);
    EXPECT_EQ(kv::NavMesh::CalculatePath(door, room).status(), kv::NavMeshPathStatus::Complete);
    EXPECT_FALSE(kv::Physics::Raycast(room + kv::Vector3(0, 1, -1.5f), {0, 0, -1}, 2));
    EXPECT_TRUE(floorBelow());
    auto* light = lamp.GetComponentInChildren<kv::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->isActiveAndEnabled());
    EXPECT_GT(light->intensity, 0.5f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every paintable surface shows from the start the paint its ids name: a reload paints it with
// those ids, and must not change how it looks.
TEST_F(Places, EveryPaintableSurfaceLooksAsItsPaintIdsSay) {
    auto paint = [](const std::string& id) -> kav::PaintDataItemRef {
        for (const kav::PaintDataItemRef& p : Decor().paints)
            if (p->ItemID() == id) return p;
        return nullptr;
    };
    std::vector<kav::PaintableWallScript*> surfaces;
    rt.Find("Street")->GetComponentsInChildren(surfaces, true);
    ASSERT_FALSE(surfaces.empty());
    for (const kav::PaintableWallScript* s : surfaces) {
        SCOPED_TRACE(s->WallID());
        const kv::MeshRenderer* mesh = s->wallMesh.get();
        ASSERT_NE(mesh, nullptr);
        const auto slot = static_cast<std::size_t>(s->materialIdx);
        ASSERT_LT(slot, mesh->sharedMaterials.size());
        const kv::Material& material = *mesh->sharedMaterials[slot];
        const kv::MaterialPropertyBlock& block = mesh->propertyBlock(slot);
        const kav::PaintDataItemRef colour = paint(s->appliedColorPaintID);
        ASSERT_NE(colour, nullptr);
        EXPECT_EQ(block.GetColor(kv::MaterialProperty::Color).value_or(material.color), colour->color);
        if (!s->isPaintWithTexture) continue;
        const kav::PaintDataItemRef texture = paint(s->appliedTexturePaintID);
        ASSERT_NE(texture, nullptr);
        const kv::TextureRef shown = block.GetTexture(kv::MaterialProperty::MainTexture);
        EXPECT_EQ(shown ? shown : material.mainTexture, texture->tex);
    }
}

// A staff quest that asks for an item says where to buy it, and the town sells it there: at the
// household stalls' stands on main street, or on the operator PC's black market.
TEST_F(Places, TheStaffQuestsSendThePlayerWhereTheirItemsAreSold) {
    std::set<std::string> atStalls, onBlackMarket;
    std::vector<kav::GenericBuyableItemInteractables*> stands;
    rt.Find("Street/HouseholdGoods")->GetComponentsInChildren(stands);
    for (const auto* stand : stands)
        if (stand->shopItem) atStalls.insert(stand->shopItem->ItemID());
    auto* market = rt.FindObjectOfType<kav::BlackMarketManager>(true);
    ASSERT_NE(market, nullptr);
    for (const kav::BlackMarketItem& row : market->_blackMarketItems)
        if (row.shopitem) onBlackMarket.insert(row.shopitem->ItemID());
    const struct {
        const char* quest;
        const char* item;
    } asks[]{{"Satpam2", "Baton"}, {"Listrik2", "Toolbox"}, {"Emak2", "Sandal"},    {"Shaman2", "Salt"},
             {"Shaman3", "Baton"}, {"Shaman2-2", "Salt"},   {"Shaman2-3", "Sandal"}};
    for (const auto& [quest, item] : asks) {
        const kav::LanguageTexts* text = kav::QuestManager::Instance()->GetQuestDescriptions(quest);
        ASSERT_TRUE(text && !text->empty()) << quest;
        const bool stalls = text->front().find("household stalls") != std::string::npos;
        const bool blackMarket = text->front().find("black market") != std::string::npos;
        EXPECT_TRUE(stalls || blackMarket) << quest << " does not say where a " << item << " is sold";
        if (stalls) {
            EXPECT_TRUE(atStalls.contains(item)) << quest << ": the stalls sell no " << item;
        }
        if (blackMarket) {
            EXPECT_TRUE(onBlackMarket.contains(item)) << quest << ": the black market sells no " << item;
        }
    }
}

// A giver's talk is offered in front of him, and neither he nor his talk is in the side yard west
// of the cafe or its mouth on the pavement: the only way to the bins.
TEST_F(Places, GiversAreTalkedToFromInFrontAndStandClearOfTheWayToTheBins) {
    std::vector<kav::NPCQuestScript*> givers;
    rt.Find("Street")->GetComponentsInChildren(givers);
    ASSERT_GE(givers.size(), 5u);
    const kv::Vector3 bins = StreetSpot("TrashArea").position;
    const kv::Bounds lane = kv::Bounds::FromMinMax({bins.x - 2.1f, 0, 4.0f}, {bins.x + 2.5f, 2, bins.z + 10});
    auto inside = [](const kv::Bounds& box, kv::Vector3 p) {
        const kv::Vector3 lo = box.min(), hi = box.max();
        return p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y && p.z > lo.z && p.z < hi.z;
    };
    for (const kav::NPCQuestScript* giver : givers) {
        if (!giver->interactionTrigger || !giver->interactionTrigger->activeInHierarchy()) continue;
        SCOPED_TRACE(giver->gameObject().name());
        const auto* volume = giver->interactionTrigger->GetComponent<kv::BoxCollider>();
        ASSERT_NE(volume, nullptr);
        const kv::Bounds talk = volume->bounds();
        const kv::Transform& him = giver->transform();
        const kv::Vector3 chest = him.position() + kv::Vector3{0, 1, 0};
        EXPECT_TRUE(inside(talk, chest + him.forward() * 0.9f));
        EXPECT_FALSE(inside(talk, chest - him.forward() * 0.5f));
        EXPECT_FALSE(inside(lane, chest));
        EXPECT_FALSE(lane.Intersects(talk));
    }
}

}  // namespace

// A quest item thrown at a giver is delivered: his own body lets thrown items through, so each
// giver has a catching volume on a layer that meets them, handing what it feels to him.
TEST_F(Places, EveryGiverCatchesWhatIsThrownAtHim) {
    std::vector<kav::NPCQuestScript*> givers;
    rt.Find("Street")->GetComponentsInChildren(givers);
    ASSERT_GE(givers.size(), 5u);
    for (kav::NPCQuestScript* giver : givers) {
        SCOPED_TRACE(giver->gameObject().name());
        std::vector<kav::QuestDeliveryVolume*> catchers;
        giver->gameObject().GetComponentsInChildren(catchers, true);
        ASSERT_EQ(catchers.size(), 1u);
        EXPECT_EQ(catchers[0]->giver.get(), giver);
        const auto* volume = catchers[0]->gameObject().GetComponent<kv::Collider>();
        ASSERT_NE(volume, nullptr);
        EXPECT_TRUE(volume->isTrigger);
        EXPECT_FALSE(
            kv::Physics::GetIgnoreLayerCollision(catchers[0]->gameObject().layer(), kav::content::layer::Pickables));
    }
}
