/*
 * Puts the operator's desk into the cafe and joins its models, shop systems, screen and tablet.
 * The order matters: the models come first because the trigger, upgrades, screen and camera attach
 * to them, and the shop is stocked before the screen is given its free decorations, which are read
 * from the shop's lists. The shop, black market, salary and other managers share one "Desk" node
 * and are passed to the screen and tablet as pointers. The player is linked last, with the desk's
 * camera, the tablet and a handler for opening the screen. Missing managers, game manager or
 * player are tolerated, and their links are left out.
 */
#include "content/cafe/CafeScene.hpp"
#include "content/desk/DeskModels.hpp"
#include "content/desk/DeskScreen.hpp"
#include "content/desk/ShopCards.hpp"
#include "content/desk/Tablet.hpp"
#include "content/items/ItemCatalogue.hpp"
#include "content/kit/Props.hpp"
#include "content/places/Cafe.hpp"
#include "content/places/Spots.hpp"
#include "engine/animation/CameraBrain.hpp"
#include "engine/animation/VirtualCamera.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/OnScreenControls.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/GajiManager.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/InternetManager.hpp"
#include "game/cafe/KaveloNameScript.hpp"
#include "game/cafe/OPKaveloScreenScript.hpp"
#include "game/cafe/OPKaveloUpgrade.hpp"
#include "game/cafe/OnTriggerEnterOPKaveloScreen.hpp"
#include "game/cafe/TabletMenuScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/shop/BlackMarketManager.hpp"
#include "game/shop/ShopInstance.hpp"

#include <algorithm>
#include <vector>

