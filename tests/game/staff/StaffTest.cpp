/*
 * Runs the cafe's staff through their state machines: guard, electrician, mother and shaman. Each
 * is wired to a post and, where needed, a salary bubble, then driven by payments, listed targets,
 * thrown items and frames. The staff cannot walk here, so a test moves a person to a place by hand
 * and runs a frame for the state machine to notice the arrival. Target lists are filled either
 * directly or through an area detector, which decides who may be listed at all.
 */
#include "StaffFixture.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/EmakScript.hpp"
#include "game/npc/HealthController.hpp"
#include "game/npc/NPCListrikScript.hpp"
#include "game/npc/SatpamScript.hpp"
#include "game/npc/ShamanScript.hpp"
#include "game/save/SaveLoadDataManager.hpp"

using namespace kv;
using namespace kav;

namespace {

// A guard already hired but without paid time, standing at his post at the origin.
class GuardTest : public StaffFixture {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        post = Spot("PostGuard", {0, 0, 0});
        bubble = GameObject::Create("SalaryBubble", cafe);
        guard = Person<SatpamScript>("Guard");
        guard->idlePos = post;
        guard->canvasReaction = bubble;
        // How near counts as arrived: a guard at 0.1 from the post is there, one at 4 is not.
        guard->targetMinDist = 1;
        gm->SatpamScript = guard;
        // Hired after the post, the bubble and the manager are wired, since a hired guard makes
        // use of them.
        guard->SetHiredAtStart();
    }
    Transform* post = nullptr;
    GameObject* bubble = nullptr;
    SatpamScript* guard = nullptr;
};

TEST_F(GuardTest, PaidTimeRunsOutAtHisPostAndAPaymentBringsHimBack) {
    guard->PaySatpam(1);
    EXPECT_FALSE(bubble->activeSelf());
    // One paid second runs out within 1.2 s. He is already at his post, so he turns Unpaid without
    // a walk in between.
    Run(1.2f);
    EXPECT_EQ(guard->State(), SatpamState::Unpaid);
    EXPECT_TRUE(bubble->activeSelf());

    // The payment itself brings him back, before another frame runs.
    guard->PaySatpam(300);
    EXPECT_EQ(guard->State(), SatpamState::Idle);
    EXPECT_FALSE(bubble->activeSelf());
    guard->PaySatpam(300);  // a working guard only gets more time
    EXPECT_EQ(guard->State(), SatpamState::Idle);
    // Two payments of 300 make exactly 600: the spent second leaves neither a rest nor a debt
    // behind.
    EXPECT_NEAR(guard->timerPay, 600, 0.01f);
}

// The bomber stays listed while he walks back unpaid, and is chased again once he is paid.
TEST_F(GuardTest, AChaseEndsWhenThePaidTimeDoesAndResumesAfterPayment) {
    // Half a second covers the frame that starts the chase and runs out during the 0.6 s below.
    guard->PaySatpam(0.5f);
    Collider& bomber = Visitor("Bomber", {8, 0, 0});
    guard->AddTargetBomber(&bomber.transform());
    rt.Frame(0.05f);
    ASSERT_EQ(guard->State(), SatpamState::RunToBomber);
    // At 4 he is as far from the bomber at 8 as from his post at 0, and outside the reach of 1 for
    // both, so neither arrival can happen yet.
    guard->transform().SetPosition({4, 0, 0});  // half way there
    Run(0.6f);
    // Running out of time changes where he is heading, not his state. Code that needs to know
    // whether he is paid cannot rely on the state alone.
    EXPECT_EQ(guard->State(), SatpamState::RunToBomber);  // on his way back, not yet Unpaid
    EXPECT_TRUE(bubble->activeSelf());
    guard->transform().SetPosition({0.1f, 0, 0});
    rt.Frame(0.05f);
    EXPECT_EQ(guard->State(), SatpamState::Unpaid);
    // The list survives the unpaid spell. That is why one frame after the payment is enough to
    // resume the chase without the detector seeing the bomber again.
    EXPECT_EQ(guard->targetBomber.size(), 1u);

    guard->PaySatpam(300);
    rt.Frame(0.05f);
    EXPECT_EQ(guard->State(), SatpamState::RunToBomber);
}

