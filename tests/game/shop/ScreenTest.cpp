/*
 * Drives the operator screen from balances, clock events and rewarded ads, and checks what it
 * shows and pays. SetUp replaces the ad list and the UTC source, wires the screen while it is
 * inactive, then starts it before an ad is ready. Wait moves the UTC time and the frame time
 * together, and Earn uses it to carry a bonus request through the prompt and the ad. The tests
 * then read the results from the hub, the clock and the placed items.
 */
#include "../store/StoreFixtures.hpp"
#include "ShopFixture.hpp"
#include "engine/platform/Clocks.hpp"
#include "engine/services/AdCommercial.hpp"
#include "engine/services/Ads.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/OPKaveloScreenScript.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/store/RewardedAdConfirmPopup.hpp"
#include "game/store/SorvaniAdsManager.hpp"

#include <set>

using namespace kv;
using namespace kav;

namespace {

// The operator screen's desktop over a cafe whose ads are real but short, with a clock that is
// set by hand and two decorations an ad can give.
class ScreenTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // A tick is 100 nanoseconds, hence the factor 1e7: 0.1 seconds is 1,000,000 ticks. The
        // lambda reads utcSeconds on each call, so a change made by Wait is seen at once.
        rt.clocks().utcTicks = [this] { return kUnixEpochTicks + std::int64_t(utcSeconds * 1e7); };
        rt.Service<Ads>().commercials = {MakeTemplate("Spot", [] {
            GameObject* go = GameObject::Create("Spot", nullptr, false);
            go->AddComponent<AdCommercial>()->seconds = 1;
            return go;
        })};
        // The popup is registered under the path it is loaded from, which has to happen before a
        // bonus is first asked for.
        rt.resources().AddTemplate(std::string(RewardedAdConfirmPopup::RESOURCE_PATH), storetest::PromptTemplate());

        // This object stays inactive; the tests move the clock by invoking timeChanged or through
        // the SetTime bonus.
        clock = GameObject::Create("Clock", nullptr, false)->AddComponent<DayNightManager>();
        gm->dayNightManager = clock;
        GameObject* go = GameObject::Create("Screen", nullptr, false);
        screen = go->AddComponent<OPKaveloScreenScript>();
        screen->MoneyText = GameObject::Create("Money", go)->AddComponent<ui::Text>();
        screen->SpecialPointText = GameObject::Create("Special", go)->AddComponent<ui::Text>();
        screen->TimeText = GameObject::Create("Time", go)->AddComponent<ui::Text>();
        screen->_openBtn = GameObject::Create("Open", go)->AddComponent<ui::Image>();
        screen->_tutupBtn = GameObject::Create("Closed", go)->AddComponent<ui::Image>();
        screen->_selectedOpen = GameObject::Create("OpenMark", go);
        screen->_selectedTutup = GameObject::Create("ClosedMark", go);
        // Walks over the addresses of the fields so that the assignment fills the screen's own
        // references. The buttons are created switched on, so finding them off later is the
        // screen's doing.
        for (auto* button : {&screen->_freeMoneyBtn, &screen->_freeTokenBtn, &screen->_midnightBtn,
                             &screen->_freeGoldBtn, &screen->_freeWpBtn})
            *button = GameObject::Create("AdButton", go);
        GameObject* spawner = GameObject::Create("DekorSpawner");
        // A position away from the origin tells an item placed at the spawner from one left where
        // it was created.
        spawner->transform().SetPosition({3, 0, 4});
        screen->_dekorSpawner = &spawner->transform();
        // The name is captured by value because the template's function can run after the loop
        // variable is gone. It also becomes the object's name, which tells the tests which
        // template was used.
        for (const char* name : {"Plant", "Lamp"})
            screen->_dekorItemPrefabs.push_back(
                MakeTemplate(name, [name] { return GameObject::Create(name, nullptr, false); }));
        ads = SorvaniAdsManager::Instance();
        go->SetActive(true);  // starts before the first ad has loaded
        Wait(0.5f);
    }

    // The UTC time advances before the frame, so code run in that frame sees the new time. The
    // 1e-4 slack absorbs rounding in the sum: Wait(0.5f) runs five steps and not a sixth.
    void Wait(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) {
            utcSeconds += 0.1;
            rt.Frame(0.1f);
        }
    }
    // Asks for a bonus, then watches the ad through or turns it down at the prompt (and returns at
    // once, while its sound plays).
    void Earn(void (OPKaveloScreenScript::*earn)(), bool watch) {
        (screen->*earn)();
        // The prompt doesn't have to be there in the frame of the request; two steps give it time
        // to open.
        Wait(0.2f);
        auto* prompt = rt.FindObjectOfType<RewardedAdConfirmPopup>(true);
        // A failed ASSERT leaves only this helper, not the test that called it, and needs the
        // function to return void.
        ASSERT_TRUE(prompt && RewardedAdConfirmPopup::IsOpen());
        (watch ? prompt->watchButton : prompt->cancelButton)->Press();
        if (!watch) return;
        Wait(1.4f);
        // The ad is still up 1.4 seconds after the press although its spot lasts 1 second; it is
        // the Close call below that ends it.
        ASSERT_NE(rt.Service<Ads>().showing(), nullptr);
        rt.Service<Ads>().showing()->Close();
        Wait(0.8f);  // the events come back and the next ad loads
    }

    double utcSeconds = 1.7e9;
    DayNightManager* clock = nullptr;
    OPKaveloScreenScript* screen = nullptr;
    SorvaniAdsManager* ads = nullptr;
};

