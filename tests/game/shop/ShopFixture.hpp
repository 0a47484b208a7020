/*
 * Gives the shop tests a running cafe reduced to its hub, together with builders for items and
 * short queries on the outcome. SetUp brings up saving and sound, then the hub, and runs one frame
 * so that the managers have started before a test acts. Purchases are then judged through the
 * money on the hub, the ids in the save record and the children of the item parent.
 */
#pragma once
#include "TestSaveFolder.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Resources.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/shop/ShopItems.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kav::shoptest {

// A cafe with nothing but its hub, the place bought items go, the save record and a sound table
// holding only the clip a test listens for.
class ShopFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is configured before the save manager is first asked for, so its records go
        // there.
        rt.Service<SaveSystem>().Configure(folder);
        rt.Service<kv::AudioSystem>().OpenSilent();
        save = SaveLoadDataManager::Instance();
        audio = AudioManager::Instance();
        kv::GameObject* hub = kv::GameObject::Create("GameManager", nullptr, false);
        gm = hub->AddComponent<GameManager>();
        // Set while the hub is inactive, so the manager already has its item parent when it
        // starts.
        gm->KaveloItemParent = &kv::GameObject::Create("KaveloItemParent")->transform();
        hub->SetActive(true);
        rt.Frame(1.0f / 60);  // the save manager starts from the new-game record
        gm->IsFinishLoading = true;
    }

    // The sound table holds this one clip, so that a playing effect is that clip.
    void Listen(const char* clip) {
        audio->ListAudioData() = {{clip,
                                   std::make_shared<kv::AudioClip>(clip, std::vector<std::int16_t>(800, 900), 1, 8000),
                                   SoundType::SFX, 1}};
        // Cuts off an effect left over from an earlier step; otherwise Played could answer for the
        // old sound.
        audio->AudioSourceSFX()->Stop();
    }
    // True only while the effect lasts, so ask right after the action.
    bool Played() const { return audio->AudioSourceSFX()->isPlaying(); }

    // The names are in the order English, Indonesian. The template's object carries the id as its
    // name, so a delivered item can be recognised; the id is captured by value because the
    // template outlives this call.
    static ShopItemPCRef Part(const std::string& id, float price, float bonus = 0) {
        auto item = std::make_shared<ShopItemPC>();
        item->_itemID = id;
        item->_itemNames = {id + " (en)", id + " (id)"};
        item->_price = price;
        item->_bonus = bonus;
        item->ItemPrefab = kv::MakeTemplate(id, [id] { return kv::GameObject::Create(id, nullptr, false); });
        return item;
    }
    static ShopItemUnlockableRef Unlock(const std::string& id, float price, MoneyType kind = MoneyType::Normal) {
        auto item = std::make_shared<ShopItemUnlockable>();
        item->_itemID = id;
        item->ItemDescriptions = {id + " does this", id + " begini"};
        item->_price = price;
        item->_moneyType = kind;
        return item;
    }
    // Counts entries and doesn't just look for one, so an id recorded twice would show as 2.
    std::size_t Owned(const std::string& id) const {
        const auto& skills = save->playerSaveData().ListSkills;
        return std::size_t(std::count(skills.begin(), skills.end(), id));
    }
    std::size_t Delivered() const { return gm->KaveloItemParent->children().size(); }

    // Declared before the runtime and therefore destroyed after it, so the folder object outlives
    // the services configured with it.
    TestSaveFolder folder;
    kv::Runtime rt{11};
    SaveLoadDataManager* save = nullptr;
    AudioManager* audio = nullptr;
    GameManager* gm = nullptr;
};

}  // namespace kav::shoptest