// One blow fells a bomber of 100 health before any runaway is touched; then the runaway pays.
TEST_F(GuardTest, TheBlowGoesToBombersFirstThenToRunaways) {
    guard->PaySatpam(300);
    // Runaways are the business of an upgraded guard, as the detector test below shows.
    guard->SetIsUpgraded(true);
    Collider& bomber = Visitor("Bomber", {20, 0, 0});
    auto* health = bomber.gameObject().AddComponent<HealthController>();
    Collider& runaway = Visitor("CustomerKabur", {0.5f, 0, 0});
    auto* customer = runaway.gameObject().AddComponent<CustomerNPCScript>();
    // The runaway is listed first and stands nearer, so neither the order of listing nor the
    // distance can explain that the bomber is hit before him.
    guard->AddTargetCustomerKabur(customer);
    guard->AddTargetBomber(&bomber.transform());

    // Called directly, the blow lands on a bomber 20 away: HitBomber itself does not measure
    // distance, it takes whoever is listed.
    guard->HitBomber();
    EXPECT_TRUE(health->isDead);
    EXPECT_FALSE(customer->IsPunched());

    // Losing his last bomber sends him back to his post at once, even though a runaway is still
    // listed.
    guard->RemoveTargetBomber(&bomber.transform());
    EXPECT_EQ(guard->State(), SatpamState::WalkBack);
    guard->HitBomber();
    EXPECT_TRUE(customer->IsPunched());
    EXPECT_TRUE(guard->targetCustomerKabur.empty());  // a punched runaway leaves the list himself
}

// Golden upgrades: only the golden one of his own item counts, once; it is used up.
Collider& Thrown(GameObject* parent, std::int32_t flags) {
    // Flags on the parent, collider on the child, so whoever is hit has to find the item above the
    // mesh.
    GameObject* item = GameObject::Create("Item", parent);
    item->AddComponent<EntityEnumFlag>()->_entityEnum = flags;
    return *GameObject::Create("Mesh", item)->AddComponent<CapsuleCollider>();
}

// The default second value is zero and adds no bit, so one argument gives just that item's flag.
constexpr std::int32_t Flags(EntityEnum a, EntityEnum b = EntityEnum{}) {
    return static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b);
}

TEST_F(GuardTest, OnlyAGoldenBatonUpgradesHimAndOnlyOnce) {
    guard->pentunganModel = GameObject::Create("Baton", &guard->gameObject());
    guard->goldPentunganModel = GameObject::Create("GoldBaton", &guard->gameObject());
    struct Case {
        const char* what;
        std::int32_t flags;
        bool taken;
    };
    // The rows share one guard and their order matters: the fourth item equals the third but meets
    // a guard who is already upgraded, so it is left lying. Baton and gold must both be there;
    // either alone is refused.
    const Case cases[] = {
        {"a plain baton", Flags(EntityEnum::Pentungan), false},
        {"a golden sandal", Flags(EntityEnum::Sendal, EntityEnum::GoldItem), false},
        {"a golden baton", Flags(EntityEnum::Pentungan, EntityEnum::GoldItem), true},
        {"a second golden baton", Flags(EntityEnum::Pentungan, EntityEnum::GoldItem), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Collider& item = Thrown(cafe, c.flags);
        // Empties when the item is destroyed. The frame after the contact lets the removal take
        // effect before it is read.
        Ref<GameObject> left(&item.transform().parent()->gameObject());
        guard->OnTriggerEnter(item);
        rt.Frame(0.02f);
        EXPECT_EQ(!left, c.taken);
    }
    EXPECT_TRUE(guard->IsUpgraded());
    // The upgrade goes into the player's save data too, not just onto the guard.
    EXPECT_TRUE(SaveLoadDataManager::Instance()->playerSaveData().IsSatpamUpgrade);
    EXPECT_TRUE(guard->goldPentunganModel->activeSelf());
    EXPECT_FALSE(guard->pentunganModel->activeSelf());
}

// Bombers need a hired guard; runaways need him upgraded as well and must not have been punched
// yet.
TEST_F(GuardTest, TheDetectorListsWhatTheGuardMayDealWith) {
    struct Case {
        const char* what;
        bool hired, upgraded, punched;
        // Expected sizes of the two lists after the visitor has entered twice.
        std::size_t bombers, runaways;
    };
    const Case cases[] = {
        {"Bomber", false, false, false, 0, 0},       {"Bomber", true, false, false, 1, 0},
        {"CustomerKabur", true, false, false, 0, 0}, {"CustomerKabur", true, true, false, 0, 1},
        {"CustomerKabur", true, true, true, 0, 0},
    };
    auto* detector = GameObject::Create("GuardArea", cafe)->AddComponent<SatpamAreaDetectorScript>();
    detector->satpam = guard;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.hired ? " hired" : "") + (c.upgraded ? " golden" : "") +
                     (c.punched ? " punched" : ""));
        // All rows share one guard, so his lists, state and upgrade are set afresh for each.
        guard->targetBomber.clear();
        guard->targetCustomerKabur.clear();
        guard->SetState(c.hired ? SatpamState::Idle : SatpamState::NotHired);
        guard->SetIsUpgraded(c.upgraded);
        Collider& visitor = Visitor(c.what);
        if (std::string(c.what) == "CustomerKabur") {
            auto* customer = visitor.gameObject().AddComponent<CustomerNPCScript>();
            // Punched before he enters, so the detector meets a runaway who has already paid.
            if (c.punched) customer->DitonjokPasKabur();
        }
        detector->OnTriggerEnter(visitor);
        // A visitor with several contacts must not fill the list with copies: the size stays at 1.
        detector->OnTriggerEnter(visitor);  // listed once
        EXPECT_EQ(guard->targetBomber.size(), c.bombers);
        EXPECT_EQ(guard->targetCustomerKabur.size(), c.runaways);
    }
}

