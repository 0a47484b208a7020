/*
 * Builds the shop window of the desk: a column of tabs, a row of three item cards beside it and
 * three special unlocks below. The widgets are handed to ShopInstance in lists ordered by slot,
 * special or tab, and the buttons send back only that index, so both sides must keep the same
 * order. Parts and decorations have a card row each in the same place, and the tab buttons decide
 * which one shows. Button callbacks hold the shop by Ref and do nothing once it is gone.
 */
#include "content/desk/DeskScreen.hpp"
#include "content/desk/DeskUi.hpp"
#include "content/desk/ShopCards.hpp"
#include "content/kit/Palette.hpp"
#include "content/screens/MainMenuWords.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/LanguageText.hpp"
#include "game/shop/ShopBonusBilling.hpp"
#include "game/shop/ShopInstance.hpp"

namespace kav::content::desk {

using kv::GameObject;
using kv::ui::TextAnchor;
using theme::TextRole;

namespace {

const LanguageTexts kShop{"Shop", "Toko"};
const LanguageTexts kBuy{"BUY", "BELI"};
const LanguageTexts kSold{"OWNED", "SUDAH PUNYA"};

// Widgets of one card row, gathered while it is built; index i in each list belongs to card i.
struct SlotTexts {
    std::vector<kv::Ref<LanguageText>> names;
    std::vector<kv::Ref<kv::ui::Text>> prices;
    std::vector<kv::Ref<kv::ui::Image>> images;
};

// Three item cards in a row; buying goes through the shop computer by slot.
GameObject* ItemSlots(GameObject* body, const char* name, ShopInstance& shop, SlotTexts& out, bool withBonus) {
    GameObject* row = GameObject::Create(name, body);
    // The row starts at x 190 to leave room for the tab column, whose buttons are 170 wide and
    // whose focus tiles end at 174.
    row->AddComponent<kv::ui::RectTransform>()->Place({0, 1}, {190, 0}, {900, 330});
    kv::Ref<ShopInstance> self(&shop);
    for (int i = 0; i < ShopInstance::kSlots; ++i) {
        // Cards are 292 wide and set 304 apart, which leaves gaps of 12; the third ends at 608 +
        // 292 = 900, exactly the row's width.
        GameObject* card =
            Tile(row, "Slot" + std::to_string(i + 1), At(304.0f * float(i), 0, 292, 330), theme::UiColors().panel, 16);
        GameObject* pic = Tile(card, "Picture", At(46, 12, 200, 150), Paint(Tone::Sky, 0.3f), 14);
        GameObject* icon = GameObject::Create("Icon", pic);
        icon->AddComponent<kv::ui::RectTransform>()->Stretch({8, 8}, {8, 8});
        auto* iconImage = icon->AddComponent<kv::ui::Image>();
        iconImage->preserveAspect = true;
        iconImage->raycastTarget = false;
        out.images.emplace_back(iconImage);
        out.names.emplace_back(Words(card, "Name", At(10, 168, 272, 56), TextRole::Heading, TextAnchor::MiddleCenter));
        // Only the parts row asks for badges, so _shopBonusBillingUI gets one entry per part slot
        // and none for decorations.
        if (withBonus) {
            GameObject* badge = Tile(card, "Bonus", At(66, 226, 160, 30), Paint(Tone::LeafGreen, -0.05f), 15);
            auto* bonus = badge->AddComponent<ShopBonusBilling>();
            bonus->_billingBonusParent = badge;
            bonus->_billingBonusText =
                theme::Label(badge, "Text", "", At(6, 2, 148, 26), TextRole::Small, TextAnchor::MiddleCenter);
            bonus->_billingBonusText->color = kv::Color::White();
            bonus->_billingBonusText->richText = false;
            shop._shopBonusBillingUI.emplace_back(bonus);
        }
        theme::Label(card, "Unit", "Lp", At(12, 270, 34, 44), TextRole::Small, TextAnchor::MiddleRight);
        kv::ui::Text* price = theme::Label(card, "Price", "", At(48, 270, 124, 44), TextRole::Heading);
        price->wrap = false;
        out.prices.emplace_back(price);
        // Both rows call the same PurchaseItem with a bare slot number, so which goods are bought
        // depends on the shop's current tab and not on the button.
        Pressable(card, "Buy", kBuy, At(176, 268, 104, 50), [self, i] {
            if (ShopInstance* s = self.get()) s->PurchaseItem(i);
        });
    }
    return row;
}

// The three special unlocks under the cards, each stamped once owned.
void Specials(GameObject* body, ShopInstance& shop, const ShopTable& table) {
    GameObject* strip = GameObject::Create("Specials", body);
    // The strip begins 14 units under the 330-unit item row and ends at 344 + 150 = 494, the
    // bottom of the window's body.
    strip->AddComponent<kv::ui::RectTransform>()->Place({0, 1}, {190, -344}, {900, 150});
    kv::Ref<ShopInstance> self(&shop);
    // The shop's own list is filled first and the cards are built from it, so one index serves the
    // unlock, its price text, its sold panel and its buy button. The strip has room for three
    // cards, the number LoadShopTable asks for.
    shop.ShopItemUnlockables = UnlockList(table, "shop");
    for (std::size_t i = 0; i < shop.ShopItemUnlockables.size(); ++i) {
        const ShopItemUnlockable& item = *shop.ShopItemUnlockables[i];
        GameObject* card = Tile(strip, "Special" + std::to_string(i + 1), At(304.0f * float(i), 0, 292, 150),
                                Shade(theme::UiColors().panel, -0.04f), 16);
        theme::Picture(card, "Icon", item.Icon(), At(10, 10, 72, 72));
        Said(card, "Name", item._itemNames, At(92, 8, 192, 34), TextRole::Heading);
        Said(card, "What", item.ItemDescriptions, At(92, 42, 192, 54), TextRole::Small);
        kv::ui::Text* price = theme::Label(card, "Price", "", At(12, 100, 150, 40), TextRole::Heading);
        price->wrap = false;
        shop._shopSpecialPrices.emplace_back(price);
        const int index = int(i);
        Pressable(card, "Buy", kBuy, At(170, 98, 112, 44), [self, index] {
            if (ShopInstance* s = self.get()) s->PurchaseSpecialItem(index);
        });
        GameObject* sold = Tile(card, "Sold", At(8, 94, 276, 52), Paint(Tone::LeafGreen, -0.1f), 12);
        // Tile lets the pointer through, so this is switched back on: the stamp is created after
        // the buy button and covers it, and must catch the press once the unlock is owned.
        sold->GetComponent<kv::ui::Image>()->raycastTarget = true;
        Said(sold, "Label", kSold, At(0, 0, 276, 52), TextRole::Heading, TextAnchor::MiddleCenter)->color =
            kv::Color::White();
        sold->SetActive(false);
        shop.SoldPanel.emplace_back(sold);
    }
}

}  // namespace

// Needs systems.shop to be set, as the rows are built straight into it. The shop's widget lists
// are complete only when this returns.
void BuildShopApp(DeskWindows& desk, GameObject* parent, GameObject* icons, DeskSystems& systems) {
    ShopInstance* shop = systems.shop;
    kv::Ref<ShopInstance> self(shop);
    // Opening the window selects the current tab again, which lets the shop refresh its cards;
    // closing it does nothing.
    GameObject* body = AppWindow(desk, parent, "ShopWindow", kShop, [self](bool shown) {
        if (ShopInstance* s = self.get(); s && shown) s->ChangeShopTabIndex(s->_currentShopTabIndex);
    });
    SlotTexts parts, decorations;
    GameObject* partRow = ItemSlots(body, "Parts", *shop, parts, true);
    GameObject* decorRow = ItemSlots(body, "Decorations", *shop, decorations, false);
    // Both rows occupy the same spot. The parts row stays on because the first tab is the one
    // focused at the start.
    decorRow->SetActive(false);
    shop->ShopItemNamesText = parts.names;
    shop->ShopItemPriceText = parts.prices;
    shop->ShopImages = parts.images;
    shop->_decorationsShopItemNamesText = decorations.names;
    shop->_decorationsShopItemPriceText = decorations.prices;
    shop->_decorationsShopImages = decorations.images;

    const auto& tabs = systems.data.shop.tabs;
    kv::Ref<GameObject> partsRef(partRow), decorRef(decorRow);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const int tab = int(i);
        // The highlight is 4 units wider and 3 taller than its tab on each side and is created
        // before the button, so it shows as a frame behind it. At 40 units a tab, the twelfth
        // starts at 440 and ends at 476, still inside the body.
        GameObject* focus = Tile(body, "Focus", At(-4, 40.0f * float(i) - 3, 178, 42), Paint(Tone::AccentYellow), 12);
        focus->SetActive(i == 0);
        shop->FocusObjects.emplace_back(focus);
        Pressable(
            body, "Tab" + tabs[i].tab, tabs[i].name, At(0, 40.0f * float(i), 170, 36),
            [self, tab, partsRef, decorRef] {
                // Tabs up to and including kLastPartTab sell parts and the rest decorations, so
                // the order of the tabs in the data matters. The rows are swapped before the shop
                // is told, so the matching row is already showing when it changes tab.
                const bool isPart = tab <= ShopInstance::kLastPartTab;
                if (partsRef) partsRef->SetActive(isPart);
                if (decorRef) decorRef->SetActive(!isPart);
                if (ShopInstance* s = self.get()) s->ChangeShopTabIndex(tab);
            },
            false);
    }
    Specials(body, *shop, systems.data.shop);
    // The icon needs the window's panel, which is the body's parent. DeskWindows compares against
    // the panel, so passing the body would match no window.
    DesktopIcon(desk, icons, "ShopApp", kShop, theme::glyphs::kCart, Paint(Tone::AccentOrange, 0.1f), 1, 0,
                body->parentObject());
}

}  // namespace kav::content::desk