TEST_F(ScreenTest, TheDesktopMirrorsTheBalancesTheClockAndTheOpenSign) {
    EXPECT_TRUE(gm->IsKaveloOpen());  // the screen opens the cafe as it starts
    EXPECT_TRUE(screen->_selectedOpen->activeSelf());
    EXPECT_FALSE(screen->_selectedTutup->activeSelf());
    // The sign in force is drawn in half grey and the other in white; closing the cafe swaps them.
    EXPECT_EQ(screen->_openBtn->color, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(screen->_tutupBtn->color, Color::White());
    // No frame runs between the setters and the checks, so the texts must be updated within the
    // calls. Dots group the thousands: 1250000 becomes "Lp1.250.000".
    gm->SetMoney(1250000);
    gm->SetSpecialToken(42);
    EXPECT_EQ(screen->MoneyText->text(), "Lp1.250.000");
    EXPECT_EQ(screen->SpecialPointText->text(), "Sp42");
    clock->timeChanged.Invoke(7, 5, 7.09f);
    EXPECT_EQ(screen->TimeText->text(), "07:05");

    screen->SetKaveloOpen(false);
    EXPECT_FALSE(screen->_selectedOpen->activeSelf());
    EXPECT_TRUE(screen->_selectedTutup->activeSelf());
    EXPECT_EQ(screen->_tutupBtn->color, Color(0.5f, 0.5f, 0.5f, 1));

    // The ad buttons follow whether a rewarded ad was ready when last checked.
    EXPECT_FALSE(screen->_freeMoneyBtn->activeSelf());
    // The ad became ready during SetUp's wait, after the screen had started, so the buttons stay
    // off until CheckAdsButton looks again.
    ASSERT_TRUE(ads->IsAdvertisementRewardedReady());
    screen->CheckAdsButton();
    for (auto* button : {&screen->_freeMoneyBtn, &screen->_freeTokenBtn, &screen->_midnightBtn, &screen->_freeGoldBtn,
                         &screen->_freeWpBtn})
        EXPECT_TRUE((*button)->activeSelf());
}

TEST_F(ScreenTest, AWatchedAdPaysItsBonusAndATurnedDownOneOnlyPlaysItsSound) {
    // Starting from 1000 shows that the bonus is added to the balance and doesn't replace it.
    gm->SetMoney(1000);
    Earn(&OPKaveloScreenScript::EarnMoney, true);
    EXPECT_FLOAT_EQ(gm->Money(), 1000 + OPKaveloScreenScript::FREE_MONEY);
    Earn(&OPKaveloScreenScript::EarnWp, true);
    EXPECT_EQ(gm->WP(), OPKaveloScreenScript::FREE_WP);

    // Set up after the two watched ads, so that what is heard belongs to the refusal.
    Listen("fart");
    Earn(&OPKaveloScreenScript::EarnToken, false);
    EXPECT_TRUE(Played());
    // Gives a late payout time to arrive before the balance is checked.
    Wait(0.8f);
    EXPECT_EQ(gm->SpecialToken(), 0);

    // By day the clock skips to just before midnight, by night to noon.
    Earn(&OPKaveloScreenScript::SetTime, true);
    EXPECT_FLOAT_EQ(clock->timeOfDay, 23.95f);
    EXPECT_TRUE(clock->IsNight());
    // Depends on the call before it: the clock now stands at 23.95, which is 23:57 and counts as
    // night, so this jump goes to noon.
    Earn(&OPKaveloScreenScript::SetTime, true);
    EXPECT_FLOAT_EQ(clock->timeOfDay, 12);
    EXPECT_FALSE(clock->IsNight());
}

TEST_F(ScreenTest, AFreeDecorationIsAnyTemplateLandingAtTheSpawnerAmongThePlacedItems) {
    std::set<std::string> given;
    // Eight draws make it unlikely that one template is missed: with even odds, 2 chances in 256.
    for (int i = 0; i < 8; ++i) Earn(&OPKaveloScreenScript::EarnDekor, true);
    ASSERT_EQ(Delivered(), 8u);
    for (Transform* item : gm->KaveloItemParent->children()) {
        given.insert(item->gameObject().name());
        EXPECT_EQ(item->position(), Vector3(3, 0, 4));
    }
    // The set drops repeats, so equality means that both templates turned up and nothing else did.
    EXPECT_EQ(given, (std::set<std::string>{"Plant", "Lamp"}));
}

}  // namespace
