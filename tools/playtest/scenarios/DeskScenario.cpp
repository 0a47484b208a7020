// The operator desk: a returning player with one seat walks in, sits at the desk, buys a case
// from the shop, accepts a customer's billing and gets up. The tour pictures every app and tab
// of the monitor and the tablet's pages, in Indonesian and then in English.
#include "Desk.hpp"
#include "DeskClicks.hpp"
#include "Menus.hpp"
#include "Saves.hpp"
#include "Scenario.hpp"
#include "Walking.hpp"
#include "content/Content.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/TabletMenuScript.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"
#include "game/shop/ShopInstance.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace kv::playtest {

namespace {

bool English() { return kav::SaveLoadDataManager::Instance()->GetLanguage() == kav::Language::English; }

void EnterCafe(Playtest& t) {
    auto* manager = kav::SaveLoadDataManager::Instance();
    t.Step("the save is ready", 3, [&] { return manager->Done(); });
    PlayFromMenu(t, English() ? "Play" : "Main");
    WaitForTheCafeToLoad(t);
}

// The first case on sale, by its name as the card shows it.
std::string FirstCaseName() {
    const kav::ShopInstance* shop = kav::ShopInstance::Instance();
    if (!shop || shop->CasingShopItems.empty()) throw Playtest::Failed{"the shop", "it sells no cases"};
    return kav::TextFor(shop->CasingShopItems[0]->ItemNames(), kav::SaveLoadDataManager::Instance()->GetLanguage());
}

constexpr const char* kWindows = "Street/OperatorDesk/Monitor/Screen/DeskScreen/Windows/";

GameObject* ScreenPart(Playtest& t, const std::string& path) {
    GameObject* go = t.runtime().Find(kWindows + path);
    if (!go) throw Playtest::Failed{"find " + path, "the monitor does not show it"};
    return go;
}

// The shop's tab buttons, in their order.
std::vector<GameObject*> ShopTabs(Playtest& t) {
    std::vector<GameObject*> tabs;
    for (kv::Transform* child : ScreenPart(t, "ShopWindow/Body")->transform().children())
        if (child->gameObject().name().starts_with("Tab")) tabs.push_back(&child->gameObject());
    return tabs;
}

// A returning player's cafe with one seat, who owns the tablet's first three apps and the name
// change.
void WriteTourSave(Runtime& rt) {
    kav::PlayerSaveData record = PrepareCafeRecord({.seats = 1, .items = 6});
    record.ListSkills = {"tablet1", "tablet2", "tablet3", "pcOP1"};
    record.Money = 45000000;  // enough for the desk's upgrades and the tablet's apps
    WriteSave(rt, record);
}

void LeaveForMainMenu(Playtest& t) {
    t.player().Tap(Key::Escape);
    ClickButton(t, English() ? "Main menu" : "Menu utama");
    t.Step("the main menu is back", 10, [&] { return t.runtime().Find("MainMenu/Title") != nullptr; });
}

// Every app of the monitor, each section of the upgrades and each tab of the shop.
void PictureDesk(Playtest& t, const std::string& lang) {
    const bool en = English();
    t.SavePicture("desk-desktop-" + lang);
    const struct {
        const char *id, *en, *window;
    } apps[]{{"Billing", "Billing", "BillingWindow"},
             {"Bonus gratis", "Free bonus", "BonusWindow"},
             {"Upgrade", "Upgrades", "UpgradesWindow"},
             {"Toko", "Shop", "ShopWindow"}};
    for (const auto& app : apps) {
        OpenDeskApp(t, en ? app.en : app.id, app.window);
        t.SavePicture(std::string("desk-") + app.window + "-" + lang);
        const std::string window = app.window;
        if (window == "UpgradesWindow")
            for (const char* section : {"TabletTab", "DeskTab"}) {
                ClickSeen(t, *ScreenPart(t, window + "/Body/" + section));
                t.Play(0.2f);
                t.SavePicture("desk-upgrades-" + std::string(section) + "-" + lang);
            }
        if (window == "ShopWindow")
            for (GameObject* tab : ShopTabs(t)) {
                ClickSeen(t, *tab);
                t.Play(0.2f);
                t.SavePicture("desk-shop-" + tab->name().substr(3) + "-" + lang);
            }
        CloseDeskApp(t);
    }
}

// Buys the given cards of one section of the desk's upgrades, in turn.
void BuyUpgrades(Playtest& t, const std::string& section, std::initializer_list<int> cards) {
    ClickSeen(t, *ScreenPart(t, "UpgradesWindow/Body/" + section + "Tab"));
    t.Play(0.2f);
    kav::GameManager* gm = kav::GameManager::Instance();
    for (int card : cards) {
        GameObject* list = ScreenPart(t, "UpgradesWindow/Body/" + section);
        GameObject* buy = &list->transform().GetChild(card)->Find("Buy")->gameObject();
        const float before = gm->Money();
        ClickSeen(t, *buy);
        t.Step("the " + section + " upgrade " + std::to_string(card + 1) + " is paid for", 2,
               [&] { return gm->Money() < before; });
    }
}

// The grand table and the turbo PC, the first two cards of the desk's upgrades after the name,
// then the tablet's last three apps: pockets, the black market and the desk shop.
void BuyDeskUpgrades(Playtest& t) {
    OpenDeskApp(t, "Upgrade", "UpgradesWindow");
    BuyUpgrades(t, "Desk", {1, 2});
    t.SavePicture("desk-upgrades-bought");
    BuyUpgrades(t, "Tablet", {3, 4, 5});
    t.SavePicture("desk-upgrades-tablet-bought");
    CloseDeskApp(t);
}

// The desk as the operator sees it standing by the chair: the counter, the keyboard, the
// mouse, the chair and the PC under the top.
void PictureDeskFromChair(Playtest& t, const std::string& name) {
    TurnTo(t, "face the desk", -90);
    t.player().MoveMouse({0, -260});  // and look down at it
    t.Play(0.3f);
    t.SavePicture(name);
    t.player().MoveMouse({0, 260});
    t.Play(0.2f);
}

// Still beside the desk: the interact key sits the player down again.
void SitAgain(Playtest& t) {
    kav::PlayerScript* player = kav::GameManager::Instance()->PlayerScript.get();
    t.player().Tap(player->interactKey);
    t.Step("sit down at the desk again", 4, [&] { return player->IsOnKaveloCamera(); });
    t.Play(1.5f);
}

// The tablet from the floor, with the apps its owner has bought so far, and each of their pages.
void PictureTablet(Playtest& t, const std::string& lang) {
    kav::PlayerScript* player = kav::GameManager::Instance()->PlayerScript.get();
    t.player().Tap(Key::Tab);
    t.Step("the tablet opens", 2, [&] { return player->isTabletOpen && !player->IsInTabletAnim(); });
    t.Play(0.4f);  // the tablet springs up into view
    t.SavePicture("tablet-home-" + lang);
    Transform& screen = *player->tabletMenu->transform().Find("Device")->Find("Screen");
    const char* pages[]{"BillingPage", "PocketsPage", "BlackMarketPage", "DeskPage"};
    for (int slot = 0; slot < 4; ++slot) {
        Transform* app = screen.Find("Home")->Find("App" + std::to_string(slot));
        if (!app || !app->gameObject().activeInHierarchy()) continue;  // not bought yet: the tile shows locked
        GameObject& page = screen.Find(pages[slot])->gameObject();
        ClickSeen(t, app->gameObject());
        t.Step(std::string("the tablet shows its ") + pages[slot], 2, [&] { return page.activeInHierarchy(); });
        t.Play(0.3f);
        t.SavePicture("tablet-" + std::string(pages[slot]) + "-" + lang);
        ClickSeen(t, page.transform().Find("Back")->gameObject());
        t.Step("the tablet is back home", 2, [&] { return !page.activeInHierarchy(); });
    }
    t.player().Tap(Key::Tab);
    t.Step("the tablet closes", 2, [&] { return !player->isTabletOpen && !player->IsInTabletAnim(); });
}

// On the tablet's billing page, once a customer waits: its accept-all starts his time.
void AcceptAllOnTablet(Playtest& t, GameObject& page) {
    kav::ComputerSetScript* seat = nullptr;
    t.Step("a customer waits on the tablet's billing page", 60, [&] {
        for (const auto& c : kav::GameManager::Instance()->computers)
            if (c && c->State() == kav::PCState::WaitBilling) seat = c.get();
        return seat != nullptr;
    });
    t.Play(0.2f);
    GameObject* all = FindScreenButton(t.runtime(), English() ? "ACCEPT ALL" : "TERIMA SEMUA", &page);
    if (!all) throw Playtest::Failed{"accept all on the tablet", "the billing page has no accept-all"};
    ClickSeen(t, *all);
    t.Step("the tablet's accept-all starts the customer's time", 2,
           [&] { return seat->State() == kav::PCState::InUse; });
}

// Standing by the desk, the tablet's apps one by one: each page and back to the home screen.
// The first time round, the billing page's accept-all takes a waiting customer.
void PictureTabletApps(Playtest& t, const std::string& lang) {
    kav::PlayerScript* player = kav::GameManager::Instance()->PlayerScript.get();
    t.player().Tap(Key::Tab);
    t.Step("the tablet opens", 2, [&] { return player->isTabletOpen && !player->IsInTabletAnim(); });
    t.Play(0.4f);
    GameObject* tablet = t.runtime().Find("Street/Tablet");
    const bool en = English();
    const struct {
        const char *id, *en, *page;
    } apps[]{{"Billing", "Billing", "BillingPage"},
             {"Kantong", "Pockets", "PocketsPage"},
             {"Pasar gelap", "Black market", "BlackMarketPage"}};
    for (const auto& app : apps) {
        const std::string label = en ? app.en : app.id;
        GameObject* icon = nullptr;
        t.Step("the tablet shows the app '" + label + "'", 2,
               [&] { return (icon = FindScreenButton(t.runtime(), label, tablet)) != nullptr; });
        ClickSeen(t, *icon);
        GameObject* page = nullptr;
        t.Step("the tablet's " + label + " page opens", 2, [&] {
            kv::Transform* p = tablet->transform().Find("Device")->Find("Screen")->Find(app.page);
            page = p && p->gameObject().activeSelf() ? &p->gameObject() : nullptr;
            return page != nullptr;
        });
        t.Play(0.2f);
        t.SavePicture(std::string("tablet-") + app.page + "-" + lang);
        if (lang == "id" && std::string_view(app.page) == "BillingPage") AcceptAllOnTablet(t, *page);
        GameObject* back = FindScreenButton(t.runtime(), en ? "BACK" : "KEMBALI", page);
        if (!back) throw Playtest::Failed{"leave the " + label + " page", "it has no way back"};
        ClickSeen(t, *back);
        t.Step("the tablet's home is back", 2, [&] { return !page->activeSelf(); });
    }
    t.player().Tap(Key::Tab);
    t.Step("the tablet closes", 2, [&] { return !player->isTabletOpen && !player->IsInTabletAnim(); });
}

}  // namespace

