/*
 * Turns unlock rows of the shop table into catalogue records with painted icons, and defines the
 * two card templates that show goods for sale. Both templates share their layout through Common,
 * which fills the widget fields of whichever card component it is given, and then add their own
 * buy button. Only the unlock card has a sold stamp.
 */
#include "content/desk/ShopCards.hpp"

#include "content/desk/DeskUi.hpp"
#include "content/kit/Palette.hpp"
#include "content/kit/Picture.hpp"
#include "content/screens/Theme.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/LanguageText.hpp"
#include "game/shop/BlackMarketManager.hpp"
#include "game/shop/GenericShopUnlock.hpp"

namespace kav::content::desk {

using kv::GameObject;
using theme::TextRole;

namespace {

const LanguageTexts kBuy{"BUY", "BELI"};
const LanguageTexts kSold{"OWNED", "SUDAH PUNYA"};

// A coin-bright tile in the unlock's colour with its glyph, as app icons are drawn.
kv::SpriteRef PaintUnlockIcon(const UnlockRow& row) {
    // Painted back to front. The dark shape reaches down to 94 and the tile over it to 90, so a
    // 4-pixel dark edge remains visible; the gradient and the glyph go on top.
    Picture p(96, 96);
    p.RoundedRect(2, 4, 92, 90, 20, Shade(row.tint, -0.45f));
    p.RoundedRect(2, 2, 92, 88, 20, row.tint);
    p.Gradient(6, 6, 84, 40, Shade(row.tint, 0.25f), row.tint);
    p.Letter(theme::IconGlyph(row.glyph), 10, 8, 76, 76, 64, kv::Color::White(), false);
    return kv::MakeSprite(p.ToTexture("Unlock/" + row.id), "Unlock/" + row.id);
}

// The card's face: a panel-coloured box with the picture at its left.
GameObject* CardFace(GameObject* card) {
    Tile(card, "Face", {{0.5f, 0.5f}, {0, 0}, {kCardWidth, kCardHeight}}, theme::UiColors().panel, 14);
    return card;
}

// Card must have _shopImage, _titleText and _priceText. The face is added first so that the
// picture, the texts and the caller's button are drawn over it.
template <class Card>
Card* Common(GameObject* go) {
    go->AddComponent<kv::ui::RectTransform>()->sizeDelta = {kCardWidth, kCardHeight};
    CardFace(go);
    auto* card = go->AddComponent<Card>();
    GameObject* pic = Tile(go, "Picture", At(12, 12, 96, 96), kv::Color::White(), 18);
    card->_shopImage = pic->GetComponent<kv::ui::Image>();
    // Tile sets up a sliced panel image; a picture has to be scaled whole, so the type is changed
    // back. The white tint leaves the picture's own colours as they are.
    card->_shopImage->type = kv::ui::ImageType::Simple;
    card->_shopImage->preserveAspect = true;
    // The title ends at 122 + 262 = 384, just where the price column and the sold stamp begin.
    card->_titleText = Words(go, "Title", At(122, 10, 262, 100), TextRole::Body);
    card->_priceText =
        theme::Label(go, "Price", "", At(392, 14, 136, 40), TextRole::Heading, kv::ui::TextAnchor::MiddleCenter);
    card->_priceText->richText = false;
    return card;
}

}  // namespace

// Each call makes a new record and paints its icon again, so an unlock named by two lists gets two
// separate records. _itemName is fixed to the English text, while _itemNames keeps both languages.
ShopItemUnlockableRef UnlockRecord(const UnlockRow& row) {
    auto item = std::make_shared<ShopItemUnlockable>();
    item->_itemID = row.id;
    item->_itemName = TextFor(row.name, Language::English);
    item->_itemNames = row.name;
    item->ItemDescriptions = row.description;
    item->_price = row.price;
    item->_moneyType = row.pay;
    item->_icon = PaintUnlockIcon(row);
    return item;
}

std::vector<ShopItemUnlockableRef> UnlockList(const ShopTable& table, std::string_view list) {
    std::vector<ShopItemUnlockableRef> out;
    // An id without an unlock is skipped, and an unknown list name gives an empty result. Skipping
    // shifts later entries, so indexes follow the result and not the list in the data.
    for (const std::string& id : table.List(list))
        if (const UnlockRow* row = table.Unlock(id)) out.push_back(UnlockRecord(*row));
    return out;
}

kv::TemplateRef UnlockCardTemplate() {
    // The card is built without a parent and returned inactive, so whoever uses the template has
    // to place it and switch it on.
    return kv::MakeTemplate("Desk/UnlockCard", [] {
        GameObject* go = GameObject::Create("UnlockCard", nullptr, false);
        auto* card = Common<ShopUIUnlockable>(go);
        kv::Ref<ShopUIUnlockable> self(card);
        Pressable(go, "Buy", kBuy, At(400, 62, 120, 46), [self] {
            if (ShopUIUnlockable* c = self.get()) c->PurchaseItem();
        });
        // The stamp covers the buy button, so an owned unlock is not bought by mistake.
        GameObject* sold = Tile(go, "Sold", At(384, 8, 150, 104), Paint(Tone::LeafGreen, -0.1f), 12);
        sold->GetComponent<kv::ui::Image>()->raycastTarget = true;
        Glyph(sold, theme::glyphs::kCheck, At(53, 8, 44, 44), kv::Color::White());
        Said(sold, "Label", kSold, At(6, 56, 138, 40), TextRole::Heading, kv::ui::TextAnchor::MiddleCenter)->color =
            kv::Color::White();
        // The stamp spans 384 to 534 across and 8 to 112 down, which hides both the price and the
        // button. It starts hidden, and the card gets it through _soldPanel.
        card->_soldPanel = sold;
        sold->SetActive(false);
        return go;
    });
}

kv::TemplateRef BlackMarketCardTemplate() {
    return kv::MakeTemplate("Desk/BlackMarketCard", [] {
        GameObject* go = GameObject::Create("BlackMarketCard", nullptr, false);
        auto* card = Common<ShopUIContent>(go);
        // Common gives the title the body font; names of goods are set in bold instead.
        card->_titleText->font = theme::BoldFont();
        kv::Ref<ShopUIContent> self(card);
        Pressable(go, "Buy", kBuy, At(400, 62, 120, 46), [self] {
            if (ShopUIContent* c = self.get()) c->PurchaseItem();
        });
        return go;
    });
}

}  // namespace kav::content::desk
