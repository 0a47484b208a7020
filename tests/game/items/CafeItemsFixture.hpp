/*
 * Builds a minimal cafe on a runtime of its own, for tests of placed and held items and of saving
 * them. A test defines its items first, then calls BuildCafe, which hands the catalogue to the
 * registry and wakes the managers, and runs UntilLoaded before it relies on the placed items or a
 * save. LeaveCafe followed by BuildCafe plays leaving and entering again, while the record held by
 * SaveLoadDataManager carries over.
 */
#pragma once
#include "TestSaveFolder.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/items/DataManager.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/player/InventoryScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/shop/ShopItems.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kav::testing {

constexpr float kFrame = 1.0f / 60.0f;

// A cafe with only what its items need: the hub, the registry, the item parent and a player
// with a hotbar, saving into a folder of its own. The player's object stays asleep: only its
// hand and hotbar are used.
class CafeItems : public ::testing::Test {
protected:
    // The save system gets the test's folder before SaveLoadDataManager is first asked for, so the
    // record is looked for there.
    void SetUp() override {
        rt.SetLogSink([this](kv::LogLevel level, std::string_view m) { log.push_back({level, std::string(m)}); });
        rt.MakeCurrent();
        saves().Configure(folder);
        SaveLoadDataManager::Instance();
        rt.Frame(kFrame);  // the record is loaded before the cafe starts, as in the game
    }
    // Saves are written in the background; waiting up to 3 s lets them finish before the fixture's
    // folder object goes.
    void TearDown() override { saves().WaitForPendingWrites(3000); }

    // A floating item: a box with a body that gravity leaves alone, so poses stay as set; unless
    // it `falls`.
    BuildItemRef Define(const std::string& id, std::int32_t flags = 0, bool wall = false, ShopItemPCRef shop = nullptr,
                        bool falls = false) {
        auto item = std::make_shared<BuildItem>();
        item->assetName = id;
        item->Name = id;
        item->isWallObject = wall;
        // The item holds the Prefab and the Prefab's builder refers back to the item; a shared
        // pointer here would make a cycle that never frees either. The catalogue keeps the item
        // alive for lock().
        std::weak_ptr<const BuildItem> self = item;
        item->Prefab = kv::MakeTemplate("Items/" + id, [self, id, flags, shop, falls] {
            kv::GameObject* go = kv::GameObject::Create(id, nullptr, false);
            go->SetTag("Pickable");
            auto* pickable = go->AddComponent<PickablesScript>();
            pickable->itemToPlace = self.lock();
            pickable->Shopitem = shop;
            // Without flags the item has no EntityEnumFlag at all, rather than one that holds 0.
            if (flags != 0) go->AddComponent<EntityEnumFlag>()->_entityEnum = flags;
            go->AddComponent<kv::BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
            go->AddComponent<kv::Rigidbody>()->useGravity = falls;
            return go;
        });
        catalogue.push_back(item);
        return item;
    }

    // The tree stays inactive until its links are set, so the managers wake with them in place.
    // The registry takes the catalogue as it stands now: items defined later are unknown to this
    // cafe.
    void BuildCafe() {
        cafe = kv::GameObject::Create("Cafe", nullptr, false);
        kv::GameObject* managers = kv::GameObject::Create("Managers", cafe);
        registry = managers->AddComponent<DataManager>();
        registry->_buildItems = catalogue;
        items = &kv::GameObject::Create("KaveloItems", cafe)->transform();
        kv::GameObject* body = kv::GameObject::Create("Player", cafe, false);
        player = body->AddComponent<PlayerScript>();
        inventory = body->AddComponent<InventoryScript>();
        player->inventoryScript = inventory;
        hand = &kv::GameObject::Create("HeldItems", body)->transform();
        player->heldItemParent = hand;
        gm = managers->AddComponent<GameManager>();
        gm->KaveloItemParent = items;
        gm->PlayerScript = player;
        cafe->SetActive(true);
    }
    // The frame lets the deferred destruction happen. Afterwards the pointers into the cafe are
    // stale until BuildCafe sets them again.
    void LeaveCafe() {
        kv::Destroy(cafe);
        rt.Frame(kFrame);
    }
    // Frames until the placed items are back; false if that never happens.
    bool UntilLoaded(int maxFrames = 120) {
        for (int i = 0; i < maxFrames && !gm->IsFinishLoading; ++i) rt.Frame(kFrame);
        return gm->IsFinishLoading;
    }
    void Play(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) rt.Frame(kFrame);
    }
    kv::GameObject* Place(const BuildItemRef& item, kv::Vector3 at, kv::Vector3 euler = {0, 0, 0}) {
        return kv::Instantiate(item->Prefab, at, kv::math::Euler(euler), items);
    }
    static std::string IdOf(const kv::Transform* t) {
        const auto* p = t ? t->gameObject().GetComponent<PickablesScript>() : nullptr;
        return p && p->itemToPlace ? p->itemToPlace->assetName : "";
    }
    // Keeps the order of the children, so tests can compare whole sequences. A destroyed object
    // can remain a child until the frame ends, hence the check.
    std::vector<std::string> Ids(const kv::Transform* parent) const {
        std::vector<std::string> out;
        for (const kv::Transform* c : parent->children())
            if (!c->gameObject().IsDestroying()) out.push_back(IdOf(c));
        return out;
    }
    int Logged(kv::LogLevel level, std::string_view part) const {
        int n = 0;
        // Each match adds 1, as the whole condition is a bool; an empty part matches any message
        // of that level.
        for (const auto& [l, m] : log) n += l == level && m.find(part) != std::string::npos;
        return n;
    }
    SaveSystem& saves() { return rt.Service<SaveSystem>(); }
    // A reference to the live record: tests fill it before BuildCafe to decide what the cafe will
    // load.
    PlayerSaveData& record() { return SaveLoadDataManager::Instance()->playerSaveData(); }

    // Declared before the runtime and so destroyed after it.
    TestSaveFolder folder;
    kv::Runtime rt{11};
    std::vector<std::pair<kv::LogLevel, std::string>> log;
    std::vector<BuildItemRef> catalogue;
    kv::GameObject* cafe = nullptr;
    GameManager* gm = nullptr;
    DataManager* registry = nullptr;
    kv::Transform* items = nullptr;
    PlayerScript* player = nullptr;
    InventoryScript* inventory = nullptr;
    kv::Transform* hand = nullptr;
};

}  // namespace kav::testing