// Unlike the guard above, he is left unhired; each test decides how he comes to work.
class ElectricianTest : public StaffFixture {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        post = Spot("PostElectrician", {0, 0, 0});
        bubble = GameObject::Create("SalaryBubble", cafe);
        electrician = Person<NPCListrikScript>("Electrician");
        electrician->idlePos = post;
        electrician->canvasReactionGaji = bubble;
        gm->TukangListrikScript = electrician;
    }
    Transform* post = nullptr;
    GameObject* bubble = nullptr;
    NPCListrikScript* electrician = nullptr;
};

TEST_F(ElectricianTest, UnhiredHeOnlySavesUpPaidTime) {
    electrician->PayListrik(10);
    // A second goes by and the 10 s are untouched: time counts down only once he is hired.
    Run(1);
    EXPECT_EQ(electrician->State(), SatpamState::NotHired);
    EXPECT_FLOAT_EQ(electrician->timerPay, 10);
    EXPECT_FALSE(electrician->IsOnDuty());
}

// Out of time on the way, he turns Unpaid on the frame that finds him at his post.
TEST_F(ElectricianTest, RunningOutOnTheWayHeTurnsUnpaidTheFrameAfterReachingHisPost) {
    electrician->transform().SetPosition({5, 0, 0});
    electrician->PayListrik(0.1f);
    // Setting the state by hand puts him to work on his way back from 5 away, with just 0.1 s
    // paid.
    electrician->SetState(SatpamState::WalkBack);
    Run(0.3f);
    // The time has long run out, but he is still under way, and the state waits for his arrival.
    EXPECT_EQ(electrician->State(), SatpamState::WalkBack);
    electrician->transform().SetPosition({0.1f, 0, 0});
    rt.Frame(0.05f);
    EXPECT_EQ(electrician->State(), SatpamState::Unpaid);
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_FALSE(electrician->IsOnDuty());

    // As with the guard, paying him at his post makes him Idle within the call, and being on duty
    // comes back with it.
    electrician->PayListrik(480);
    EXPECT_EQ(electrician->State(), SatpamState::Idle);
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_TRUE(electrician->IsOnDuty());
}

TEST_F(ElectricianTest, TakingUpHisPostEndsAPowerCut) {
    electrician->PayListrik(100);
    // The cut is on before he takes up his post, so it is his arrival that ends it.
    gm->SetIsMatiLampu(true);
    electrician->SetHiredAtStart();
    EXPECT_FALSE(gm->IsMatiLampu());
}

