/*
 * Builds five apps of the desk's desktop: billing, upgrades, free bonuses, the cafe's name and the
 * black market. The builders follow one path: make a window body, fill it with texts and controls,
 * then add a desktop icon that opens the window, which is the body's parent. What the game scripts
 * need later, such as spawn parents, texts and icons, is written into their fields here, so this
 * code lays out the screen and the scripts run it. Button callbacks hold a kv::Ref and check it on
 * the click, because the object behind it may be gone by then.
 */
#include "content/desk/BillingPages.hpp"
#include "content/desk/DeskScreen.hpp"
#include "content/desk/DeskUi.hpp"
#include "content/desk/ShopCards.hpp"
#include "content/kit/Palette.hpp"
#include "content/screens/MainMenuWords.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Layout.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/KaveloNameScript.hpp"
#include "game/cafe/OPKaveloScreenScript.hpp"
#include "game/cafe/OPKaveloUpgrade.hpp"
#include "game/shop/BlackMarketManager.hpp"
#include "game/shop/GenericShopUnlock.hpp"

namespace kav::content::desk {

using kv::GameObject;
using kv::ui::TextAnchor;
using theme::TextRole;

namespace {

// In every pair the English text comes first and the Indonesian second.
const LanguageTexts kBilling{"Billing", "Billing"};
const LanguageTexts kBillingHint{"Accept a customer's request to start their time",
                                 "Terima permintaan pelanggan supaya waktunya jalan"};
const LanguageTexts kAcceptAll{"ACCEPT ALL", "TERIMA SEMUA"};
const LanguageTexts kUpgrades{"Upgrades", "Upgrade"};
const LanguageTexts kPockets{"Pockets", "Kantong"};
const LanguageTexts kTablet{"Tablet", "Tablet"};
const LanguageTexts kDesk{"Desk", "Meja"};
const LanguageTexts kBlackMarket{"Black market", "Pasar gelap"};
const LanguageTexts kBlackMarketHint{"Only open from midnight to two. Don't tell anyone.",
                                     "Cuma buka tengah malam sampai jam dua. Jangan bilang siapa-siapa."};
const LanguageTexts kCafeName{"Cafe name", "Nama warnet"};
const LanguageTexts kCurrentName{"Your cafe is called", "Warnetmu bernama"};
const LanguageTexts kNewName{"Type a new name", "Ketik nama baru"};
const LanguageTexts kRename{"RENAME", "GANTI"};
const LanguageTexts kNameHint{"The sign outside changes too. Keep it polite!",
                              "Papan di luar ikut berubah. Yang sopan ya!"};
const LanguageTexts kBonus{"Free bonus", "Bonus gratis"};
const LanguageTexts kBonusHint{"Watch a short ad for a bonus. No ad ready? Come back in a minute.",
                               "Tonton iklan pendek untuk bonus. Belum ada iklan? Coba lagi sebentar lagi."};

// Cards in a grid that fits its box: the monitor's canvas lies in the world, where nothing is
// clipped, so it shows all at once rather than scrolling.
GameObject* CardGrid(GameObject* parent, const std::string& name, theme::Slot slot, kv::Vector2 cell) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<kv::ui::RectTransform>()->Place(slot.anchor, slot.position, slot.size);
    auto* grid = go->AddComponent<kv::ui::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = {12, 8};
    // The caller picks the cell size, so two cells and the 12 between them have to fit the slot:
    // in the 1092 wide slots used below a card may be at most (1092 - 12) / 2 = 540 wide.
    grid->columns = 2;
    return go;
}

}  // namespace

// Adds one more GenericShopUnlock to the host on each call and points it at one named list of the
// table. The host carries the component while content is merely the parent for its cards, so
// content can be switched off without touching the host.
void AddUnlockCards(GameObject* host, GameObject* content, const ShopTable& table, std::string_view list) {
    auto* shop = host->AddComponent<GenericShopUnlock>();
    shop->_spawnShopParent = &content->transform();
    shop->_prefabShopUI = UnlockCardTemplate();
    shop->allShopUIUnlockable = UnlockList(table, list);
}

