#include "CafeItemsFixture.hpp"

#include <cmath>
#include <limits>

using namespace kav;
using namespace kav::testing;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

void ExpectNear(kv::Vector3 a, kv::Vector3 b) { EXPECT_LT(kv::math::Distance(a, b), 1e-4f); }

class CafeSave : public CafeItems {
protected:
    void SetUp() override {
        CafeItems::SetUp();
        chair = Define("Chair");
        clock = Define("WallClock", 0, true);
        junk = Define("Leaflet", static_cast<std::int32_t>(EntityEnum::NoSave));
    }
    BuildItemRef chair, clock, junk;
};

// What the cafe holds when it is saved is what it holds when it is entered again: the placed items
// where they stood, wall items fixed to their wall, and the hotbar slot for slot; never-saved
// items and items that fell out of the world are gone.
TEST_F(CafeSave, PlacedItemsAndTheHotbarComeBackFromTheFile) {
    BuildCafe();
    ASSERT_TRUE(UntilLoaded());
    Place(chair, {1, 0.5f, 2}, {0, 30, 0});
    Place(junk, {2, 0.2f, 2});
    Place(clock, {0, 1.5f, 5}, {0, 180, 0});
    Place(chair, {3, -1500, 2});
    auto inHand = [&](const BuildItemRef& item) { return kv::Instantiate(item->Prefab, hand); };
    inventory->handItems = {inHand(chair), nullptr, inHand(junk), inHand(clock)};

    gm->SaveAll();
    ASSERT_TRUE(saves().WaitForPendingWrites(3000));
    std::optional<PlayerSaveData> file = saves().Load(SaveLoadDataManager::PLAYER_FILE_NAME);
    ASSERT_TRUE(file);
    ASSERT_EQ(file->KaveloObjects.size(), 2u);
    EXPECT_EQ(file->KaveloObjects[0].ObjectID, "Chair");
    EXPECT_EQ(file->KaveloObjects[1].ObjectID, "WallClock");
    // The leaflet takes no slot: the clock behind it moves up one place.
    ASSERT_EQ(file->KaveloHandObjects.size(), 7u);
    EXPECT_EQ(file->KaveloHandObjects[0]->ObjectID, "Chair");
    EXPECT_FALSE(file->KaveloHandObjects[1]);
    EXPECT_EQ(file->KaveloHandObjects[2]->ObjectID, "WallClock");

    LeaveCafe();
    SaveLoadDataManager::Instance()->SetPlayerSaveData(*file);
    BuildCafe();
    rt.Frame(kFrame);
    EXPECT_EQ(Ids(hand), (std::vector<std::string>{"Chair", "WallClock"}));  // at start, before the items
    EXPECT_TRUE(items->children().empty());
    ASSERT_TRUE(UntilLoaded());
    ASSERT_EQ(Ids(items), (std::vector<std::string>{"Chair", "WallClock"}));
    const kv::Transform& c = *items->GetChild(0);
    ExpectNear(c.position(), {1, 0.5f, 2});
    EXPECT_LT(kv::math::Angle(c.rotation(), kv::math::Euler(0, 30, 0)), 0.01f);
    EXPECT_FALSE(c.gameObject().GetComponent<kv::Rigidbody>()->isKinematic);
    EXPECT_TRUE(items->GetChild(1)->gameObject().GetComponent<kv::Rigidbody>()->isKinematic);
}

// A record may come from an older game or a damaged copy: what cannot be re-created is skipped,
// the rest of the cafe still loads.
TEST_F(CafeSave, EntriesThatCannotComeBackAreSkipped) {
    const kv::Quaternion upright = kv::math::Identity();
    record().KaveloObjects = {
        {"Chair", {1, 0, 1}, upright, ""},         {"chair", {2, 0, 1}, upright, ""},  // ids match exactly
        {"Chair", {3, -1000, 1}, upright, ""},     {"Chair", {kNaN, 0, 1}, upright, ""},
        {"Chair", {4, 0, 1}, {kInf, 0, 0, 1}, ""}, {"WallClock", {5, 2, 1}, upright, ""},
    };
    record().KaveloHandObjects.assign(9, KaveloObjectData{"Chair", {0, 0, 0}, upright, ""});
    BuildCafe();
    rt.Frame(kFrame);
    EXPECT_EQ(Ids(hand).size(), 8u);
    EXPECT_EQ(Logged(kv::LogLevel::Warning, "ignored"), 1);
    ASSERT_TRUE(UntilLoaded());
    EXPECT_EQ(Ids(items), (std::vector<std::string>{"Chair", "WallClock"}));
    EXPECT_EQ(Logged(kv::LogLevel::Warning, "finite"), 2);
}

