#pragma once
#include "content/data/ContentData.hpp"
#include "content/screens/Widgets.hpp"
#include "engine/scene/GameObject.hpp"

namespace kav {
class BillingManager;
class BlackMarketManager;
class GajiManager;
class InternetManager;
class OPKaveloUpgrade;
class ShopInstance;
}  // namespace kav

namespace kav::content::desk {

class DeskWindows;

// What the desk's screens are wired to: the shop computer, the black market, the desk's upgrades.
struct DeskSystems {
    const ContentData& data;
    ShopInstance* shop = nullptr;
    BlackMarketManager* blackMarket = nullptr;
    OPKaveloUpgrade* upgrades = nullptr;
    BillingManager* billing = nullptr;  // built asleep, so not yet registered as the scene's
    GajiManager* salaries = nullptr;
    InternetManager* internet = nullptr;
};

// The operator screen: a world canvas of 1280 x 720 units laid over the monitor's glass (the
// anchor's -z side faces the operator), a small desktop with the balances, the clock, the open
// switch and the apps. Returns the canvas's object.
kv::GameObject* BuildDeskScreen(kv::GameObject* anchor, float glassWidth, DeskSystems& systems);

// The windows of the apps, each in its own file.
void BuildBillingApp(DeskWindows& desk, kv::GameObject* parent, kv::GameObject* icons, DeskSystems& systems);
void BuildShopApp(DeskWindows& desk, kv::GameObject* parent, kv::GameObject* icons, DeskSystems& systems);
void BuildUpgradesApp(DeskWindows& desk, kv::GameObject* parent, kv::GameObject* icons, DeskSystems& systems);
void BuildBlackMarketApp(DeskWindows& desk, kv::GameObject* parent, kv::GameObject* icons, DeskSystems& systems);
void BuildNameApp(DeskWindows& desk, kv::GameObject* parent, kv::GameObject* icons, DeskSystems& systems);
void BuildStaffApp(DeskWindows& desk, kv::GameObject* parent, kv::GameObject* icons, DeskSystems& systems);
void BuildInternetApp(DeskWindows& desk, kv::GameObject* parent, kv::GameObject* icons, DeskSystems& systems);
void BuildBonusApp(DeskWindows& desk, kv::GameObject* parent, kv::GameObject* icons, kv::GameObject* screen);

// Fills `content` with the cards of an unlock list once the cafe has loaded; the list's
// GenericShopUnlock sits on host, which is always on, so that a hidden list still fills.
void AddUnlockCards(kv::GameObject* host, kv::GameObject* content, const ShopTable& table, std::string_view list);

// An app icon on the desktop's grid (column, row) that opens its window.
kv::GameObject* DesktopIcon(DeskWindows& desk, kv::GameObject* icons, const std::string& name,
                            const LanguageTexts& label, char32_t glyph, kv::Color tile, int column, int row,
                            kv::GameObject* window);

}  // namespace kav::content::desk