void PlayDesk(Playtest& t) {
    Runtime& rt = t.runtime();
    if (!kav::content::RegisterContent(rt)) throw Playtest::Failed{"content", "the content did not load"};
    WritePreparedSave(rt, {.seats = 1, .items = 6});
    OpenMainMenu(t);
    CloseSaveNotice(t);
    EnterCafe(t);
    SitAtDesk(t);
    OpenDeskApp(t, English() ? "Shop" : "Toko", "ShopWindow");
    BuyFromShop(t, "Casing", FirstCaseName());
    CloseDeskApp(t);
    OpenDeskApp(t, "Billing", "BillingWindow");
    AcceptBillingRow(t);
    CloseDeskApp(t);
    StandUp(t);
}

void TourDesk(Playtest& t) {
    WriteTourSave(t.runtime());
    OpenMainMenu(t);
    // The notice shows once per player: the tour's first stop at the menu has closed it already.
    t.Play(0.5f);
    if (t.runtime().Find("MainMenu/SaveNotice/Panel")) CloseSaveNotice(t);
    for (const std::string lang : {"id", "en"}) {
        if (lang == "en") {
            OpenSettings(t);
            SwitchLanguage(t, "English");
            CloseSettings(t);
        }
        EnterCafe(t);
        PictureTablet(t, lang);
        SitAtDesk(t);
        PictureDesk(t, lang);
        OpenDeskApp(t, lang == "en" ? "Cafe name" : "Nama warnet", "NameWindow");
        t.SavePicture("desk-NameWindow-" + lang);
        CloseDeskApp(t);
        StandUp(t);
        if (lang == "id") {
            PictureDeskFromChair(t, "desk-plain");
            SitAgain(t);
            BuyDeskUpgrades(t);
            StandUp(t);
            PictureDeskFromChair(t, "desk-upgraded");
        }
        PictureTabletApps(t, lang);
        LeaveForMainMenu(t);
    }
}

}  // namespace kv::playtest