// Works without a BillingManager too: the window, pager and icon are still built, and the
// callbacks that need the manager do nothing.
void BuildBillingApp(DeskWindows& desk, GameObject* parent, GameObject* icons, DeskSystems& systems) {
    BillingManager* billing = systems.billing;
    kv::Ref<BillingManager> ref(billing);
    // The manager is told each time the window is shown or hidden, through a Ref because the
    // window may outlive it.
    GameObject* body = AppWindow(desk, parent, "BillingWindow", kBilling, [ref](bool shown) {
        if (BillingManager* b = ref.get()) b->SetIsWindowOpen(shown);
    });
    Said(body, "Hint", kBillingHint, At(0, 0, 820, 40), TextRole::Body);
    GameObject* rows = theme::ScrollList(body, "Rows", At(250, 48, 600, 440), 6);
    auto* pages = body->AddComponent<BillingPages>();
    // The pager and the manager must share this one transform: BillingSpawnParent is set to it
    // below, and the pager turns through what lies under it.
    pages->rows = &rows->transform();
    kv::Ref<BillingPages> pager(pages);
    // The list spans x 250 to 850, so the two arrows at 866 stand just right of it, with the page
    // text between them.
    pages->previous = theme::IconButton(body, "PreviousRows", 0xE5CE, At(866, 150, 56, 56));
    pages->next = theme::IconButton(body, "NextRows", 0xE5CF, At(866, 262, 56, 56));
    pages->previous->onClick.Add(pages, [pager] {
        if (BillingPages* p = pager.get()) p->Turn(-1);
    });
    pages->next->onClick.Add(pages, [pager] {
        if (BillingPages* p = pager.get()) p->Turn(1);
    });
    pages->pageText = theme::Label(body, "Page", "", At(856, 214, 76, 40), TextRole::Heading, TextAnchor::MiddleCenter);
    kv::ui::Button* all = Pressable(body, "AcceptAll", kAcceptAll, At(880, 0, 220, 48), [ref] {
        if (BillingManager* b = ref.get()) b->AcceptAllBilling();
    });
    all->gameObject().SetActive(false);  // the desk's turbo PC shows it
    // The manager gets the whole button object, not just the Button, so that it can be switched on
    // again after being hidden above.
    if (billing) {
        billing->BillingSpawnParent = &rows->transform();
        billing->acceptBillingPCBtn = &all->gameObject();
    }
    DesktopIcon(desk, icons, "BillingApp", kBilling, 0xE8B0, Paint(Tone::AccentTeal), 0, 0, body->parentObject());
}

// Stacks three card grids in the same place and keeps one of them active; the tabs above choose
// which.
void BuildUpgradesApp(DeskWindows& desk, GameObject* parent, GameObject* icons, DeskSystems& systems) {
    GameObject* body = AppWindow(desk, parent, "UpgradesWindow", kUpgrades);
    const ShopTable& table = systems.data.shop;
    struct Section {
        const char* name;
        const LanguageTexts* label;
        std::string_view list;
    };
    // A tab, its label and its grid are matched by their index here, so the order of this array is
    // also the order of the tabs from left to right. The last string is the key by which the shop
    // table's list is found.
    const Section sections[]{
        {"Pockets", &kPockets, "pockets"}, {"Tablet", &kTablet, "tablet"}, {"Desk", &kDesk, "desk"}};
    std::vector<kv::Ref<GameObject>> lists;
    for (const Section& s : sections) {
        GameObject* grid = CardGrid(body, s.name, At(4, 64, 1092, 400), {kCardWidth, kCardHeight});
        // The host is the parent of the windows' node, so all three shop components sit on that
        // one object, outside the grids that the tabs switch off.
        AddUnlockCards(parent->parentObject(), grid, table, s.list);
        lists.emplace_back(grid);
    }
    // A second loop is needed because each tab copies the whole vector: made inside the first
    // loop, the Pockets tab would know one grid and could not hide the other two.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // Tabs start at x 250, 454 and 658; a step of 204 under a width of 192 leaves 12 between
        // them.
        Pressable(
            body, std::string(sections[i].name) + "Tab", *sections[i].label, At(250 + 204.0f * float(i), 0, 192, 48),
            [lists, i] {
                // A click on the second tab (i = 1) switches grids 0 and 2 off and grid 1 on. A
                // grid that no longer exists is passed over.
                for (std::size_t j = 0; j < lists.size(); ++j)
                    if (lists[j]) lists[j]->SetActive(j == i);
            },
            false);
        lists[i]->SetActive(i == 0);
    }
    DesktopIcon(desk, icons, "UpgradesApp", kUpgrades, theme::glyphs::kStar, Paint(Tone::AccentOrange), 0, 1,
                body->parentObject());
}

