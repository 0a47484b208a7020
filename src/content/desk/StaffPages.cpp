/*
 * Builds the controls of the salary and internet pages and hands their changing parts (timers,
 * prices, covers, chance) to the managers, which this code never asks for a value to display.
 * Presses travel the other way: a button calls its manager with a small index. The handlers live
 * as long as the buttons, so each holds a Ref and does nothing once its manager is gone. The
 * managers' lists are appended to in step with the cards, so creation order is part of the
 * contract.
 */
#include "content/desk/StaffPages.hpp"

#include "content/desk/DeskUi.hpp"
#include "content/desk/ShopCards.hpp"
#include "content/desk/ShopTable.hpp"
#include "content/kit/Palette.hpp"
#include "engine/ui/Image.hpp"
#include "game/cafe/GajiManager.hpp"
#include "game/cafe/InternetManager.hpp"
#include "game/core/LanguageText.hpp"

namespace kav::content::desk {

using kv::GameObject;
using kv::ui::TextAnchor;
using theme::TextRole;

namespace {

const LanguageTexts kPaidLeft{"Paid time left", "Sisa waktu kerja"};
const LanguageTexts kLocked{"Finish his quests to hire him", "Selesaikan questnya untuk merekrut"};
const LanguageTexts kSold{"INSTALLED", "TERPASANG"};
const LanguageTexts kBuy{"BUY", "BELI"};
const LanguageTexts kCall{"CALL", "PANGGIL"};
const LanguageTexts kCallHint{"Internet down? Call mas Dorin, once per outage. He fixes the router in 3 seconds.",
                              "Internet mati? Panggil mas Dorin, sekali tiap gangguan. Routernya beres 3 detik."};
const LanguageTexts kChance{"Chance of an outage", "Peluang internet mati"};

struct StaffCard {
    const char* name;
    LanguageTexts title, duty;
    char32_t glyph;
    Tone tone;
    int index;  // for PaySalary
};

// A box that catches the pointer, so that what it covers cannot be pressed.
GameObject* Cover(GameObject* parent, const std::string& name, theme::Slot slot, kv::Color color, float radius) {
    GameObject* cover = Tile(parent, name, slot, color, radius);
    // The result is used unchecked, so a tile must carry an Image.
    cover->GetComponent<kv::ui::Image>()->raycastTarget = true;
    return cover;
}

}  // namespace

// Can run once for each copy of the page, since it appends to the manager's lists and never
// replaces them. The two cards share the width less one gap: 1100 gives cards 538 wide with the
// second 562 further right, and 820 gives 398 and 422. The height stays 330 whatever the width.
void SalaryCards(GameObject* page, GajiManager& salaries, kv::Vector2 topLeft, float width) {
    const StaffCard cards[] = {
        {"Guard",
         {"Security guard", "Satpam"},
         {"Knocks bombers down while he is paid", "Menghajar pembom selama dibayar"},
         0xE32A,
         Tone::AccentBlue,
         0},
        {"Electrician",
         {"Electrician", "Tukang listrik"},
         {"No random power cuts while he is paid", "Listrik aman dari mati lampu selama dibayar"},
         0xE3E7,
         Tone::AccentOrange,
         1},
    };
    const float gap = 24, w = (width - gap) / 2, h = 330;
    kv::Ref<GajiManager> self(&salaries);
    for (int i = 0; i < 2; ++i) {
        const StaffCard& c = cards[i];
        GameObject* card =
            Tile(page, c.name, At(topLeft.x + (w + gap) * float(i), topLeft.y, w, h), theme::UiColors().panel, 18);
        GameObject* badge = Tile(card, "Badge", At(16, 16, 72, 72), Paint(c.tone), 36);
        Glyph(badge, c.glyph, At(8, 8, 56, 56), kv::Color::White());
        Said(card, "Name", c.title, At(104, 14, w - 120, 40), TextRole::Heading);
        Said(card, "Duty", c.duty, At(104, 54, w - 120, 44), TextRole::Small);
        Said(card, "PaidLeft", kPaidLeft, At(16, 110, w - 32, 30), TextRole::Body, TextAnchor::MiddleCenter);
        kv::ui::Text* timer =
            theme::Label(card, "Timer", "00:00:00", At(16, 140, w - 32, 64), TextRole::Title, TextAnchor::MiddleCenter);
        timer->wrap = false;
        // Copied out because the cards array is gone by the time the button is pressed.
        const int index = c.index;
        kv::ui::Button* pay = theme::PrimaryButton(card, "Pay", "", At(24, 226, w - 48, 72));
        pay->onClick.Add(&pay->gameObject(), [self, index] {
            if (GajiManager* g = self.get()) g->PaySalary(index);
        });
        // The button's own label is left empty and this text lies over it, so the manager can
        // change the wording. It leaves a margin of 8 at the sides and 4 above and below.
        LanguageText* price = Words(&pay->gameObject(), "Price", At(8, 4, w - 64, 64), TextRole::Heading,
                                    TextAnchor::MiddleCenter, kv::Color::White());
        // Built after the pay button and as large as the card, so it lies over everything on it
        // and blocks the press. It is left active, so a card looks locked from the moment it is
        // built.
        GameObject* locked = Cover(card, "Locked", At(0, 0, w, h), kv::Color(0.08f, 0.09f, 0.12f, 0.82f), 18);
        Glyph(locked, 0xE897, At(w / 2 - 40, 70, 80, 80), kv::Color::White());
        Said(locked, "Why", kLocked, At(20, 170, w - 40, 80), TextRole::Heading, TextAnchor::MiddleCenter)->color =
            kv::Color::White();
        // The index passed to PaySalary also picks the lists here. Any index but 0 goes to the
        // second set, so a third card would need a branch of its own.
        if (index == 0) {
            salaries._satpamTimerText.emplace_back(timer);
            salaries._satpamButtonText.emplace_back(price);
            salaries._lockedSatpamPanel.emplace_back(locked);
        } else {
            salaries._tukangListrikTimerText.emplace_back(timer);
            salaries._tukangListrikButtonText.emplace_back(price);
            salaries._lockedTukangListrikPanel.emplace_back(locked);
        }
    }
}

// Fills a page 1100 wide, downwards from `top`: the hint, the calls at +44, the routers at +184
// and the chance at +346. ShopItemUnlockables is replaced while the text and cover lists are
// appended to, so entry i of each matches router i only if those lists are empty at the start.
void InternetPanel(GameObject* page, InternetManager& internet, const ShopTable& shop, float top) {
    kv::Ref<InternetManager> self(&internet);
    Said(page, "Hint", kCallHint, At(0, top, 1100, 36), TextRole::Body, TextAnchor::MiddleCenter);
    struct Call {
        const char* name;
        LanguageTexts label;
        char32_t glyph;
        // Names the manager's list that this call's price text joins, so that one loop can serve
        // three separate fields.
        std::vector<kv::Ref<kv::ui::Text>> InternetManager::*price;
    };
    // The order matters: the position in this array is the tier given to CallNPCInternet, 0 for
    // slow, 1 for fast and 2 for instant.
    const Call calls[] = {
        {"CallSlow", {"Walks over", "Jalan santai"}, 0xE536, &InternetManager::_callPriceSlow},
        {"CallFast", {"Runs over", "Lari kencang"}, 0xE566, &InternetManager::_callPriceFast},
        {"CallInstant", {"Right now", "Langsung datang"}, 0xE3E7, &InternetManager::_callPriceInstant},
    };
    for (int i = 0; i < 3; ++i) {
        const Call& c = calls[i];
        GameObject* tile = Tile(page, c.name, At(40 + 350.0f * float(i), top + 44, 320, 124),
                                Shade(theme::UiColors().panel, -0.04f), 16);
        Glyph(tile, c.glyph, At(10, 10, 56, 56), Paint(Tone::AccentTeal));
        Said(tile, "What", c.label, At(74, 8, 236, 34), TextRole::Heading);
        kv::ui::Text* price = theme::Label(tile, "Price", "", At(74, 40, 236, 30), TextRole::Body);
        price->wrap = false;
        (internet.*c.price).emplace_back(price);
        const int tier = i;
        Pressable(tile, "Call", kCall, At(74, 74, 170, 44), [self, tier] {
            if (InternetManager* m = self.get()) m->CallNPCInternet(tier);
        });
    }
    // Must come before the loop, which reads the items back from the manager. PurchaseSpecialItem
    // receives positions in this same list, so its order must not change afterwards.
    internet.ShopItemUnlockables = UnlockList(shop, "internet");
    for (std::size_t i = 0; i < internet.ShopItemUnlockables.size(); ++i) {
        const ShopItemUnlockable& item = *internet.ShopItemUnlockables[i];
        // Cards start at x 40, 390 and 740, and the third ends at 1060. There is no second row, so
        // a fourth would start at 1090 and run off the 1100 wide page.
        GameObject* card = Tile(page, "Router" + std::to_string(i + 1), At(40 + 350.0f * float(i), top + 184, 320, 150),
                                Shade(theme::UiColors().panel, -0.04f), 16);
        theme::Picture(card, "Icon", item.Icon(), At(10, 10, 64, 64));
        Said(card, "Name", item._itemNames, At(84, 8, 226, 34), TextRole::Heading);
        internet._descriptions.emplace_back(Words(card, "What", At(84, 42, 226, 54), TextRole::Small));
        kv::ui::Text* price = theme::Label(card, "Price", "", At(12, 100, 170, 40), TextRole::Heading);
        price->wrap = false;
        internet._prices.emplace_back(price);
        const int index = static_cast<int>(i);
        Pressable(card, "Buy", kBuy, At(190, 98, 120, 44), [self, index] {
            if (InternetManager* m = self.get()) m->PurchaseSpecialItem(index);
        });
        // Spans x 8 to 312 and y 94 to 146, which takes in both the price and the buy button. It
        // hides the one and blocks the other while it is active.
        GameObject* sold = Cover(card, "Sold", At(8, 94, 304, 52), Paint(Tone::LeafGreen, -0.1f), 12);
        Said(sold, "Label", kSold, At(0, 0, 304, 52), TextRole::Heading, TextAnchor::MiddleCenter)->color =
            kv::Color::White();
        // Hidden at first, unlike the salary cards' lock.
        sold->SetActive(false);
        internet.SoldPanel.emplace_back(sold);
    }
    Said(page, "ChanceLabel", kChance, At(300, top + 346, 360, 44), TextRole::Heading, TextAnchor::MiddleRight);
    // A single field and not a list: if the panel is built twice, the later text takes the earlier
    // one's place.
    internet._chance = theme::Label(page, "Chance", "", At(676, top + 346, 140, 44), TextRole::Title);
}

}  // namespace kav::content::desk
