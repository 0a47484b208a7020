#include "TestSaveFolder.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/building/ObjectPlacer.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/DataManager.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/save/SaveSystem.hpp"

#include <gtest/gtest.h>

using namespace kav;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPickables = 6, kGhost = 9, kGround = 11, kWall = 12;

enum class Kind { Floor, OffTable, Wall };

// A box mesh from min to max, in the item's own frame.
kv::MeshRef BoxMesh(kv::Vector3 mn, kv::Vector3 mx) {
    auto mesh = std::make_shared<kv::Mesh>();
    for (int i = 0; i < 8; ++i)
        mesh->vertices.push_back({{i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z}});
    mesh->RecalculateBounds();
    return mesh;
}

// A room with a floor, a table and a wall, a view that looks where each case asks, and the placer
// on it with the cafe's surface masks.
class Placing : public ::testing::Test {
protected:
    void SetUp() override {
        rt.MakeCurrent();
        rt.Service<SaveSystem>().Configure(folder);
        rt.SetLogSink([this](kv::LogLevel level, std::string_view m) {
            if (level == kv::LogLevel::Error) errors.emplace_back(m);
        });
        rt.layers().Define(kPickables, "Pickables");
        rt.layers().Define(kGhost, "ObjectGhost");
        rt.layers().Define(kGround, "Ground");
        rt.layers().Define(kWall, "Wall");
        Solid("Floor", kGround, {0, -0.05f, 0}, {20, 0.1f, 20});
        Solid("Table", kPickables, {3, 0.375f, 0}, {1, 0.75f, 1})->SetTag("Table");
        Solid("Wall", kWall, {0, 1.5f, 3.05f}, {20, 3, 0.1f});

        kv::GameObject* managers = kv::GameObject::Create("Managers", nullptr, false);
        managers->AddComponent<DataManager>();
        gm = managers->AddComponent<GameManager>();
        gm->KaveloItemParent = &kv::GameObject::Create("KaveloItems")->transform();
        managers->SetActive(true);

        kv::GameObject* view = kv::GameObject::Create("View");
        auto* cam = view->AddComponent<kv::Camera>();
        placer = view->AddComponent<ObjectPlacer>();
        placer->cam = cam;
        placer->placeInScreenCenter = true;
        placer->groundAndTableLayer = kv::LayerMask::Of(kGround) | kv::LayerMask::Of(kPickables);
        placer->groundOnlyLayer = kv::LayerMask::Of(kGround);
        placer->wallLayer = kv::LayerMask::Of(kWall);
        placer->raycastLayers = kv::LayerMask::Of(0) | placer->groundAndTableLayer | placer->wallLayer;
        placer->placeableMat = std::make_shared<kv::Material>();
        placer->unplaceableMat = std::make_shared<kv::Material>();
        placer->OnGhostObjectPlace.Add([this] { heard += "place "; });
        placer->OnGhostObjectCreation.Add([this] { heard += "create "; });
        rt.Frame(kFrame);
    }