// screenGo must already carry an OPKaveloScreenScript, since its fields are written in the loop
// without a check.
void BuildBonusApp(DeskWindows& desk, GameObject* parent, GameObject* icons, GameObject* screenGo) {
    auto* screen = screenGo->GetComponent<OPKaveloScreenScript>();
    GameObject* body = AppWindow(desk, parent, "BonusWindow", kBonus);
    Said(body, "Hint", kBonusHint, At(0, 0, 1100, 40), TextRole::Body, TextAnchor::MiddleCenter);
    kv::Ref<OPKaveloScreenScript> self(screen);
    // Ties a tile's look to the script by two member pointers: the method to run on a click and
    // the field that receives the finished tile.
    struct Bonus {
        const char* name;
        LanguageTexts label;
        char32_t glyph;
        Tone tone;
        void (OPKaveloScreenScript::*earn)();
        kv::Ref<GameObject> OPKaveloScreenScript::*button;
    };
    // The labels are plain text. What a click gives is decided by the method in the same entry, so
    // a changed amount has to be changed in both places.
    const Bonus bonuses[]{
        {"FreeMoney",
         {"Lp9.000.000", "Lp9.000.000"},
         0xE227,
         Tone::LeafGreen,
         &OPKaveloScreenScript::EarnMoney,
         &OPKaveloScreenScript::_freeMoneyBtn},
        {"FreeToken",
         {"Sp30", "Sp30"},
         theme::glyphs::kStars,
         Tone::Lilac,
         &OPKaveloScreenScript::EarnToken,
         &OPKaveloScreenScript::_freeTokenBtn},
        {"FreeGold",
         {"Gold 20", "Gold 20"},
         0xE263,
         Tone::AccentYellow,
         &OPKaveloScreenScript::EarnGold,
         &OPKaveloScreenScript::_freeGoldBtn},
        {"FreeWp",
         {"Wp 700", "Wp 700"},
         theme::glyphs::kFlame,
         Tone::AccentRed,
         &OPKaveloScreenScript::EarnWp,
         &OPKaveloScreenScript::_freeWpBtn},
        {"FreeDecoration",
         {"1 random decoration", "1 dekorasi acak"},
         0xE8F6,
         Tone::AccentOrange,
         &OPKaveloScreenScript::EarnDekor,
         &OPKaveloScreenScript::_freeDekorBtn},
        {"SkipTime",
         {"Day or night, now", "Siang atau malam, sekarang"},
         0xE192,
         Tone::AccentBlue,
         &OPKaveloScreenScript::SetTime,
         &OPKaveloScreenScript::_midnightBtn},
    };
    // The bound has to match the number of entries in the array above; a new bonus needs a new
    // bound, and a seventh would begin a third row.
    for (int i = 0; i < 6; ++i) {
        const Bonus& b = bonuses[i];
        // Three tiles to a row: i = 4 is column 1, row 1, which gives x = 40 + 350 = 390 and y =
        // 60 + 210 = 270.
        const float x = 40 + 350.0f * float(i % 3), y = 60 + 210.0f * float(i / 3);
        GameObject* tile = Tile(body, b.name, At(x, y, 320, 190), Paint(b.tone, -0.1f), 18);
        Glyph(tile, b.glyph, At(110, 14, 100, 80), kv::Color::White());
        Said(tile, "Reward", b.label, At(10, 96, 300, 36), TextRole::Heading, TextAnchor::MiddleCenter)->color =
            kv::Color::White();
        // Copies the member pointer out of the array, because b refers to a local that is gone by
        // the time the button is clicked.
        auto earn = b.earn;
        Pressable(tile, "Watch", {"WATCH AD", "TONTON IKLAN"}, At(60, 136, 200, 44), [self, earn] {
            if (OPKaveloScreenScript* s = self.get()) (s->*earn)();
        });
        // The field gets the tile rather than its button, so hiding it takes the glyph and the
        // reward text away as well.
        screen->*b.button = tile;
    }
    DesktopIcon(desk, icons, "BonusApp", kBonus, 0xE8F6, Paint(Tone::AccentRed), 1, 1, body->parentObject());
}

