/*
 * Checks what a billed session pays, how the parts on a seat add up to its bonus and WP, what the
 * billing rows display, and which seats a bulk accept touches. The tests share the seat fixture,
 * extended with a clock whose night flag feeds the price. Parts reach a seat through Enter, and
 * HitungBonus is run before the totals are read. Billing requests start on the seat with
 * CallBilling and are then accepted through the billing manager.
 */
#include "SeatFixture.hpp"

#include "engine/ui/Slider.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/core/LanguageText.hpp"

using namespace kav;
using namespace kav::test;
using kv::GameObject;

namespace {

class BillingTest : public SeatFixture {
protected:
    void SetUp() override {
        // The base setup has to run first, because gm comes from the base fixture and is
        // dereferenced below.
        SeatFixture::SetUp();
        GameObject* go = GameObject::Create("Clock", nullptr, false);  // never started: its hour is set by hand
        clock = go->AddComponent<DayNightManager>();
        gm->dayNightManager = clock;
    }
    DayNightManager* clock = nullptr;
};

constexpr auto kGold = static_cast<std::int32_t>(EntityEnum::GoldPCSet);
constexpr auto kAlien = static_cast<std::int32_t>(EntityEnum::AlienPCSet);

TEST_F(BillingTest, ThePriceFollowsBonusRichNightAndAnger) {
    struct Case {
        float duration, bonus;
        bool rich, night, angry, console;
        float paid;
    };
    // The bonus is added per level before the multipliers apply: rich doubles, night adds a tenth,
    // anger leaves 75 percent. With everything on, 40000 + 2 * 5000 = 50000 becomes 100000, then
    // 110000, then 82500. The amount per bonus level grows with the duration: 5000 at 60, 9000 at
    // 120, and 15000 for the console's 180.
    const std::vector<Case> cases{
        {60, 0, false, false, false, false, 40000},
        {120, 3, false, false, false, false, 75000 + 3 * 9000},
        {60, 2, true, false, false, false, 2 * (40000 + 2 * 5000)},
        {60, 2, false, true, false, false, (40000 + 2 * 5000) * 1.1f},
        {60, 2, true, true, false, false, (40000 + 2 * 5000) * 2 * 1.1f},
        {60, 2, true, true, true, false, (40000 + 2 * 5000) * 2 * 1.1f * 75 / 100},
        {180, 1, false, false, false, true, 150000 + 15000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " s, bonus " << c.bonus << (c.rich ? " rich" : "")
                                        << (c.night ? " night" : "") << (c.angry ? " angry" : ""));
        clock->SetIsNight(c.night);
        // Emptying the balance for each case lets the final check compare it with this one
        // payment.
        gm->SetMoney(0);
        const float paid =
            billing->PayBilling(c.duration, c.bonus, c.angry, c.rich, CustomerType::Normal, c.console, 0);
        EXPECT_FLOAT_EQ(paid, c.paid);
        EXPECT_FLOAT_EQ(gm->Money(), c.paid);
    }
}

TEST_F(BillingTest, AnAlienPaysHisCappedBonusInTokensAndWpRoundsHalfToEven) {
    struct Case {
        float bonus, wp;
        int tokens, wpGained;
    };
    // Tokens drop the fraction, so 4.9 credits 4, while the returned amount keeps it. WP goes to
    // the even neighbour on a half: 2.5 gives 2 and 3.5 gives 4.
    for (const Case& c : std::vector<Case>{{5, 2.5f, 5, 2}, {4.9f, 3.5f, 4, 4}}) {
        gm->SetSpecialToken(0);
        gm->SetWP(0);
        EXPECT_FLOAT_EQ(billing->PayBilling(120, c.bonus, false, false, CustomerType::Alien, false, c.wp), c.bonus);
        EXPECT_EQ(gm->SpecialToken(), c.tokens);
        EXPECT_EQ(gm->WP(), c.wpGained);
        EXPECT_EQ(gm->Money(), 0);
    }
    EXPECT_EQ(billing->GetRandomBillingDuration(CustomerType::Alien, false), BillingManager::ALIEN_DURATION_BILLING);
    // The duration is drawn at random, so repeated draws check that a console gets 60 or 180 and
    // not the 120 that a PC price case uses.
    for (int i = 0; i < 20; ++i) {
        const float d = billing->GetRandomBillingDuration(CustomerType::Normal, true);
        EXPECT_TRUE(d == 60 || d == 180) << d;
    }

    // An alien seat rates only its alien towers, and at most 5.
    ComputerSetScript* seat = Seat(EntityEnum::AlienPCSet, false, 3);
    for (std::string_view tag : {ComputerSetScript::kChairTag, ComputerSetScript::kMonitorTag,
                                 ComputerSetScript::kKeyboardTag, ComputerSetScript::kMouseTag})
        Enter(seat, Part(tag, kAlien, 0, 4));
    // The normal tower has the higher bonus, 9 against 7, so a result of 7 shows that theme is
    // checked before size.
    Enter(seat, Part(ComputerSetScript::kTowerTag, kNormal, 0, 9));
    Enter(seat, Part(ComputerSetScript::kTowerTag, kAlien, 0, 7));
    seat->HitungBonus();
    EXPECT_EQ(seat->bonusTower, 7);
    EXPECT_EQ(seat->bonusMeja + seat->bonusKursi + seat->bonusKeyboard + seat->bonusMouse, 0);
    // The single counted tower brings 7, which the alien ceiling cuts to 5; bonusTower itself
    // stays uncapped.
    EXPECT_EQ(seat->totalBonus, 5);
}

TEST_F(BillingTest, MonitorsCountByThemeUpToThreeAndWpIsCappedOnPCSeats) {
    ComputerSetScript* gold = Seat(EntityEnum::GoldPCSet, false, 1, 3);
    for (std::string_view tag : {ComputerSetScript::kChairTag, ComputerSetScript::kKeyboardTag,
                                 ComputerSetScript::kTowerTag, ComputerSetScript::kMouseTag})
        Enter(gold, Part(tag, kGold, 0, 0, 4));
    // The normal monitors carry the larger bonuses, 5 and 6, so counting them by mistake would
    // change the expected 1 + 2.
    for (float b : {1.0f, 2.0f}) Enter(gold, Part(ComputerSetScript::kMonitorTag, kGold, 0, b, 1));
    for (float b : {5.0f, 6.0f}) Enter(gold, Part(ComputerSetScript::kMonitorTag, kNormal, 0, b, 1));
    gold->HitungBonus();
    EXPECT_EQ(gold->bonusMonitor, 3);  // four monitors, only the two gold ones count
    EXPECT_EQ(gold->totalBonus, 1 + 3);
    EXPECT_EQ(gold->totalWP, 3 + 4 * 4 + 1);
    for (float b : {3.0f, 4.0f, 0.5f}) Enter(gold, Part(ComputerSetScript::kMonitorTag, kGold, 0, b, 2));
    // A second rating starts from zero: the monitor bonus goes from 3 to 9 instead of growing by
    // 9. The monitors of 1 and 0.5 fall outside the top three.
    gold->HitungBonus();
    EXPECT_EQ(gold->bonusMonitor, 4 + 3 + 2);  // the three highest gold ones
    // Seat and other parts already give 3 + 16 = 19, and a monitor worth 2 takes that past 20, so
    // this value is the cap.
    EXPECT_EQ(gold->totalWP, 20);

    // The same parts on a console seat: Wp is not capped and no mouse counts.
    ComputerSetScript* console = Seat(EntityEnum::NormalPCSet, true, 0, 3);
    for (std::string_view tag : {ComputerSetScript::kChairTag, ComputerSetScript::kKeyboardTag,
                                 ComputerSetScript::kTowerTag, ComputerSetScript::kMonitorTag})
        Enter(console, Part(tag, kNormal, kConsole, 2, 5));
    console->HitungBonus();
    // The sum is 23, above the 20 at which the PC seat stopped.
    EXPECT_EQ(console->totalWP, 3 + 4 * 5);
    EXPECT_EQ(console->totalBonus, 4 * 2);
}

TEST_F(BillingTest, RowsShowTheProposalAndTimeAndAreRenumberedWhenASeatGoes) {
    ComputerSetScript* a = Seat();
    ComputerSetScript* b = Seat(EntityEnum::NormalPCSet, true);
    ComputerSetScript* c = Seat();
    for (ComputerSetScript* s : {a, b, c}) billing->CreatePC(s);
    // Consoles and PCs share one numbering that follows the list position; only the word in front
    // differs.
    EXPECT_EQ(Row(1)->PCNumberText->text(), "CONSOLE #2");
    billing->RemoveListBillingPC(1);
    ASSERT_EQ(billing->ListBillingPC.size(), 2u);
    // The third seat moves up to index 1 and takes number 2, in the main list and on the tablet
    // alike.
    EXPECT_EQ(Row(1)->PCNumberText->text(), "PC #2");
    EXPECT_EQ(billing->ListBillingTablet[1]->PCNumberText->text(), "PC #2");

    BillingPrefab* row = Row(0);
    row->SetBillingProposal(12000, 2, CustomerType::Normal, 7);
    EXPECT_EQ(row->PriceText->text(), "Lp12.000");
    EXPECT_EQ(row->WpText->text(), "7");
    EXPECT_EQ(row->ProposalText->stringText, (LanguageTexts{"2 hour(s)", "Paket 2 jam"}));
    row->SetBillingProposal(4.5f, 2, CustomerType::Alien, 1);
    EXPECT_EQ(row->PriceText->text(), "Sp4.5");
    EXPECT_EQ(row->PriceText->color, row->_alienColor);
    // Minutes and seconds of what is left; the hours fall away.
    for (const auto& [left, shown] : std::vector<std::pair<float, std::string>>{
             {65.5f, "01:05"}, {3725, "02:05"}, {0.4f, "00:00"}, {-5.3f, "00:-05"}}) {
        // 3725 is one hour, two minutes and five seconds, shown as 02:05. Seconds are cut toward
        // zero, and past the end the minus sign lands in the seconds field, so -5.3 reads 00:-05.
        row->UpdateBilling(left, 120);
        EXPECT_EQ(row->DurationText->text(), shown) << left;
    }
    // The loop left the row at a negative time, so it is updated again before the fill is read as
    // the share of time left.
    row->UpdateBilling(65.5f, 120);
    EXPECT_FLOAT_EQ(row->BillingFill->value(), 65.5f / 120);
}

TEST_F(BillingTest, AcceptAllAcceptsOnlyTheWaitingSeats) {
    std::vector<ComputerSetScript*> seats;
    for (int i = 0; i < 3; ++i) {
        seats.push_back(Seat());
        Complete(seats.back());
        seats.back()->customer = Customer();
        // All three seats are reserved with a customer, so the billing call is the one difference
        // between them. The seat without a call sits in the middle, which also shows that
        // accepting goes on past a seat it skips.
        seats.back()->SetState(PCState::Reserved);
    }
    seats[0]->CallBilling(60);
    seats[2]->CallBilling(120);
    billing->AcceptAllBilling();
    EXPECT_EQ(seats[0]->State(), PCState::InUse);
    EXPECT_EQ(seats[1]->State(), PCState::Reserved);
    EXPECT_EQ(seats[2]->State(), PCState::InUse);
}

}  // namespace
