/*
 * Checks how staff are paid: the text of the remaining time, the salary page for guard and
 * electrician, and the calls for the internet technician. The salary page finds the two staff
 * through the cafe's manager, takes the price from its money and adds time to the person's
 * timerPay. The internet manager charges for a call and announces its speed, while the technician
 * goes through walking, fixing and leaving. Pages and the technician are built inactive and
 * switched on once their fields are set, so that they start fully wired.
 */
#include "StaffFixture.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/GajiManager.hpp"
#include "game/cafe/InternetManager.hpp"
#include "game/core/LanguageText.hpp"
#include "game/npc/InternetNPCScript.hpp"
#include "game/npc/NPCListrikScript.hpp"
#include "game/npc/SatpamScript.hpp"

using namespace kv;
using namespace kav;

namespace {

// Fractions are cut off, not rounded: 59.9 shows 59 seconds. The days field appears from 86400 s
// on, so 86400 + 3661 gives one day, one hour, one minute and one second.
TEST(PaidTime, ShowsHoursMinutesSecondsAndDaysFromOneDayOn) {
    const std::pair<float, const char*> cases[] = {
        {0, "00:00:00"},
        {59.9f, "00:00:59"},
        {600, "00:10:00"},
        {3 * 3600 + 61, "03:01:01"},
        {86400 + 3661, "01:01:01:01"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PaidTimeText(seconds), text) << seconds;
}

// Both staff stay unhired here: payments add to their time, but it does not run down.
class SalaryTest : public StaffFixture {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        guard = Person<SatpamScript>("Guard");
        electrician = Person<NPCListrikScript>("Electrician");
        // The page gets no staff of its own; it pays those the manager names.
        gm->SatpamScript = guard;
        gm->TukangListrikScript = electrician;
        // Inactive until the labels and the timer text are listed, because the page fills in the
        // price labels when it starts.
        GameObject* page = GameObject::Create("SalaryPage", cafe, false);
        salaries = page->AddComponent<GajiManager>();
        guardLabel = GameObject::Create("GuardPrice", page)->AddComponent<LanguageText>();
        electricianLabel = GameObject::Create("ElectricianPrice", page)->AddComponent<LanguageText>();
        guardTime = GameObject::Create("GuardTime", page)->AddComponent<ui::Text>();
        salaries->_satpamButtonText = {guardLabel};
        salaries->_tukangListrikButtonText = {electricianLabel};
        salaries->_satpamTimerText = {guardTime};
        page->SetActive(true);
        rt.Frame(0.02f);
    }
    SatpamScript* guard = nullptr;
    NPCListrikScript* electrician = nullptr;
    GajiManager* salaries = nullptr;
    LanguageText *guardLabel = nullptr, *electricianLabel = nullptr;
    ui::Text* guardTime = nullptr;
};

TEST_F(SalaryTest, PriceLabelsInBothLanguages) {
    // The first text is English, the second Indonesian. The minutes must agree with the seconds
    // that a payment adds below: 5 minutes are 300 s, 8 minutes are 480 s.
    EXPECT_EQ(guardLabel->stringText, (LanguageTexts{"Lp100.000/5 minutes", "Lp100.000/5 menit"}));
    EXPECT_EQ(electricianLabel->stringText, (LanguageTexts{"Lp150.000/8 minutes", "Lp150.000/8 menit"}));
}

// The balance must be strictly above the price.
TEST_F(SalaryTest, APaymentNeedsMoreThanThePrice) {
    struct Case {
        int index;
        float money, left, guardTime, electricianTime;
    };
    // Index 0 is the guard, 1 the electrician, and 2 names nobody, so nothing is taken. An exact
    // balance is refused, while 400'000 less 150'000 leaves 250'000. As a float, 100'000.01 is
    // really about 100'000.008, so what is left is compared with a tolerance of 0.01.
    const Case cases[] = {
        {0, 100'000, 100'000, 0, 0},   {0, 100'000.01f, 0.01f, 300, 0}, {1, 150'000, 150'000, 0, 0},
        {1, 400'000, 250'000, 0, 480}, {2, 400'000, 400'000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Payments add up, so time left from an earlier case would spoil the next one.
        guard->timerPay = electrician->timerPay = 0;
        gm->SetMoney(c.money);
        salaries->PaySalary(c.index);
        EXPECT_NEAR(gm->Money(), c.left, 0.01f);
        EXPECT_FLOAT_EQ(guard->timerPay, c.guardTime);
        EXPECT_FLOAT_EQ(electrician->timerPay, c.electricianTime);
    }
}

TEST_F(SalaryTest, TheTimerShowsOnlyWhileAPageIsOpen) {
    // Set directly, without a payment. He is not hired, so the frames below do not use it up;
    // otherwise 599.96 would already read 00:09:59.
    guard->timerPay = 600;
    rt.Frame(0.02f);
    EXPECT_EQ(guardTime->text(), "");
    salaries->SetIsTabletOpen(true);
    rt.Frame(0.02f);
    EXPECT_EQ(guardTime->text(), "00:10:00");
}

// Router and corner lie 4 to either side of the origin, well outside the 0.5 at which the
// technician counts as arrived, so he cannot reach either by accident.
class InternetTest : public StaffFixture {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        GameObject* page = GameObject::Create("InternetPage", cafe, false);
        internet = page->AddComponent<InternetManager>();
        page->SetActive(true);
        router = Spot("Router", {4, 0, 0});
        corner = Spot("TechnicianCorner", {-4, 0, 0});
        GameObject* go = GameObject::Create("Technician", cafe, false);
        technician = go->AddComponent<InternetNPCScript>();
        technician->routerPos = router;
        technician->mangkalPos = corner;
        technician->targetMinDist = 0.5f;
        go->SetActive(true);
        // Collects the speed of each announced call; the size of the list is the number of calls
        // that went through.
        internet->OnCallNPC.Add([this](float speed) { speeds.push_back(speed); });
        rt.Frame(0.02f);
    }
    InternetManager* internet = nullptr;
    InternetNPCScript* technician = nullptr;
    Transform *router = nullptr, *corner = nullptr;
    std::vector<float> speeds;
};

// One paid call per cut, without a balance test; a call on a working router is refused.
TEST_F(InternetTest, OneCallPerCutAndNoneWithoutOne) {
    gm->SetMoney(50'000);
    // With the router working the call is dropped whole: no announcement and no charge.
    internet->CallNPCInternet(0);
    EXPECT_TRUE(speeds.empty());
    EXPECT_FLOAT_EQ(gm->Money(), 50'000);

    gm->SetIsInternetMati(true);
    internet->CallNPCInternet(-3);  // any other tier is slow
    EXPECT_EQ(speeds, std::vector<float>{1});
    // The slow call costs 100'000, so a balance of 50'000 falls to -50'000. Debt is allowed here,
    // unlike with salaries.
    EXPECT_FLOAT_EQ(gm->Money(), -50'000);
    EXPECT_EQ(technician->State(), TeknisiInternetState::WalkToRouter);
    // Even a better tier is refused during the same cut, and nothing more is charged.
    internet->CallNPCInternet(2);
    EXPECT_EQ(speeds.size(), 1u);
    EXPECT_FLOAT_EQ(gm->Money(), -50'000);

    // Ending the cut is what allows another call. Tier 1 then announces speed 3, where the slow
    // one announced 1.
    gm->SetIsInternetMati(false);
    gm->SetIsInternetMati(true);  // a new cut: a new call
    internet->CallNPCInternet(1);
    EXPECT_EQ(speeds, (std::vector<float>{1, 3}));
}

TEST_F(InternetTest, AnInstantCallFixesTheRouterAndHeWalksBack) {
    gm->SetIsInternetMati(true);
    internet->CallNPCInternet(2);
    // No frame has passed since the call: the instant tier puts him at the router and sets him to
    // work within the call itself.
    EXPECT_EQ(technician->State(), TeknisiInternetState::Fixing);
    EXPECT_NEAR(math::HorizontalDistance(technician->transform().position(), router->position()), 0, 1e-4f);
    // The repair takes about three seconds: after 2.8 s the line is still dead, after roughly 3.1
    // s it is back.
    Run(2.8f);
    EXPECT_TRUE(gm->IsInternetMati());
    Run(0.3f);
    EXPECT_FALSE(gm->IsInternetMati());
    EXPECT_EQ(technician->State(), TeknisiInternetState::Exit);
    // He has no mesh to walk on, so the test carries him to his corner and the next frame notices
    // that he has arrived.
    technician->transform().SetPosition(corner->position());
    rt.Frame(0.05f);
    EXPECT_EQ(technician->State(), TeknisiInternetState::Standby);
}

}  // namespace
