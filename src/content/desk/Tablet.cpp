/*
 * Builds the handheld tablet: a canvas with a bezel, a status bar, a home screen of app icons and
 * one page behind each icon. Pressing an app hides the home screen and shows its page, and the
 * back button reverses that; the handlers share the home reference through Pages. What the player
 * has unlocked is expressed through the tiers, whose object lists are filled here with what to
 * show and what to hide. Live content belongs to the managers, which receive the parents or texts
 * to fill and, for billing and salaries, word of when their page shows.
 */
#include "content/desk/Tablet.hpp"

#include "content/desk/DeskScreen.hpp"
#include "content/desk/DeskUi.hpp"
#include "content/desk/StaffPages.hpp"
#include "content/kit/Palette.hpp"
#include "content/screens/MainMenuWords.hpp"
#include "content/screens/PanelMotion.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Layout.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/GajiManager.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/TabletMenuScript.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/TextFormat.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/shop/BlackMarketManager.hpp"
#include "game/widgets/AnimationOpenClose.hpp"

#include <fmt/format.h>

namespace kav::content::desk {

using kv::GameObject;
using kv::ui::TextAnchor;
using theme::TextRole;

namespace {

// The bezel adds 28 on each side, which makes the device 956 by 596. Pages lose the top 60 to the
// status bar, so they have 480 of height.
constexpr float kScreenW = 900, kScreenH = 540;

const LanguageTexts kBilling{"Billing", "Billing"};
const LanguageTexts kAcceptAll{"ACCEPT ALL", "TERIMA SEMUA"};
const LanguageTexts kPockets{"Pockets", "Kantong"};
const LanguageTexts kBlackMarket{"Black market", "Pasar gelap"};
const LanguageTexts kDesk{"Desk shop", "Toko meja"};
const LanguageTexts kStaff{"Staff", "Karyawan"};
const LanguageTexts kLockedHint{"Buy tablet apps on the operator PC: Upgrades, Tablet",
                                "Beli aplikasi tablet di PC operator: Upgrade, Tablet"};
const LanguageTexts kOpen{"OPEN", "BUKA"};
const LanguageTexts kClosed{"CLOSED", "TUTUP"};
const LanguageTexts kBack{"BACK", "KEMBALI"};

// The tablet's top bar: the balances and the clock (tier 2), and the open sign (tier 3).
class TabletStatus : public kv::Component {
public:
    // Sits on the bar itself, not on the wallet or the sign, so it keeps running while either of
    // them is hidden by its tier.
    kv::Ref<kv::ui::Text> money, special, clock;
    kv::Ref<kv::GameObject> openMark, closedMark;

