/*
 * Sets up a started cafe hub with billing and supplies tables, parts and customers for tests of
 * the seats. A test makes a seat with Seat, fills it through Complete or through single Part and
 * Enter calls, and puts a Customer on it. Parts reach the seat by direct calls of its trigger
 * handlers, so neither their position nor a physics step matters. A derived fixture with its own
 * SetUp must call this one first, because gm and billing are null until then.
 */
#pragma once
#include "TestSaveFolder.hpp"
#include "content/seats/BillingRow.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/BillingPrefab.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/MonitorScreenScript.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/save/SaveSystem.hpp"
#include "game/shop/ShopItems.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kav::test {

// The cafe's hub and billing with two price tables, and builders for tables, parts and customers
// as the content makes them. Parts go into a seat as its volume would report them.
class SeatFixture : public ::testing::Test {
protected:
    // The two enums go into different fields of EntityEnumFlag, kConsole into _entityEnum2 and
    // kNormal into _entityEnum. Both are plain integers here, so the compiler does not notice a
    // mix-up.
    static constexpr std::int32_t kConsole = static_cast<std::int32_t>(EntityEnum2::ConsolePart);
    static constexpr std::int32_t kNormal = static_cast<std::int32_t>(EntityEnum::NormalPCSet);
    static constexpr std::int32_t kNoFlag = -1;  // a part without EntityEnumFlag

    void SetUp() override {
        rt.Service<SaveSystem>().Configure(folder);  // payments write the player's record
        // Kept inactive until the price tables, windows and wallpapers are set, so that both
        // components wake with them in place.
        kv::GameObject* managers = kv::GameObject::Create("Managers", nullptr, false);
        gm = managers->AddComponent<GameManager>();
        billing = managers->AddComponent<BillingManager>();
        billing->UIBillingPrefab = content::BillingRowTemplate();
        // The two lists share the key 60 but with different figures, 5000 against 6000, while 120
        // and 180 stand in one list each. A lookup in the wrong list therefore gives a visibly
        // different result.
        billing->_billings = {{60, 5000, 40000}, {120, 9000, 75000}};
        billing->_consoleBillings = {{60, 6000, 50000}, {180, 15000, 150000}};
        billing->BillingSpawnParent = &kv::GameObject::Create("Window")->transform();
        billing->BillingSpawnParentTablet = &kv::GameObject::Create("Tablet")->transform();
        gm->offWallpaper = Wallpaper("off");
        gm->waitBillingWallpaper = Wallpaper("wait");
        gm->inUseWallpaper = {Wallpaper("desktop")};
        managers->SetActive(true);
        rt.Frame(0.02f);  // the game manager starts, as the cafe does, before any seat
    }

    // Each call makes a texture of its own. The images are empty, so wallpapers are told apart by
    // which texture they hold, not by pixels.
    static kv::SpriteRef Wallpaper(const std::string& name) {
        return kv::MakeSprite(std::make_shared<kv::Texture>(kv::Image{}), name);
    }

    // A table whose flags give the seat its theme and kind; its shop record rates it.
    ComputerSetScript* Seat(EntityEnum theme = EntityEnum::NormalPCSet, bool console = false, float bonus = 0,
                            float wp = 0) {
        // The tag, flags and shop record go on while the table is inactive, so the seat below it
        // finds them all when it wakes.
        kv::GameObject* table = kv::GameObject::Create("Table", nullptr, false);
        table->SetTag("Table");
        auto* flag = table->AddComponent<EntityEnumFlag>();
        flag->_entityEnum = static_cast<std::int32_t>(theme);
        flag->_entityEnum2 = console ? kConsole : 0;
        table->AddComponent<PickablesScript>()->Shopitem = Shop(bonus, wp);
        kv::GameObject* seatGo = kv::GameObject::Create("ComputerSet", table);
        auto* seat = seatGo->AddComponent<ComputerSetScript>();
        table->SetActive(true);
        return seat;
    }

    // A new record for each call, so changing the rating of one part leaves the others alone.
    static std::shared_ptr<ShopItemPC> Shop(float bonus, float wp) {
        auto shop = std::make_shared<ShopItemPC>();
        shop->_bonus = bonus;
        shop->_wp = wp;
        return shop;
    }