// Post, chat spot, night place and home lie 10 apart on a line, far beyond her reach of 0.8, so
// being at one cannot pass for being at another.
class MotherTest : public StaffFixture {
protected:
    void SetUp() override {
        StaffFixture::SetUp();
        post = Spot("PostMother", {0, 0, 0});
        chat = Spot("ChatSpot1", {10, 0, 0});
        GameObject* go = GameObject::Create("Mother", cafe, false);
        mother = go->AddComponent<EmakScript>();
        mother->idlePos = post;
        mother->nightIdlePos = Spot("Night", {-10, 0, 0});
        mother->notHiredPos = Spot("Home", {-20, 0, 0});
        // With a single spot the choice is fixed: whenever she chats, the index is 0.
        mother->ngobrolPos = {chat};
        // One second each for idling and chatting, so a run of 1.1 s carries her past either.
        mother->diemDiIdleDur = 1;
        mother->ngobrolDur = 1;
        mother->targetMinDist = 0.8f;
        gm->emakScript = mother;
        go->SetActive(true);
        mother->SetHiredAtStart();
        rt.Frame(0.02f);  // her start sends her "back" to where she stands
        rt.Frame(0.02f);
    }

    // The detector and the chase look at the tag and at the state on this script. OnPC means the
    // kid is staying, Exit that he is leaving.
    Transform& Kid(Vector3 at, CustomerState state = CustomerState::OnPC) {
        Collider& c = Visitor("Bocah", at);
        c.gameObject().AddComponent<SpecialNPCParentScript>()->state = state;
        return c.transform();
    }

    Transform *post = nullptr, *chat = nullptr;
    EmakScript* mother = nullptr;
};

// Idle, to her only chat spot, then a kid: she chases him and afterwards goes back to that spot,
// then home to her post when the chat is over.
TEST_F(MotherTest, AChaseInterruptsTheChatAndSheReturnsToIt) {
    ASSERT_EQ(mother->State(), EmakState::Idle);
    Run(1.1f);
    ASSERT_EQ(mother->State(), EmakState::WalkToNgobrol);
    mother->transform().SetPosition(chat->position());
    rt.Frame(0.05f);
    ASSERT_EQ(mother->State(), EmakState::Ngobrol);

    // The kid is 2 from the chat spot, outside her reach, so the chase begins but cannot end in a
    // catch.
    Transform& kid = Kid({12, 0, 0});
    mother->AddTarget(&kid);
    rt.Frame(0.05f);
    EXPECT_EQ(mother->State(), EmakState::RunToBocah);
    mother->RemoveTarget(&kid);
    mother->transform().SetPosition(chat->position());
    rt.Frame(0.05f);
    EXPECT_EQ(mother->State(), EmakState::Ngobrol);
    // The index is kept through the chase; it is how she knows that she has a chat to go back to.
    // It falls to -1 when the chat ends.
    EXPECT_EQ(mother->currNgobrolIdx, 0);

    Run(1.1f);
    EXPECT_EQ(mother->State(), EmakState::WalkBack);
    EXPECT_EQ(mother->currNgobrolIdx, -1);
    mother->transform().SetPosition(post->position());
    rt.Frame(0.05f);
    EXPECT_EQ(mother->State(), EmakState::Idle);
}

// The golden sandal ends her chat at once and for good.
TEST_F(MotherTest, AGoldenSandalSendsHerBackFromTheChatForGood) {
    Run(1.1f);
    mother->transform().SetPosition(chat->position());
    rt.Frame(0.05f);
    ASSERT_EQ(mother->State(), EmakState::Ngobrol);
    mother->OnTriggerEnter(Thrown(cafe, Flags(EntityEnum::Sendal, EntityEnum::GoldItem)));
    EXPECT_TRUE(mother->IsUpgraded());
    EXPECT_EQ(mother->State(), EmakState::WalkBack);
    mother->transform().SetPosition(post->position());
    rt.Frame(0.05f);
    ASSERT_EQ(mother->State(), EmakState::Idle);
    // More than twice her idle time of one second. Without the upgrade she would have left for the
    // chat spot by now.
    Run(2.5f);
    EXPECT_EQ(mother->State(), EmakState::Idle);
    EXPECT_EQ(mother->currNgobrolIdx, -1);
}

