/*
 * Drives a café seat through its whole life: parts enter and leave its trigger, the last missing
 * kind completes it, and customers then reserve, pay for and leave it. The fixture supplies the
 * seat, its parts and customers, and the managers `gm` and `billing`, whose lists must gain and
 * lose the seat as it becomes complete or incomplete. The tests feed parts through `Enter` and
 * `Leave`, then compare the seat's state and part lists with the manager lists, the billing rows
 * and the monitor's picture. A customer is set by hand and the seat moved to Reserved before
 * `CallBilling`, which is followed by either `AcceptBilling` or `RejectBilling`.
 */
#include "SeatFixture.hpp"

#include "engine/ui/Text.hpp"

using namespace kav;
using namespace kav::test;
using kv::GameObject;

namespace {

using SeatTest = SeatFixture;

// The themes are bits in one mask, so a part can be gold and normal at once, and a table can be
// alien and gold at once.
constexpr auto kGold = static_cast<std::int32_t>(EntityEnum::GoldPCSet);
constexpr auto kAlien = static_cast<std::int32_t>(EntityEnum::AlienPCSet);

// Each case uses a fresh seat and part. The count sums all five part lists, so a part filed under
// the wrong kind or added twice shows up as well as one that is missing.
TEST_F(SeatTest, PartsAreTakenByKindConsoleBitAndOwnership) {
    struct Case {
        const char* what;
        bool consoleSeat;
        std::string_view tag;
        std::int32_t theme, flags2;
        // Set by hand on the part, so the refusal must come from the part's own flag and not from
        // a search of other seats.
        bool takenBefore;  // another seat already counts it
        bool taken;
    };
    // Chair and monitor cases fix the PC rules, the tower and keyboard cases fix the console bit,
    // and the mouse cases show that a mouse depends on the seat's type and not on its own bit.
    const std::vector<Case> cases{
        {"PC chair", false, ComputerSetScript::kChairTag, kNormal, 0, false, true},
        {"a part without flags is a PC part", false, ComputerSetScript::kMonitorTag, kNoFlag, 0, false, true},
        {"console seat refuses a part without flags", true, ComputerSetScript::kMonitorTag, kNoFlag, 0, false, false},
        {"console seat takes a console machine", true, ComputerSetScript::kTowerTag, kNormal, kConsole, false, true},
        {"PC seat refuses a console controller", false, ComputerSetScript::kKeyboardTag, kNormal, kConsole, false,
         false},
        {"console seat never takes a mouse", true, ComputerSetScript::kMouseTag, kNormal, kConsole, false, false},
        {"a mouse's console bit is not looked at", false, ComputerSetScript::kMouseTag, kNormal, kConsole, false, true},
        {"a part of another seat is refused", false, ComputerSetScript::kTowerTag, kNormal, 0, true, false},
        {"decorations are ignored", false, "Pickable", kNormal, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComputerSetScript* seat = Seat(EntityEnum::NormalPCSet, c.consoleSeat);
        GameObject* part = Part(c.tag, c.theme, c.flags2);
        if (c.takenBefore) part->GetComponent<PickablesScript>()->SetIsPartOfSet(true);
        // Both boxes report an entry for the same part, so the seat has to count parts and not
        // colliders; counting colliders would give 2 here.
        auto* secondBox = part->AddComponent<kv::BoxCollider>();  // parts are often several boxes
        Enter(seat, part);
        seat->OnTriggerEnter(*secondBox);
        const std::size_t count =
            seat->chair.size() + seat->monitor.size() + seat->keyboard.size() + seat->tower.size() + seat->mouse.size();
        EXPECT_EQ(count, c.taken ? 1u : 0u);
        // A refusal must leave the flag as it was: still true for a part that another seat holds,
        // still false for a decoration.
        EXPECT_EQ(part->GetComponent<PickablesScript>()->IsPartOfSet(), c.taken || c.takenBefore);
        if (c.taken) {
            Leave(seat, part);  // one box out: the part is still there
            EXPECT_TRUE(part->GetComponent<PickablesScript>()->IsPartOfSet());
            // The exit of the last box is what releases the part, after which another seat may
            // take it.
            seat->OnTriggerExit(*secondBox);
            EXPECT_FALSE(part->GetComponent<PickablesScript>()->IsPartOfSet());
        }
    }
}

TEST_F(SeatTest, TheLastKindRegistersTheSeatAndLosingOneUnregistersIt) {
    // A finished seat goes first, so the seat under test has to be appended at index 1 and get the
    // number 2, which a lone seat could not show.
    ComputerSetScript* first = Seat();
    Complete(first);
    ComputerSetScript* seat = Seat();
    // Kept in a variable because it is the part removed later, when its picture is checked after
    // it has left the seat.
    GameObject* monitor = Part(ComputerSetScript::kMonitorTag);
    for (std::string_view tag :
         {ComputerSetScript::kChairTag, ComputerSetScript::kKeyboardTag, ComputerSetScript::kTowerTag})
        Enter(seat, Part(tag));
    Enter(seat, monitor);
    // Four of the five kinds are present, so the seat is neither registered nor usable yet.
    EXPECT_EQ(seat->State(), PCState::NotReady);
    EXPECT_FALSE(seat->IsMade);
    EXPECT_TRUE(seat->canvas == nullptr || seat->canvas->activeSelf());

    gm->SetIsMatiLampu(true);  // completed during a power cut: blocked
    GameObject* mouse = Part(ComputerSetScript::kMouseTag);
    Enter(seat, mouse);
    // Being complete and being usable are separate: the seat is made and gets its billing rows
    // even though the power cut blocks it.
    EXPECT_TRUE(seat->IsMade);
    EXPECT_EQ(seat->State(), PCState::MatiListrik);
    // The sizes are asserted, not just expected, because the following lines index into the lists.
    ASSERT_EQ(gm->computers.size(), 2u);
    EXPECT_EQ(gm->computers[1].get(), seat);
    ASSERT_EQ(billing->ListBillingPC.size(), 2u);
    ASSERT_EQ(billing->ListBillingTablet.size(), 2u);
    EXPECT_EQ(Row(1)->PCNumberText->text(), "PC #2");
    gm->SetIsMatiLampu(false);
    seat->SetState(PCState::Standby);
    // The delay before an idle seat calls a customer is drawn at random, so the test can check its
    // lower bound but no exact value.
    EXPECT_GE(seat->callCustomerDur, gm->UnusedPC_CallCustomerMinRandDur);

    seat->SetState(PCState::InUse);
    // Removing a part from a seat in use must undo the whole registration: computer list, both
    // billing lists and the index, which becomes -1. The removed monitor is switched to the off
    // picture, since the seat no longer updates it.
    Leave(seat, monitor);
    EXPECT_EQ(Screen(monitor), gm->offWallpaper->texture);
    EXPECT_EQ(seat->State(), PCState::NotReady);
    EXPECT_FALSE(seat->IsMade);
    EXPECT_EQ(billing->ListBillingPC.size(), 1u);
    EXPECT_EQ(billing->ListBillingTablet.size(), 1u);
    EXPECT_EQ(seat->ComputerIndex(), -1);
}

TEST_F(SeatTest, ThemedCountsFollowThePartsAndPickingUpTheTableClearsAll) {
    ComputerSetScript* gold = Seat(EntityEnum::GoldPCSet);
    EXPECT_EQ(gold->pcTheme, EntityEnum::GoldPCSet);
    for (std::string_view tag : {ComputerSetScript::kChairTag, ComputerSetScript::kMonitorTag,
                                 ComputerSetScript::kKeyboardTag, ComputerSetScript::kTowerTag})
        Enter(gold, Part(tag, kGold | kNormal));
    GameObject* plainMouse = Part(ComputerSetScript::kMouseTag, kNormal);
    Enter(gold, plainMouse);
    // Completeness ignores themes: a plain mouse finishes the seat but leaves the gold set one
    // part short until it is swapped.
    EXPECT_TRUE(gold->IsMade);
    EXPECT_FALSE(gold->themedSetParts.IsFullSet(false));  // the mouse is not gold
    Leave(gold, plainMouse);
    GameObject* goldMouse = Part(ComputerSetScript::kMouseTag, kGold);
    Enter(gold, goldMouse);
    // The argument tells whether the seat is a console seat; false demands the mouse as well, so
    // the set turns full just when the gold mouse arrives.
    EXPECT_TRUE(gold->themedSetParts.IsFullSet(false));
    EXPECT_EQ(gold->themedSetParts.pc, 1);

    // The list is copied first because `TablePickedUp` empties it, and the released chair could
    // then no longer be reached through the seat.
    const std::vector<kv::Ref<GameObject>> parts = gold->chair;
    gold->TablePickedUp();
    EXPECT_TRUE(gold->chair.empty() && gold->monitor.empty() && gold->mouse.empty());
    EXPECT_FALSE(gold->firstChairRB);
    EXPECT_FALSE(gold->IsMade);
    // Parts must be released along with the table; a flag left set would make the next seat refuse
    // them.
    EXPECT_FALSE(goldMouse->GetComponent<PickablesScript>()->IsPartOfSet());
    EXPECT_FALSE(parts[0]->GetComponent<PickablesScript>()->IsPartOfSet());
    EXPECT_EQ(gold->themedSetParts.chair + gold->themedSetParts.pc + gold->themedSetParts.monitor +
                  gold->themedSetParts.keyboard + gold->themedSetParts.mouse,
              0);
    EXPECT_TRUE(gm->computers.empty());

    // A console seat is full without a mouse; an alien table is an alien seat whatever else it has.
    ComputerSetScript* console = Seat(EntityEnum::NormalPCSet, true);
    Complete(console);
    EXPECT_TRUE(console->IsMade);
    EXPECT_TRUE(console->themedSetParts.IsFullSet(true));
    // Both bits are set here, and alien wins over gold.
    EXPECT_EQ(Seat(static_cast<EntityEnum>(kAlien | kGold))->pcTheme, EntityEnum::AlienPCSet);
}

// The sitting and child positions and the rigidbody are read from the chair at the front of the
// list. They must move to the next chair when that one leaves, and become null when none is left.
TEST_F(SeatTest, RemovingTheFirstChairReadsTheAnchorsFromTheNextAndSendsTheCustomerAway) {
    ComputerSetScript* seat = Seat();
    Complete(seat);
    GameObject* second = Part(ComputerSetScript::kChairTag);
    Enter(seat, second);
    GameObject* first = seat->chair[0].get();
    // The second chair is already in, yet the anchors still belong to the first: a later chair
    // does not take them over.
    EXPECT_EQ(seat->npcSittingPos.get(), first->transform().Find("SitPosition"));
    EXPECT_EQ(seat->firstChairRB.get(), first->GetComponent<kv::Rigidbody>());

    seat->customer = Customer();
    seat->SetState(PCState::Reserved);
    Leave(seat, first);
    EXPECT_FALSE(seat->customer);
    // One chair remains, so the seat is still complete and returns to Standby instead of NotReady,
    // although its customer is gone.
    EXPECT_EQ(seat->State(), PCState::Standby);
    EXPECT_TRUE(seat->IsMade);
    EXPECT_EQ(seat->npcSittingPos.get(), second->transform().Find("SitPosition"));
    EXPECT_EQ(seat->bocahPos2.get(), second->transform().Find("BocahPos2"));
    EXPECT_EQ(seat->firstChairRB.get(), second->GetComponent<kv::Rigidbody>());

    Leave(seat, second);
    EXPECT_FALSE(seat->npcSittingPos);
    EXPECT_FALSE(seat->firstChairRB);
    EXPECT_EQ(seat->State(), PCState::NotReady);
}

// A kid fight holds every seat in Reserved: losing a chair or a kind must not free one.
TEST_F(SeatTest, AKidFightKeepsTheSeatBlockedWhenItsFirstChairGoes) {
    ComputerSetScript* seat = Seat();
    Complete(seat);
    GameObject* second = Part(ComputerSetScript::kChairTag);
    Enter(seat, second);
    gm->SetIsLagiBerantem(true);
    seat->SetState(PCState::Reserved);
    // Outside a fight this same step would move the seat to Standby, as the test above shows. Here
    // just the anchors may change.
    Leave(seat, seat->chair[0].get());
    EXPECT_EQ(seat->State(), PCState::Reserved);
    EXPECT_EQ(seat->npcSittingPos.get(), second->transform().Find("SitPosition"));

    Leave(seat, seat->monitor[0].get());
    // The seat has a single monitor, so it becomes incomplete, and that outranks the fight.
    EXPECT_EQ(seat->State(), PCState::NotReady);
    Enter(seat, Part(ComputerSetScript::kMonitorTag));
    EXPECT_EQ(seat->State(), PCState::MatiListrik);  // completed during the fight
}

// The cases run in order on one seat. Reserved expects the picture that InUse left behind, so
// reordering the rows would change what it should show.
TEST_F(SeatTest, EachStateShowsItsScreenAndIdleStatesClearTheRating) {
    ComputerSetScript* seat = Seat();
    Complete(seat);
    GameObject* monitor = seat->monitor[0].get();
    struct Case {
        PCState state;
        kv::TextureRef screen;
        bool clearsRating;
    };
    const std::vector<Case> cases{
        {PCState::WaitBilling, gm->waitBillingWallpaper->texture, false},
        {PCState::InUse, gm->inUseWallpaper[0]->texture, false},
        {PCState::Reserved, gm->inUseWallpaper[0]->texture, false},  // no change of screen
        {PCState::MatiListrik, gm->offWallpaper->texture, true},
        {PCState::Standby, gm->offWallpaper->texture, true},
    };
    for (const Case& c : cases) {
        // Gives the rating a value other than 0 before each change, so a state that clears it can
        // be told from one that keeps it. The timer is set to 5 for the same reason.
        seat->HitungBonus();
        seat->timer = 5;
        seat->SetState(c.state);
        EXPECT_EQ(Screen(monitor), c.screen) << int(c.state);
        EXPECT_EQ(seat->totalBonus == 0, c.clearsRating) << int(c.state);
        EXPECT_EQ(seat->timer, 0) << int(c.state);
    }
}

TEST_F(SeatTest, AnAcceptedCustomerPlaysHisTimeAndPaysOnce) {
    ComputerSetScript* seat = Seat();
    Complete(seat, 2, 1);
    CustomerNPCScript* cust = Customer();
    seat->customer = cust;
    seat->SetState(PCState::Reserved);
    seat->CallBilling(60);
    EXPECT_EQ(seat->State(), PCState::WaitBilling);
    EXPECT_EQ(seat->totalBonus, 10);
    EXPECT_TRUE(Row(0)->BillingOptionsParent->activeSelf());
    EXPECT_EQ(Row(0)->PriceText->text(), "Lp90.000");  // 40.000 + 5.000 for each of 10 points

    seat->AcceptBilling();
    // A second acceptance must not restart the time or charge again; the final 90000 confirms a
    // single payment.
    seat->AcceptBilling();  // a second press changes nothing
    EXPECT_EQ(seat->State(), PCState::InUse);
    EXPECT_TRUE(Row(0)->BillingTimerParent->activeSelf());
    EXPECT_FALSE(Row(0)->BillingOptionsParent->activeSelf());

    // The 60 passed to `CallBilling` lasts 60 seconds: 239 frames of 0.25 make 59.75, so the
    // customer is still playing and nothing is paid. One more frame reaches 60 and ends the
    // session.
    for (int i = 0; i < 239; ++i) rt.Frame(0.25f);
    EXPECT_EQ(seat->State(), PCState::InUse);
    EXPECT_EQ(gm->Money(), 0);
    rt.Frame(0.25f);
    EXPECT_EQ(seat->State(), PCState::Standby);
    EXPECT_EQ(gm->Money(), 90000);
    EXPECT_EQ(gm->WP(), 5);
    EXPECT_FALSE(seat->customer);
    EXPECT_TRUE(Row(0)->BillingKosongParent->activeSelf());

    // A rejected proposal sends the customer out and draws a new call delay.
    seat->customer = Customer();
    seat->SetState(PCState::Reserved);
    seat->CallBilling(120);
    seat->RejectBilling();
    EXPECT_EQ(seat->State(), PCState::Standby);
    EXPECT_FALSE(seat->customer);
    EXPECT_GE(seat->callCustomerDur, gm->UnusedPC_CallCustomerMinRandDur);
}

TEST_F(SeatTest, ACustomerGivingUpOnHisWayFreesTheSeatAndAStaleOneIsOnlySentOut) {
    ComputerSetScript* seat = Seat();
    Complete(seat);
    CustomerNPCScript* cust = Customer();
    seat->customer = cust;
    seat->SetState(PCState::Reserved);
    // This customer is not the one the seat holds, so the reservation must survive the call.
    seat->CustomerGaveUp(Customer());
    EXPECT_EQ(seat->customer.get(), cust);
    EXPECT_EQ(seat->State(), PCState::Reserved);
    gm->SetIsMatiLampu(true);
    seat->CustomerGaveUp(cust);
    EXPECT_FALSE(seat->customer);
    // With the power out, the freed seat ends blocked and not in Standby, where it could call a
    // new customer.
    EXPECT_EQ(seat->State(), PCState::MatiListrik);
}

TEST_F(SeatTest, TableNumbersFollowTheWorkingSeatsWhenOneStopsWorking) {
    std::vector<ComputerSetScript*> seats;
    for (int i = 0; i < 3; ++i) {
        ComputerSetScript* seat = Seat();
        // The sign starts switched off, so a visible number proves that the seat turned it on. It
        // is wired before `Complete`, since registration is what fills in the numbers.
        GameObject* sign = GameObject::Create("Sign", &seat->gameObject(), false);
        seat->tableNumCanvas = {sign};
        seat->tableNumText = {GameObject::Create("Number", sign)->AddComponent<kv::ui::Text>()};
        Complete(seat);
        seats.push_back(seat);
    }
    // A hidden sign reads as empty, whatever text it still holds.
    auto shown = [](const ComputerSetScript* seat) {
        return seat->tableNumCanvas[0]->activeSelf() ? seat->tableNumText[0]->text() : "";
    };
    EXPECT_EQ(shown(seats[2]), "3");
    // The middle seat drops out, so the third moves from index 2 to 1: its sign changes from 3 to
    // 2 and its billing row must follow.
    Leave(seats[1], seats[1]->keyboard[0].get());
    EXPECT_EQ(shown(seats[0]), "1");
    EXPECT_EQ(shown(seats[1]), "");
    EXPECT_EQ(shown(seats[2]), "2");
    EXPECT_EQ(seats[1]->ComputerIndex(), -1);
    ASSERT_EQ(billing->ListBillingTablet.size(), 2u);
    EXPECT_EQ(billing->ListBillingTablet[1]->PCNumberText->text(), "PC #2");
}

}  // namespace