    kv::GameObject* Solid(const char* name, int layer, kv::Vector3 at, kv::Vector3 size) {
        kv::GameObject* go = kv::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform().SetPosition(at);
        go->AddComponent<kv::BoxCollider>()->size = size;
        return go;
    }
    // An item whose ghost is a box model; a floor lamp stands on its origin, a rug is pivoted at its
    // middle, a wall clock hangs by its back.
    BuildItemRef Item(Kind kind) {
        auto item = std::make_shared<BuildItem>();
        item->assetName = item->Name = kind == Kind::Floor ? "Lamp" : kind == Kind::OffTable ? "Rug" : "Clock";
        item->notPlaceableOnTable = kind == Kind::OffTable;
        item->isWallObject = kind == Kind::Wall;
        const kv::MeshRef mesh = kind == Kind::Floor      ? BoxMesh({-0.2f, 0, -0.2f}, {0.2f, 0.5f, 0.2f})
                                 : kind == Kind::OffTable ? BoxMesh({-0.5f, -0.05f, -0.5f}, {0.5f, 0.05f, 0.5f})
                                                          : BoxMesh({-0.2f, -0.2f, 0}, {0.2f, 0.2f, 0.1f});
        auto model = [mesh] {
            kv::GameObject* go = kv::GameObject::Create("Model", nullptr, false);
            go->AddComponent<kv::MeshFilter>()->mesh = mesh;
            go->AddComponent<kv::MeshRenderer>()->sharedMaterials = {std::make_shared<kv::Material>()};
            auto* trigger = go->AddComponent<kv::BoxCollider>();
            trigger->isTrigger = true;
            trigger->center = mesh->bounds().center;
            trigger->size = mesh->bounds().size() * 0.9f;
            return go;
        };
        item->Prefab = kv::MakeTemplate("Items/" + item->assetName, model);
        item->ghostCache = kv::MakeTemplate("Ghosts/" + item->assetName, model);
        return item;
    }
    // Looks straight down at a point of the floor or the table, or straight at the wall.
    void LookDownAt(float x) {
        placer->transform().SetPositionAndRotation({x, 2, 0}, kv::math::Euler(90, 0, 0));
        rt.Frame(kFrame);
    }
    void LookAtWall() {
        placer->transform().SetPositionAndRotation({0, 1.5f, 0}, kv::math::Identity());
        rt.Frame(kFrame);
    }
    void Hold(const BuildItemRef& item, kv::GameObject* held = nullptr) {
        placer->SetObjectToPlace(item, held);
        placer->Toggle(true);
        rt.Frame(kFrame);
    }
    kv::Bounds GhostBounds() const { return placer->ghost()->GetComponentInChildren<kv::MeshRenderer>()->bounds(); }

    TestSaveFolder folder;
    kv::Runtime rt{5};
    GameManager* gm = nullptr;
    ObjectPlacer* placer = nullptr;
    std::string heard;
    std::vector<std::string> errors;
};

// Each kind of item takes only its own surfaces; anywhere else the ghost waits below the world and
// interact places nothing.
TEST_F(Placing, TheGhostSitsOnlyOnTheSurfacesOfItsKind) {
    struct Case {
        const char* what;
        Kind kind;
        float lookAtX;  // NaN: at the wall
        bool onSurface;
        float baseY;  // where the model's base (a clock's back: its z) ends up
    };
    const float wall = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"lamp on the table", Kind::Floor, 3, true, 0.75f},
        {"lamp on the floor", Kind::Floor, 0, true, 0},
        {"rug refused by the table", Kind::OffTable, 3, false, 0},
        {"rug on the floor, pivoted at its middle", Kind::OffTable, 0, true, 0},
        {"clock refused by the floor", Kind::Wall, 0, false, 0},
        {"clock on the wall", Kind::Wall, wall, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kv::GameObject* held = kv::GameObject::Create("Held");
        Hold(Item(c.kind), held);
        std::isnan(c.lookAtX) ? LookAtWall() : LookDownAt(c.lookAtX);
        ASSERT_NE(placer->ghost(), nullptr);
        EXPECT_EQ(placer->isOnSurface, c.onSurface);
        const kv::Bounds b = GhostBounds();
        if (!c.onSurface) {
            EXPECT_LT(b.center.y, -50);
            placer->PlaceGhostObject();
            EXPECT_EQ(held->transform().parent(), nullptr);
        } else if (c.kind == Kind::Wall) {
            EXPECT_NEAR(b.max().z, c.baseY, 3e-3f);  // its back against the wall, facing the room
        } else {
            EXPECT_NEAR(b.min().y, c.baseY, 3e-3f);
        }
        placer->Toggle(false);
        kv::Destroy(held);
    }
    EXPECT_TRUE(errors.empty());
}

// A placement puts the held object where the ghost stood, in the cafe unless it is nothing but a
// never-saved thing, and starts a fresh ghost.
TEST_F(Placing, PlacingMovesTheHeldObjectIntoTheCafe) {
    struct Case {
        std::int32_t flags;
        bool inCafe;
    };
    const auto noSave = static_cast<std::int32_t>(EntityEnum::NoSave);
    for (const Case c :
         {Case{0, true}, Case{noSave, false}, Case{noSave | static_cast<std::int32_t>(EntityEnum::Trash), true}}) {
        SCOPED_TRACE(c.flags);
        kv::GameObject* held = kv::GameObject::Create("Held");
        if (c.flags) held->AddComponent<EntityEnumFlag>()->_entityEnum = c.flags;
        Hold(Item(Kind::Floor), held);
        LookDownAt(-1);
        heard.clear();
        placer->PlaceGhostObject();
        EXPECT_EQ(heard, "place create ");
        EXPECT_LT(kv::math::Distance(held->transform().position(), {-1, 0, 0}), 3e-3f);
        EXPECT_EQ(held->transform().parent(), c.inCafe ? gm->KaveloItemParent.get() : nullptr);
        placer->Toggle(false);
    }
}