// From her post the kids are 6, 3 and 3 away. The tie goes to the one listed earlier, so the sort
// must keep the order of equals.
TEST_F(MotherTest, SheChasesTheNearestKidAndTheEarlierOnATie) {
    Transform& far = Kid({6, 0, 0});
    Transform& near = Kid({0, 0, 3});
    Transform& tie = Kid({-3, 0, 0});
    mother->AddTarget(&far);
    mother->AddTarget(&near);
    mother->AddTarget(&tie);
    // Adding a kid a second time is ignored; the list has three entries, not four.
    mother->AddTarget(&near);
    rt.Frame(0.02f);  // Idle sees them
    rt.Frame(0.02f);  // the chase sorts them
    ASSERT_EQ(mother->targetBocah.size(), 3u);
    EXPECT_EQ(mother->targetBocah.front().get(), &near);

    // With the first of the two gone, the other at 3 moves up ahead of the one at 6.
    near.GetComponent<SpecialNPCParentScript>()->state = CustomerState::Exit;  // leaving: dropped
    rt.Frame(0.02f);
    ASSERT_EQ(mother->targetBocah.size(), 2u);
    EXPECT_EQ(mother->targetBocah.front().get(), &tie);
}

TEST_F(MotherTest, TheDetectorTakesOnlyKidsWhoStayByDay) {
    auto* detector = GameObject::Create("MotherArea", cafe)->AddComponent<EmakAreaDetectorScript>();
    detector->emak = mother;
    Transform& staying = Kid({5, 0, 0});
    Transform& leaving = Kid({5, 0, 1}, CustomerState::Exit);
    // Three refusals follow, each for a different reason: a kid on his way out, a visitor with
    // another tag, and a staying kid at night.
    detector->OnTriggerEnter(*leaving.GetComponent<Collider>());
    detector->OnTriggerEnter(Visitor("Bomber"));
    EXPECT_TRUE(mother->targetBocah.empty());
    clock->SetIsNight(true);
    detector->OnTriggerEnter(*staying.GetComponent<Collider>());
    EXPECT_TRUE(mother->targetBocah.empty());
    clock->SetIsNight(false);
    // The very kid refused at night is taken now, so the hour alone had kept him out.
    detector->OnTriggerEnter(*staying.GetComponent<Collider>());
    EXPECT_EQ(mother->targetBocah.size(), 1u);
}

// By day every shaman keeps to his day place with nothing listed; at night the hired one hunts.
TEST_F(StaffFixture, AShamanHuntsOnlyAtNight) {
    GameObject* go = GameObject::Create("Shaman", cafe, false);
    auto* shaman = go->AddComponent<ShamanScript>();
    shaman->idlePos = Spot("PostShaman1", {0, 0, 0});
    // Despite its name, this field holds the place where he stands by day: at the end of the test
    // he becomes Idle there, at (5, 0, 0).
    shaman->nightIdlePos = Spot("Day", {5, 0, 0});
    shaman->notHiredPos = Spot("Home", {-5, 0, 0});
    shaman->targetMinDist = 1;
    go->SetActive(true);
    shaman->isHired = true;
    Collider& ghost = Visitor("Hantu", {3, 0, 0});
    auto* health = ghost.gameObject().AddComponent<HealthController>();

    // He is hired and the ghost is a proper target, but it is day, so nothing is listed.
    shaman->AddTarget(ghost);
    EXPECT_TRUE(shaman->targetObject.empty());
    clock->SetIsNight(true);
    // Night alone is not enough: this tag is not his prey, so only the ghost ends up in the list.
    shaman->AddTarget(Visitor("Tuyul"));
    shaman->AddTarget(ghost);
    ASSERT_EQ(shaman->targetObject.size(), 1u);
    shaman->HitBocah();
    // One blow takes 2 of the ghost's 100 health, far less than the guard's, which fells a bomber
    // at once. The ghost stands 3 away, beyond his reach of 1, so the blow does not check distance
    // either.
    EXPECT_FLOAT_EQ(health->Health(), 98);

    // Called while the clock still says night: DayStarts by itself clears the list and sends him
    // back.
    shaman->DayStarts();
    EXPECT_TRUE(shaman->targetObject.empty());
    EXPECT_EQ(shaman->State(), EmakState::WalkBack);
    clock->SetIsNight(false);
    shaman->transform().SetPosition({5, 0, 0});
    rt.Frame(0.05f);
    EXPECT_EQ(shaman->State(), EmakState::Idle);
}

}  // namespace