// A big cafe loads a few items a frame, three frames after the scene starts; until the last one is
// in, a save would lose the rest, so it is refused.
TEST_F(CafeSave, TheLoadKeepsToItsBudgetAndSavesWaitForIt) {
    constexpr int kCount = 40;
    record().KaveloObjects.assign(kCount, KaveloObjectData{"Chair", {0, 1, 0}, kv::math::Identity(), ""});
    double now = 0;
    rt.clocks().monotonicSeconds = [&now] { return now += 0.001; };  // every reading costs a millisecond
    BuildCafe();
    std::vector<std::size_t> perFrame;
    while (!gm->IsFinishLoading && perFrame.size() < 100) {
        const std::size_t before = items->children().size();
        gm->SaveAll();
        rt.Frame(kFrame);
        perFrame.push_back(items->children().size() - before);
    }
    ASSERT_TRUE(gm->IsFinishLoading);
    EXPECT_EQ(items->children().size(), static_cast<std::size_t>(kCount));
    EXPECT_EQ(perFrame[0] + perFrame[1], 0u);
    for (std::size_t n : perFrame) EXPECT_LE(n, 8u);
    ASSERT_TRUE(saves().WaitForPendingWrites(3000));
    EXPECT_FALSE(saves().IsFileExist(SaveLoadDataManager::PLAYER_FILE_NAME));
}

// Until the last item is back nothing moves: a part listed before the table under it would
// otherwise fall while the table is still to come. Then each is let go.
TEST_F(CafeSave, ItemsHoldStillUntilTheWholeCafeIsBack) {
    Define("Tower", 0, false, nullptr, true);
    record().KaveloObjects.assign(30, KaveloObjectData{"Chair", {0, 1, 0}, kv::math::Identity(), ""});
    record().KaveloObjects.insert(record().KaveloObjects.begin(),
                                  KaveloObjectData{"Tower", {2, 1, 0}, kv::math::Identity(), ""});
    double now = 0;
    rt.clocks().monotonicSeconds = [&now] { return now += 0.001; };
    BuildCafe();
    int frames = 0;
    for (; !gm->IsFinishLoading && frames < 100; ++frames) {
        rt.Frame(kFrame);
        if (items->childCount() > 0 && !gm->IsFinishLoading) {
            EXPECT_FLOAT_EQ(items->GetChild(0)->position().y, 1.0f) << "frame " << frames;
        }
    }
    ASSERT_TRUE(gm->IsFinishLoading);
    EXPECT_GT(frames, 3) << "the load should span several frames";
    EXPECT_FALSE(items->GetChild(0)->GetComponent<kv::Rigidbody>()->isKinematic);
    Play(0.5f);
    EXPECT_LT(items->GetChild(0)->position().y, 0.5f) << "let go, it falls";
}