    // A part as the item templates make it.
    kv::GameObject* Part(std::string_view tag, std::int32_t theme = kNormal, std::int32_t flags2 = 0, float bonus = 0,
                         float wp = 0) {
        kv::GameObject* go = kv::GameObject::Create(std::string(tag), nullptr, false);
        go->SetTag(std::string(tag));
        go->AddComponent<kv::BoxCollider>();
        go->AddComponent<kv::Rigidbody>()->isKinematic = true;  // at rest, as a part on a table
        go->AddComponent<PickablesScript>()->Shopitem = Shop(bonus, wp);
        // With kNoFlag the component is left out entirely; the value -1 is never stored as a
        // theme.
        if (theme != kNoFlag) {
            auto* flag = go->AddComponent<EntityEnumFlag>();
            flag->_entityEnum = theme;
            flag->_entityEnum2 = flags2;
        }
        if (tag == ComputerSetScript::kMonitorTag) {
            go->AddComponent<kv::MeshFilter>();
            auto* r = go->AddComponent<kv::MeshRenderer>();
            // Two separate materials, with the screen at index 1, so a picture put on the wrong
            // slot can be noticed. They are new for each monitor, so two monitors never share a
            // screen.
            r->sharedMaterials = {std::make_shared<kv::Material>(), std::make_shared<kv::Material>()};
            auto* screen = go->AddComponent<MonitorScreenScript>();
            screen->mesh = r;
            screen->screenMatIdx = {1};
        }
        // The points are bare named children, added before activation so that the chair has them
        // when it wakes or enters a seat.
        if (tag == ComputerSetScript::kChairTag)
            for (const char* point : {"SitPosition", "BocahSMPSitPosition", "BocahPos1", "BocahPos2"})
                kv::GameObject::Create(point, go);
        go->SetActive(true);
        return go;
    }

    // The part needs a collider, which Part gives it. Nothing is moved, so a part stays in the
    // seat until Leave is called.
    static void Enter(ComputerSetScript* seat, kv::GameObject* part) {
        seat->OnTriggerEnter(*part->GetComponent<kv::Collider>());
    }
    static void Leave(ComputerSetScript* seat, kv::GameObject* part) {
        seat->OnTriggerExit(*part->GetComponent<kv::Collider>());
    }

    // Every kind a complete seat needs, in the seat's theme and kind.
    void Complete(ComputerSetScript* seat, float bonus = 1, float wp = 1) {
        // Theme and kind are read from the seat, so it must already be awake. With the defaults a
        // normal seat gets five parts rated 1 each, and a console seat four, as it takes no mouse.
        const auto theme = static_cast<std::int32_t>(seat->pcTheme);
        const std::int32_t console = seat->isConsoleSet ? kConsole : 0;
        for (std::string_view tag : {ComputerSetScript::kChairTag, ComputerSetScript::kMonitorTag,
                                     ComputerSetScript::kKeyboardTag, ComputerSetScript::kTowerTag})
            Enter(seat, Part(tag, theme, console, bonus, wp));
        if (!seat->isConsoleSet) Enter(seat, Part(ComputerSetScript::kMouseTag, theme, 0, bonus, wp));
    }

    CustomerNPCScript* Customer(CustomerType type = CustomerType::Normal) {
        kv::GameObject* go = kv::GameObject::Create("Customer", nullptr, false);
        auto* c = go->AddComponent<CustomerNPCScript>();
        c->custType = type;
        // Zeroed before waking, so that this chance does not make results vary between runs.
        c->percentageChanceKabur = 0;
        go->SetActive(true);
        return c;
    }

    // For monitors only: Part adds a MonitorScreenScript to no other tag.
    static kv::TextureRef Screen(const kv::GameObject* monitor) {
        return monitor->GetComponent<MonitorScreenScript>()->shownTexture();
    }

    BillingPrefab* Row(int i) { return billing->ListBillingPC[static_cast<std::size_t>(i)].get(); }

    // Destroyed in reverse order, so the runtime goes before the folder it saves to. The raw
    // pointers below refer to components in the runtime's scene and are not to be deleted.
    TestSaveFolder folder;
    kv::Runtime rt{7};
    GameManager* gm = nullptr;
    BillingManager* billing = nullptr;
};

}  // namespace kav::test