namespace kav::content {

using kv::GameObject;
using kv::Vector3;

namespace {

constexpr float kDeskViewBlend = 1.2f;  // seconds to sit down; each visible desk upgrade takes 0.2 off
constexpr float kDeskViewFov = 37;

// Bought goods land on the depot's floor; a map without the depot delivers beside the cafe door.
GameObject* DeliverySpots(GameObject* root) {
    GameObject* spots = AddNode(root, "ShopDeliverySpots");
    // Counts the depot's spots, so that the two by the door are made only when there are none.
    int found = 0;
    for (const Spot& s : StreetSpots())
        if (s.name.starts_with("DepotDrop")) {
            AddNode(spots, std::string(s.name), s.position);
            ++found;
        }
    if (found == 0) {
        const Vector3 door = StreetSpot("CafeDoor").position;
        // One spot on each side of the door: for a door at (0, 0, 0) they are (-1, 0.3, -1.5) and
        // (1, 0.3, -1.5).
        for (float dx : {-1.0f, 1.0f}) AddNode(spots, "DoorDrop", door + Vector3(dx, 0.3f, -1.5f));
    }
    return spots;
}

// A tab's goods: the ones data/shop.yaml names, else the catalogue's first three of that tab.
ShopInstance::Items TabItems(const ShopTab& tab) {
    ShopInstance::Items out;
    for (const std::string& id : tab.items) {
        if (const CatalogueItem* item = FindCatalogueItem(id))
            out.push_back(item->shop);
        else
            kv::Log::Warning("The shop's tab '{}' names '{}', which the catalogue does not sell", tab.tab, id);
    }
    // The catalogue fills a tab only if the data names nothing for it. A tab whose names are all
    // unknown stays empty, with a warning for each, and a list given by name is not cut to kSlots
    // here.
    for (const CatalogueItem& item : ItemCatalogue())
        if (out.size() < ShopInstance::kSlots && tab.items.empty() && item.tab == tab.tab) out.push_back(item.shop);
    return out;
}

void StockShop(ShopInstance& shop, const ShopTable& table) {
    // Matched by position alone: the first tab of the table fills the casings, the seventh the
    // first decoration list, whatever the tabs are called. The order must therefore follow the
    // table's. Tabs past the twelfth are ignored, and lists without a tab are left as they were.
    ShopInstance::Items* tabs[]{&shop.CasingShopItems,  &shop.MonitorShopItems, &shop.KeyboardShopItems,
                                &shop.MejaShopItems,    &shop.MouseShopItems,   &shop.BangkuItems,
                                &shop.DecorationItems,  &shop.DecorationItems2, &shop.DecorationItems3,
                                &shop.DecorationItems4, &shop.DecorationItems5, &shop.DecorationItems6};
    for (std::size_t i = 0; i < table.tabs.size() && i < std::size(tabs); ++i) *tabs[i] = TabItems(table.tabs[i]);
}

void StockBlackMarket(BlackMarketManager& market, const ShopTable& table) {
    market._shopUIContentPrefab = desk::BlackMarketCardTemplate();
    for (const BlackMarketRow& row : table.blackMarket) {
        const CatalogueItem* item = FindCatalogueItem(row.item);
        if (!item || !item->shop) {
            kv::Log::Warning("The black market sells '{}', which the catalogue does not have", row.item);
            continue;
        }
        // A copy, because the price may be changed below and the catalogue's own item, which the
        // ordinary shop sells, must keep its price.
        auto goods = std::make_shared<ShopItemPC>(*item->shop);
        // Without a price in the row the goods keep the catalogue's price and currency, and the
        // row's pay is not looked at. With one, the list of prices is emptied as well, so the
        // single price stands alone.
        if (row.price) {
            goods->_price = *row.price;
            goods->_prices = {};
            goods->_moneyType = row.pay;
        }
        market._blackMarketItems.push_back({goods, row.disc});
    }
}

// Hands over the plain and the better model of five things. Nothing is shown or hidden here, and
// swapping the two of a pair would turn that upgrade round.
void WireUpgrades(OPKaveloUpgrade& up, const DeskModels& desk) {
    up.OriginalTableObj = desk.table;
    up.UpgradeTableObj = desk.grandTable;
    up.OriginalCPUObj = desk.tower;
    up.UpgradeCPUObj = desk.turboTower;
    up.OriginalChairObj = desk.chair;
    up.UpgradeChairObj = desk.bossChair;
    up.OriginalMouseObj = desk.mouse;
    up.UpgradeMouseObj = desk.gamingMouse;
    up.OriginalKeyboardObj = desk.keyboard;
    up.UpgradeKeyboardObj = desk.glowKeyboard;
}

// The free decoration of an ad is any of the decoration tabs' goods.
void FreeDecorations(OPKaveloScreenScript& screen, const ShopInstance& shop, const DeskModels& desk) {
    // Relies on StockShop having filled the lists. Goods without a prefab are passed over as there
    // is nothing to spawn, and one that stands on two tabs is entered twice.
    screen._dekorSpawner = &desk.decorationDrop->transform();
    for (const auto* tab : {&shop.DecorationItems, &shop.DecorationItems2, &shop.DecorationItems3,
                            &shop.DecorationItems4, &shop.DecorationItems5, &shop.DecorationItems6})
        for (const ShopItemPCRef& item : *tab)
            if (item && item->ItemPrefab) screen._dekorItemPrefabs.push_back(item->ItemPrefab);
}

void DeskTrigger(const DeskModels& desk) {
    GameObject* go = AddNode(desk.root, "DeskTrigger", {0.1f, 1.0f, -0.8f});
    auto* box = go->AddComponent<kv::BoxCollider>();
    box->isTrigger = true;
    // Centred one unit up and two high, so it reaches from the desk's floor level to 2.0. As a
    // child of the desk it turns with the desk's yaw.
    box->size = {1.8f, 2.0f, 1.2f};
    auto* trigger = go->AddComponent<OnTriggerEnterOPKaveloScreen>();
    trigger->_isInteractionToggleEnter = true;
    trigger->interactionNameEn = "Sit at the operator PC";
    trigger->interactionNameId = "Duduk di PC operator";
}

// A stick or the look area held down as the tablet opens is let go, or the player would walk on.
void ReleaseSticksOnOpen(TabletMenuScript& tablet, const CafeScene& scene) {
    // The sticks are found through the game manager, so its mobile canvas must be set before the
    // desk is added. Otherwise the tablet's list stays empty.
    GameObject* sticks = scene.gameManager ? scene.gameManager->mobileUICanvas.get() : nullptr;
    if (!sticks) return;
    std::vector<kv::ui::OnScreenStick*> moves;
    std::vector<kv::ui::OnScreenLookArea*> looks;
    sticks->GetComponentsInChildren(moves, true);
    sticks->GetComponentsInChildren(looks, true);
    for (kv::ui::OnScreenStick* s : moves) tablet.objToPointerUp.emplace_back(&s->gameObject());
    for (kv::ui::OnScreenLookArea* l : looks) tablet.objToPointerUp.emplace_back(&l->gameObject());
}

}  // namespace

void AddOperatorDesk(CafeScene& scene) {
    const Spot& spot = StreetSpot("OperatorDesk");
    const DeskModels desk = BuildDeskModels(scene.root, spot.position, spot.yaw);
    DeskTrigger(desk);

    GameObject* managers = AddNode(scene.managers ? scene.managers : scene.root, "Desk");
    auto* shop = managers->AddComponent<ShopInstance>();
    shop->ItemSpawnerParent = &DeliverySpots(scene.root)->transform();
    StockShop(*shop, scene.data.shop);
    auto* market = managers->AddComponent<BlackMarketManager>();
    StockBlackMarket(*market, scene.data.shop);
    auto* tiers = managers->AddComponent<TabletManager>();
    auto* salaries = managers->AddComponent<GajiManager>();
    auto* internet = managers->AddComponent<InternetManager>();

    auto* upgrades = desk.root->AddComponent<OPKaveloUpgrade>();
    WireUpgrades(*upgrades, desk);
    if (scene.gameManager) scene.gameManager->kaveloUpgradeScript = upgrades;

    // May be null. The screen and the tablet are both handed the same pointer, so both must cope
    // with having no billing.
    auto* billing = scene.managers ? scene.managers->GetComponentInChildren<BillingManager>(true) : nullptr;
    desk::DeskSystems systems{scene.data, shop, market, upgrades, billing, salaries, internet};
    GameObject* screenGo = desk::BuildDeskScreen(desk.screen, kDeskScreenWidth, systems);
    auto* screen = screenGo->GetComponent<OPKaveloScreenScript>();
    FreeDecorations(*screen, *shop, desk);
    auto* names = screenGo->GetComponent<KaveloNameScript>();
    names->OnKaveloNameShown.Add(names, [](const std::string& name) { PaintCafeName(name); });
    // Switched on after the decorations and the name handler are in place, so a name shown from
    // here on reaches the painter.
    screenGo->SetActive(true);

    auto* deskView = desk.eyes->AddComponent<kv::VirtualCamera>();
    deskView->priority = 20;
    deskView->fieldOfView = kDeskViewFov;
    // Off until someone sits down. The player gets it below as KaveloCamera.
    deskView->SetEnabled(false);

    TabletMenuScript* tablet = desk::BuildTablet(scene.root, managers, scene.data, *tiers, market, billing);
    ReleaseSticksOnOpen(*tablet, scene);
    ::kav::PlayerScript* player =
        scene.player ? scene.player->GetComponentInChildren<::kav::PlayerScript>(true) : nullptr;
    if (player) {
        player->KaveloCamera = deskView;
        player->tabletMenu = tablet;
        // The handler holds a reference it can test, not a bare pointer, so opening does nothing
        // if the screen is gone by then. The button is checked before an ad is tried.
        kv::Ref<OPKaveloScreenScript> ref(screen);
        player->OnOpenKaveloScreen.Add(screen, [ref] {
            if (OPKaveloScreenScript* s = ref.get()) {
                s->CheckAdsButton();
                s->TryShowAds();
            }
        });
    }
    // Looked up apart from the PlayerScript, so the blend time is set even if the player has no
    // script. The upgrades get the same camera brain.
    if (auto* brain = scene.player ? scene.player->GetComponentInChildren<kv::CameraBrain>(true) : nullptr) {
        brain->blendTime = kDeskViewBlend;
        upgrades->mainCamera = brain;
    }
}

}  // namespace kav::content