// A seat on a saucer desk, its top on a slim stalk: the parts on the top come back where they
// were saved, however often the cafe is entered again. Each load wakes the whole seat on fresh
// contacts; a part that moved by a hair each time would in the end be off the top.
TEST_F(CafeSave, ASeatOnAStalkDeskStaysPutAcrossReloads) {
    struct Box {
        kv::Vector3 centre, size;
    };
    auto solid = [&](const std::string& id, std::vector<Box> boxes, float mass) {
        auto item = std::make_shared<BuildItem>();
        item->assetName = id;
        std::weak_ptr<const BuildItem> self = item;
        item->Prefab = kv::MakeTemplate("Items/" + id, [self, id, boxes, mass] {
            kv::GameObject* go = kv::GameObject::Create(id, nullptr, false);
            go->AddComponent<PickablesScript>()->itemToPlace = self.lock();
            for (const Box& b : boxes) {
                auto* c = go->AddComponent<kv::BoxCollider>();
                c->center = b.centre;
                c->size = b.size;
            }
            auto* body = go->AddComponent<kv::Rigidbody>();
            body->mass = mass;
            if (boxes.size() == 1) body->collisionDetectionMode = kv::CollisionDetectionMode::Continuous;
            return go;
        });
        catalogue.push_back(item);
        return item;
    };
    // The alien set's sizes: its desk stands on a 20 cm stalk, the tower at one end of the top.
    const BuildItemRef desk = solid("Desk",
                                    {{{0, 0.72f, 0}, {1.3f, 0.08f, 0.7f}},
                                     {{0, 0.35f, 0}, {0.2f, 0.7f, 0.2f}},
                                     {{0, 0.03f, 0}, {0.42f, 0.06f, 0.42f}}},
                                    20);
    const BuildItemRef tower = solid("Tower", {{{0, 0, 0}, {0.36f, 0.62f, 0.36f}}}, 9);
    const BuildItemRef screen = solid("Screen", {{{0, 0, 0}, {0.64f, 0.52f, 0.2f}}}, 4);
    const BuildItemRef keys = solid("Keys", {{{0, 0, 0}, {0.6f, 0.032f, 0.18f}}}, 0.7f);
    const BuildItemRef mouse = solid("Mouse", {{{0, 0, 0}, {0.1f, 0.04f, 0.1f}}}, 0.1f);
    kv::GameObject* floor = kv::GameObject::Create("Floor");
    auto* ground = floor->AddComponent<kv::BoxCollider>();
    ground->center = {0, -0.5f, 0};
    ground->size = {20, 1, 20};

    BuildCafe();
    ASSERT_TRUE(UntilLoaded());
    Place(desk, {0, 0.005f, 0});
    Place(tower, {-0.36f, 1.075f, -0.14f});
    Place(screen, {0.22f, 1.025f, -0.23f});
    Place(keys, {0.22f, 0.781f, 0.22f});
    Place(mouse, {0.5f, 0.785f, 0.22f});
    Play(4);
    std::vector<kv::Vector3> placed;
    for (const kv::Transform* c : items->children()) placed.push_back(c->position());
    for (int load = 1; load <= 5; ++load) {
        gm->SaveAll();
        ASSERT_TRUE(saves().WaitForPendingWrites(3000));
        std::optional<PlayerSaveData> file = saves().Load(SaveLoadDataManager::PLAYER_FILE_NAME);
        ASSERT_TRUE(file);
        LeaveCafe();
        SaveLoadDataManager::Instance()->SetPlayerSaveData(*file);
        BuildCafe();
        ASSERT_TRUE(UntilLoaded());
        Play(3);
        ASSERT_EQ(items->childCount(), 5);
        for (int i = 0; i < 5; ++i) {
            const kv::Transform& part = *items->GetChild(i);
            EXPECT_LT(kv::math::Distance(part.position(), placed[std::size_t(i)]), 0.001f)
                << part.gameObject().name() << " after load " << load;
        }
    }
}

// Sent to the background, the game saves the cafe, unless a full save has just been made: a
// phone flicking between apps does not write the file each time.
TEST_F(CafeSave, GoingToTheBackgroundSavesUnlessASaveWasJustMade) {
    BuildCafe();
    ASSERT_TRUE(UntilLoaded());
    const auto name = SaveLoadDataManager::PLAYER_FILE_NAME;
    auto background = [&] {
        rt.SetApplicationPaused(true);
        rt.SetApplicationPaused(false);
        EXPECT_TRUE(saves().WaitForPendingWrites(3000));
        return saves().IsFileExist(name);
    };
    gm->SaveAll();
    ASSERT_TRUE(saves().WaitForPendingWrites(3000));
    ASSERT_TRUE(saves().Delete(name));
    Play(1.5f);
    EXPECT_FALSE(background());
    Play(0.6f);
    EXPECT_TRUE(background());
    ASSERT_TRUE(saves().Delete(name));
    EXPECT_FALSE(background());  // that save counts as the latest too
}

}  // namespace