// Needs a KaveloNameScript on the parent of the windows' node before it is called, as its fields
// are filled without a check.
void BuildNameApp(DeskWindows& desk, GameObject* parent, GameObject* icons, DeskSystems& systems) {
    auto* names = parent->parentObject()->GetComponent<KaveloNameScript>();
    GameObject* body = AppWindow(desk, parent, "NameWindow", kCafeName);
    Said(body, "Current", kCurrentName, At(200, 30, 700, 40), TextRole::Heading, TextAnchor::MiddleCenter);
    names->currentKaveloText =
        theme::Label(body, "CurrentName", "", At(200, 80, 700, 80), TextRole::Title, TextAnchor::MiddleCenter);
    names->currentKaveloText->wrap = false;
    names->currentKaveloText->minSize = 10;  // a name of any length fits its line
    kv::ui::InputField* field =
        theme::TextField(body, "NewName", TextFor(kNewName, Language::Indonesia), At(200, 200, 480, 60));
    // The field is built with the Indonesian hint alone; its placeholder is then given both
    // languages, if a child of that name is found.
    if (kv::Transform* hint = field->transform().Find("Placeholder"))
        Say(hint->gameObject().GetComponent<kv::ui::Text>(), kNewName);
    // With rich text off, markup typed into the name stays visible as plain characters instead of
    // styling the text.
    field->textComponent->richText = false;
    names->inputField = field;
    kv::Ref<KaveloNameScript> self(names);
    field->onSelect.Add(names, [self](const std::string& t) {
        if (KaveloNameScript* n = self.get()) n->SelectInputField(t);
    });
    field->onDeselect.Add(names, [self](const std::string& t) {
        if (KaveloNameScript* n = self.get()) n->DeselectInputField(t);
    });
    // Typing and leaving the field merely report to the script; the name is changed from this
    // button.
    Pressable(body, "Rename", kRename, At(700, 200, 200, 60), [self] {
        if (KaveloNameScript* n = self.get()) n->ChangeName();
    });
    Said(body, "Hint", kNameHint, At(200, 290, 700, 40), TextRole::Body, TextAnchor::MiddleCenter);
    GameObject* icon =
        DesktopIcon(desk, icons, "NameApp", kCafeName, 0xE3C9, Paint(Tone::AccentBlue), 0, 2, body->parentObject());
    // The icon is handed over so that the upgrades script can control access to this app; without
    // that script it stays as built.
    if (systems.upgrades) systems.upgrades->changeKaveloNameBtn = icon;
}

void BuildBlackMarketApp(DeskWindows& desk, GameObject* parent, GameObject* icons, DeskSystems& systems) {
    GameObject* body = AppWindow(desk, parent, "BlackMarketWindow", kBlackMarket);
    Said(body, "Hint", kBlackMarketHint, At(0, 0, 1100, 40), TextRole::Body, TextAnchor::MiddleCenter);
    GameObject* list = CardGrid(body, "Goods", At(4, 56, 1092, 420), {kCardWidth, kCardHeight});
    GameObject* icon = DesktopIcon(desk, icons, "BlackMarketApp", kBlackMarket, 0xE3A8, Paint(Tone::Charcoal, 0.1f), 1,
                                   2, body->parentObject());
    // The grid is left empty here: the market gets it as the parent for its goods, along with the
    // icon. Without a market both the window and the icon still exist.
    if (BlackMarketManager* market = systems.blackMarket) {
        market->_blackMarketParent = &list->transform();
        market->_appIcon = icon;
    }
}

}  // namespace kav::content::desk