// An item inside the ghost turns it red and blocks the placement until the ghost moves off it.
TEST_F(Placing, AnOverlapTintsTheGhostAndRefusesThePlacement) {
    kv::GameObject* held = kv::GameObject::Create("Held");
    Hold(Item(Kind::Floor), held);
    LookDownAt(-2);
    kv::GameObject* crate = Solid("Crate", kPickables, {-2.12f, 0.25f, 0}, {0.1f, 0.1f, 0.1f});  // beside the ray
    crate->AddComponent<kv::Rigidbody>()->useGravity = false;
    for (int i = 0; i < 4; ++i) rt.Frame(kFrame);
    const kv::Renderer& look = *placer->ghost()->GetComponentInChildren<kv::MeshRenderer>();
    EXPECT_TRUE(placer->isGhostColliding);
    EXPECT_EQ(look.sharedMaterials[0], placer->unplaceableMat);
    placer->PlaceGhostObject();
    EXPECT_EQ(held->transform().parent(), nullptr);

    LookDownAt(-4);  // away from the crate
    for (int i = 0; i < 4; ++i) rt.Frame(kFrame);
    EXPECT_FALSE(placer->isGhostColliding);
    EXPECT_EQ(look.sharedMaterials[0], placer->placeableMat);
}

// A wall item stays on its wall once placed; a floor item keeps its body free to fall and be pushed.
TEST_F(Placing, WallItemsAreFixedWhereTheyArePlaced) {
    for (const Kind kind : {Kind::Floor, Kind::Wall}) {
        SCOPED_TRACE(kind == Kind::Wall ? "clock" : "lamp");
        kv::GameObject* held = kv::GameObject::Create("Held");
        auto* body = held->AddComponent<kv::Rigidbody>();
        Hold(Item(kind), held);
        kind == Kind::Wall ? LookAtWall() : LookDownAt(-1);
        placer->PlaceGhostObject();
        EXPECT_EQ(held->transform().parent(), gm->KaveloItemParent.get());
        EXPECT_EQ(body->isKinematic, kind == Kind::Wall);
        placer->Toggle(false);
    }
}

// Seen from below, a ceiling item turns the other way for the same input, and facing the player
// mirrors too.
TEST_F(Placing, ACeilingGhostTurnsTheOtherWay) {
    placer->useContinuousRotation = true;
    placer->continuousRotationSpeed = 60;
    for (const bool ceiling : {false, true}) {
        SCOPED_TRACE(ceiling ? "ceiling" : "floor");
        auto item = std::make_shared<BuildItem>(*Item(Kind::Floor));
        item->isCeilingObject = ceiling;
        const float sign = ceiling ? -1.0f : 1.0f;
        placer->objectSnapCurrentRotaion = 0;
        placer->faceMe = false;
        Hold(item);
        placer->SetIsRotPos(true);
        for (int i = 0; i < 30; ++i) rt.Frame(kFrame);
        placer->SetIsRotPos(false);
        EXPECT_NEAR(placer->objectSnapCurrentRotaion, sign * 30, 1.5f);

        placer->faceMe = true;
        placer->transform().SetPositionAndRotation({0, 1.5f, 0}, kv::math::Euler(0, 30, 0));
        rt.Frame(kFrame);
        EXPECT_NEAR(placer->objectSnapCurrentRotaion, sign * (30 - 90), 1e-3f);
        placer->Toggle(false);
    }
}

TEST_F(Placing, SnapRotateGoesToTheNextQuarterTurn) {
    for (auto [from, to] : {std::pair{45.0f, 90.0f},
                            {0.0f, 90.0f},
                            {90.0f, 180.0f},
                            {269.0f, 270.0f},
                            {350.0f, 0.0f},
                            {-10.0f, 0.0f},
                            {360.0f, 360.0f},
                            {400.0f, 90.0f}}) {
        placer->objectSnapCurrentRotaion = from;
        placer->SnapRotate();
        EXPECT_EQ(placer->objectSnapCurrentRotaion, to) << from;
    }
}

}  // namespace