    void Update() override {
        GameManager* gm = GameManager::Instance();
        if (!gm) return;
        if (money) money->SetText("Lp" + TextFormat::CurrencyDigit(gm->Money()));
        if (special) special->SetText("Sp" + std::to_string(gm->SpecialToken()));
        if (DayNightManager* c = gm->dayNightManager.get(); c && clock) {
            // The time is in hours: 13.5 gives 810 minutes and shows 13:30. The remainder wraps a
            // value past midnight, so 24.25 gives 1455, then 15, and shows 00:15. Parts of a
            // minute are dropped.
            const int minutes = int(c->timeOfDay * 60) % (24 * 60);
            clock->SetText(fmt::format("{:02}:{:02}", minutes / 60, minutes % 60));
        }
        // Read anew on each update, so the marks also follow a change made somewhere other than
        // these buttons.
        if (openMark) openMark->SetActive(gm->IsKaveloOpen());
        if (closedMark) closedMark->SetActive(!gm->IsKaveloOpen());
    }
};

// The home screen, which a page hides while it shows.
struct Pages {
    // Shared by the handlers of all apps and back buttons, which keep it alive after BuildTablet
    // returns.
    kv::Ref<GameObject> home;
};

// An app of the home screen with its locked twin; the tier shows the one and hides the other.
void App(GameObject* home, std::shared_ptr<Pages> pages, GameObject* page, const LanguageTexts& label, char32_t glyph,
         Tone tone, int slot, TabletManager::TierEffect& tier) {
    // Four icons to a row: slot 3 lands at x 660, slot 4 at x 90 on the second row, y 230. That
    // row ends at 400, just above the hint at 426, so there is no room for a third.
    const theme::Slot at = At(90 + 190.0f * float(slot % 4), 40 + 190.0f * float(slot / 4), 150, 170);
    kv::ui::Button* open = theme::AppIconTile(home, "App" + std::to_string(slot), TextFor(label, Language::Indonesia),
                                              glyph, Paint(tone), at);
    // The tile is made with the Indonesian text; this ties its caption to both languages. Without
    // a child called "Name" the first text simply stays.
    if (kv::Transform* caption = open->transform().Find("Name"))
        Say(caption->gameObject().GetComponent<kv::ui::Text>(), label);
    kv::Ref<GameObject> target(page);
    open->onClick.Add(&open->gameObject(), [pages, target] {
        if (pages->home) pages->home->SetActive(false);
        if (target) target->SetActive(true);
    });
    // Open hidden and locked visible is the state with no tier owned, so a new tablet is right
    // before any tier has been applied.
    open->gameObject().SetActive(false);
    kv::ui::Button* locked =
        theme::AppIconTile(home, "Locked" + std::to_string(slot), TextFor(label, Language::Indonesia), 0xE897,
                           Paint(Tone::Steel, -0.25f), at);
    if (kv::Transform* caption = locked->transform().Find("Name"))
        Say(caption->gameObject().GetComponent<kv::ui::Text>(), label);
    locked->interactable = false;
    // Both twins share one place, so they must go into opposite lists of the same tier; otherwise
    // they would overlap or both vanish.
    tier.ActivateObjects.emplace_back(&open->gameObject());
    tier.DeactivateObjects.emplace_back(&locked->gameObject());
}

// A scrolling list of cards on a page, each card at its own width.
GameObject* CardList(GameObject* page) {
    GameObject* content = theme::ScrollList(page, "Cards", At(150, 70, 600, 400), 8);
    // The cards keep their own widths, so centring them stops narrow ones from sticking to the
    // left edge.
    auto* layout = content->GetComponent<kv::ui::VerticalLayoutGroup>();
    layout->childControlWidth = false;
    layout->childAlignment = TextAnchor::UpperCenter;
    return content;
}

// Tells a page's owner when the page shows and when it goes, by the back button or the tablet
// closing.
class TellShown : public kv::Component {
public:
    // Set just after the component is added, so it is still empty if OnEnable runs during
    // AddComponent. The checks below let that pass.
    std::function<void(bool)> tell;
    void OnEnable() override {
        if (tell) tell(true);
    }
    void OnDisable() override {
        if (tell) tell(false);
    }
};

// Makes a hidden page with a title and a back button, below the status bar. Pass `onShown` when an
// owner must know whether its page is visible; without it no TellShown is added.
GameObject* Page(GameObject* screen, std::shared_ptr<Pages> pages, const std::string& name, const LanguageTexts& title,
                 std::function<void(bool)> onShown = {}) {
    GameObject* page = GameObject::Create(name, screen);
    page->AddComponent<kv::ui::RectTransform>()->Stretch({0, 0}, {0, 60});
    Said(page, "Title", title, At(24, 10, 500, 50), TextRole::Title)->color = kv::Color::White();
    kv::Ref<GameObject> self(page);
    Pressable(
        page, "Back", kBack, At(kScreenW - 190, 12, 170, 46),
        [pages, self] {
            // Hiding the page is also what tells its owner, through OnDisable, so the handler need
            // not call it.
            if (self) self->SetActive(false);
            if (pages->home) pages->home->SetActive(true);
        },
        false);
    if (onShown) page->AddComponent<TellShown>()->tell = std::move(onShown);
    page->SetActive(false);
    return page;
}

// Needs the tier list to hold at least three entries already. The wallet and the sign are separate
// containers over the same bar because different tiers reveal them; the sign's buttons, x 430 to
// 660, fit between the balances and the clock.
void StatusBar(GameObject* screen, TabletManager& tiers) {
    GameObject* bar = Tile(screen, "Status", {{0.5f, 1}, {0, 0}, {kScreenW, 60}}, kv::Color(0, 0, 0, 0.35f), 0);
    auto* status = bar->AddComponent<TabletStatus>();
    GameObject* wallet = GameObject::Create("Wallet", bar);
    wallet->AddComponent<kv::ui::RectTransform>()->Stretch();
    status->money = theme::Label(wallet, "Money", "", At(20, 8, 260, 44), TextRole::Heading);
    status->special = theme::Label(wallet, "Special", "", At(290, 8, 120, 44), TextRole::Heading);
    status->clock =
        theme::Label(wallet, "Clock", "", At(kScreenW - 120, 8, 100, 44), TextRole::Heading, TextAnchor::MiddleRight);
    for (kv::ui::Text* t : {status->money.get(), status->special.get(), status->clock.get()})
        t->color = kv::Color::White();
    GameObject* sign = GameObject::Create("OpenSign", bar);
    sign->AddComponent<kv::ui::RectTransform>()->Stretch();
    auto button = [&](const char* name, const LanguageTexts& label, float x, bool open) {
        kv::ui::Button* b = Pressable(
            sign, name, label, At(x, 8, 110, 44),
            [open] {
                // Sets the state and leaves the marks alone; TabletStatus moves them on its next
                // update.
                if (GameManager* gm = GameManager::Instance()) gm->SetIsKaveloOpen(open);
            },
            open);
        // The yellow underline that marks the current choice. The caller stores it as the open or
        // closed mark.
        return Tile(&b->gameObject(), "Selected", At(12, 38, 86, 5), Paint(Tone::AccentYellow), 2);
    };
    status->openMark = button("Open", kOpen, 430, true);
    status->closedMark = button("Closed", kClosed, 550, false);
    wallet->SetActive(false);
    sign->SetActive(false);
    // Indices count from 0, so entry 1 is tier 2 and entry 2 is tier 3.
    tiers._objectTiers[1].ActivateObjects.emplace_back(wallet);
    tiers._objectTiers[2].ActivateObjects.emplace_back(sign);
}

}  // namespace

// Either manager pointer may be null: the page and its app are still built, but no manager is
// given its list. The salary manager is looked up on `host` instead, and without it the staff app
// is left out altogether.
TabletMenuScript* BuildTablet(GameObject* parent, GameObject* host, const ContentData& data, TabletManager& tiers,
                              BlackMarketManager* blackMarket, BillingManager* billing) {
    // Must come first, since StatusBar and the App calls index into these entries.
    tiers._objectTiers.resize(6);
    GameObject* go = GameObject::Create("Tablet", parent, false);
    go->AddComponent<kv::ui::RectTransform>();
    auto* canvas = go->AddComponent<kv::ui::Canvas>();
    canvas->sortingOrder = 300;
    go->AddComponent<theme::FitReference>();
    auto* tablet = go->AddComponent<TabletMenuScript>();

    // The device: a dark bezel with a camera dot round a screen.
    GameObject* device =
        Tile(go, "Device", {{0.5f, 0.5f}, {0, -10}, {kScreenW + 56, kScreenH + 56}}, Paint(Tone::Charcoal, -0.2f), 40);
    Tile(device, "Camera", {{0.5f, 1}, {0, -12}, {10, 10}}, Paint(Tone::Steel), 5);
    GameObject* screen =
        Tile(device, "Screen", {{0.5f, 0.5f}, {0, 0}, {kScreenW, kScreenH}}, Paint(Tone::AccentBlue, -0.35f), 14);
    // The motion is made for the device, not for the canvas that holds it.
    tablet->anims.emplace_back(PopMotion(device));

    auto pages = std::make_shared<Pages>();
    GameObject* home = GameObject::Create("Home", screen);
    home->AddComponent<kv::ui::RectTransform>()->Stretch({0, 0}, {0, 60});
    // Filled in before any page is built. The handlers read it when pressed, not when they are
    // created.
    pages->home = home;
    Said(home, "Hint", kLockedHint, At(40, 426, kScreenW - 80, 40), TextRole::Body, TextAnchor::MiddleCenter)->color =
        kv::Color(1, 1, 1, 0.8f);
    StatusBar(screen, tiers);

    kv::Ref<BillingManager> billingRef(billing);
    // Despite its name, the flag follows the billing page and not the whole tablet: it is false
    // while the tablet is up on another page.
    GameObject* billingPage = Page(screen, pages, "BillingPage", kBilling, [billingRef](bool shown) {
        if (BillingManager* b = billingRef.get()) b->SetIsTabletOpen(shown);
    });
    GameObject* rows = theme::ScrollList(billingPage, "Rows", At(150, 70, 600, 400), 6);
    // Accepts every waiting customer at once, as the desk's accept-all does.
    kv::ui::Button* acceptAll =
        Pressable(billingPage, "AcceptAll", kAcceptAll, At(kScreenW - 400, 12, 190, 46), [billingRef] {
            if (BillingManager* b = billingRef.get()) b->AcceptAllBilling();
        });
    if (billing) {
        // From here the manager has the rows' parent and the accept-all button for the tablet. The
        // scroll list starts out empty.
        billing->BillingSpawnParentTablet = &rows->transform();
        billing->acceptBillingTabletBtn = &acceptAll->gameObject();
    }
    App(home, pages, billingPage, kBilling, 0xE8B0, Tone::AccentTeal, 0, tiers._objectTiers[0]);

    GameObject* pocketsPage = Page(screen, pages, "PocketsPage", kPockets);
    // The last argument names the list of the shop table to show, so it must match a name in the
    // data. The desk page does the same with "desk".
    AddUnlockCards(host, CardList(pocketsPage), data.shop, "pockets");
    App(home, pages, pocketsPage, kPockets, 0xE8F9, Tone::LeafGreen, 1, tiers._objectTiers[3]);

    GameObject* marketPage = Page(screen, pages, "BlackMarketPage", kBlackMarket);
    GameObject* goods = CardList(marketPage);
    // The goods are not built here; the page only supplies the parent for them.
    if (blackMarket) blackMarket->_blackMarketTabletParent = &goods->transform();
    App(home, pages, marketPage, kBlackMarket, 0xE3A8, Tone::Charcoal, 2, tiers._objectTiers[4]);

    GameObject* deskPage = Page(screen, pages, "DeskPage", kDesk);
    AddUnlockCards(host, CardList(deskPage), data.shop, "desk");
    App(home, pages, deskPage, kDesk, 0xE30A, Tone::AccentOrange, 3, tiers._objectTiers[5]);

    // The salary page rides with the wallet.
    if (auto* salaries = host->GetComponent<GajiManager>()) {
        kv::Ref<GajiManager> salariesRef(salaries);
        GameObject* salaryPage = Page(screen, pages, "StaffPage", kStaff, [salariesRef](bool shown) {
            if (GajiManager* g = salariesRef.get()) g->SetIsTabletOpen(shown);
        });
        // Leaves 40 free on both sides of the 900 wide screen. The cards end at 76 + 330 = 406,
        // inside the page's 480. These are further copies of the cards, which join the same
        // manager's lists as those on the PC.
        SalaryCards(salaryPage, *salaries, {40, 76}, kScreenW - 80);
        App(home, pages, salaryPage, kStaff, theme::glyphs::kPerson, Tone::AccentBlue, 4, tiers._objectTiers[1]);
    }

    // Closing goes through the player, who owns the tablet's toggle.
    theme::IconButton(device, "Close", theme::glyphs::kClose, {{1, 1}, {-6, -6}, {44, 44}})->onClick.Add(go, [] {
        // Nothing is hidden here directly, so that the player's own state stays in step with the
        // tablet. With no game manager or no player the press does nothing.
        GameManager* gm = GameManager::Instance();
        if (::kav::PlayerScript* p = gm ? gm->PlayerScript.get() : nullptr) p->ToggleTabletMenu(false);
    });
    return tablet;
}

}  // namespace kav::content::desk
