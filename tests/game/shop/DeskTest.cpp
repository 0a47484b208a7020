/*
 * Checks the cafe's name form, the operator desk's upgrades and the tablet menu against small
 * object trees built in code. A tree is created inactive, its fields are wired, and then it is
 * switched on, so that a component finds its references when it starts. The name tests share the
 * form from SetUp and send text through Type, then compare the save record, both labels and the
 * last name announced. The desk and tablet tests build their own trees and follow visibility,
 * camera timing and callback order.
 */
#include "ShopFixture.hpp"
#include "engine/animation/CameraBrain.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/KaveloNameScript.hpp"
#include "game/cafe/OPKaveloUpgrade.hpp"
#include "game/cafe/TabletMenuScript.hpp"

using namespace kv;
using namespace kav;

namespace {

constexpr float kFrame = 1.0f / 60;

// Adds nothing to the shared fixture; it gives these tests their own suite name and lets
// CafeNameTest build the name form on top, so the desk and tablet tests run without that form.
class DeskTest : public shoptest::ShopFixture {};

class CafeNameTest : public DeskTest {
protected:
    void SetUp() override {
        DeskTest::SetUp();
        // The name goes into the record before the form is switched on, because the first test
        // expects to see it without any call to ChangeName.
        save->playerSaveData().KaveloName = "Warnet Lama";
        GameObject* go = GameObject::Create("Name", nullptr, false);
        names = go->AddComponent<KaveloNameScript>();
        names->inputField = GameObject::Create("Input", go)->AddComponent<ui::InputField>();
        names->kaveloText = GameObject::Create("Sign", go)->AddComponent<ui::Text>();
        names->currentKaveloText = GameObject::Create("Current", go)->AddComponent<ui::Text>();
        // Attached while the form is still inactive, so the name announced at startup is caught as
        // well. Attached after SetActive(true), it could miss that first announcement.
        names->OnKaveloNameShown.Add([this](const std::string& n) { lettered = n; });
        go->SetActive(true);
        rt.Frame(kFrame);
    }
    // Fills the field first, since ChangeName takes no argument and works on what the field holds.
    void Type(const std::string& name) {
        names->inputField->SetText(name);
        names->ChangeName();
    }

    KaveloNameScript* names = nullptr;
    std::string lettered;
};

TEST_F(CafeNameTest, ANameIsShownAsWrittenAndSaved) {
    EXPECT_EQ(names->kaveloText->text(), "Warnet Lama");
    EXPECT_EQ(lettered, "Warnet Lama");
    for (const std::string name : {"<color=#FF0000>Merah</color>", "", "Warnet Ceria"}) {
        SCOPED_TRACE(name);
        Type(name);
        EXPECT_EQ(save->playerSaveData().KaveloName, name);
        EXPECT_EQ(lettered, name);
        for (ui::Text* t : {names->kaveloText.get(), names->currentKaveloText.get()}) {
            EXPECT_EQ(t->text(), name);
            EXPECT_FALSE(t->richText);  // tags show as typed
        }
    }
}

TEST_F(CafeNameTest, AFilteredWordInsideAnyNameInAnyCaseIsRefused) {
    // Two known words replace the list, so the cases don't depend on the default one. Both are
    // lower case, yet "BEGO" in "BEGOk" and "kamPRET" in "kamPRETnet" must match: case and word
    // boundaries don't count.
    names->badWords = {"bego", "kampret"};
    for (const char* name : {"Warnet BEGOk", "kamPRETnet", "xbegox"}) {
        SCOPED_TRACE(name);
        Type(name);
        EXPECT_EQ(names->inputField->text(), "");
        // A refusal leaves the record and both labels as SetUp made them, so the same expected
        // name holds on every pass of the loop.
        EXPECT_EQ(save->playerSaveData().KaveloName, "Warnet Lama");
        EXPECT_EQ(names->kaveloText->text(), "Warnet Lama");
        EXPECT_EQ(names->currentKaveloText->text(), "Warnet Lama");
    }
    // Matching inside words could also catch harmless names, so the default list is tried on an
    // ordinary one.
    names->badWords = names->DefaultBadWords();
    EXPECT_EQ(names->FindBadWord("Warnet Masuk Cukup Kelas"), "");
}

TEST_F(DeskTest, UpgradesSwapModelsAndQuickenTheDeskView) {
    GameObject* go = GameObject::Create("Desk", nullptr, false);
    auto* desk = go->AddComponent<OPKaveloUpgrade>();
    // One brain stands in for both cameras, so a blend time changed through either reference shows
    // up here.
    auto* brain = GameObject::Create("Camera", go)->AddComponent<CameraBrain>();
    brain->blendTime = 1.2f;
    desk->mainCamera = brain;
    desk->firstPersonCamera = brain;
    desk->changeKaveloNameBtn = GameObject::Create("ChangeName", go);
    // Holds the addresses of the desk's fields, not their values, because the table is written
    // before the loop below fills those fields.
    struct Pair {
        UpgradePCType type;
        Ref<GameObject>*plain, *better;
    };
    const Pair pairs[]{{UpgradePCType::CPU, &desk->OriginalCPUObj, &desk->UpgradeCPUObj},
                       {UpgradePCType::Table, &desk->OriginalTableObj, &desk->UpgradeTableObj},
                       {UpgradePCType::Mouse, &desk->OriginalMouseObj, &desk->UpgradeMouseObj},
                       {UpgradePCType::Chair, &desk->OriginalChairObj, &desk->UpgradeChairObj},
                       {UpgradePCType::keyboard, &desk->OriginalKeyboardObj, &desk->UpgradeKeyboardObj}};
    // The plain model starts shown and the better one hidden, so both checks after an upgrade need
    // a real change of state.
    for (const Pair& p : pairs) {
        *p.plain = GameObject::Create("Plain", go);
        *p.better = GameObject::Create("Better", go, false);
    }
    // The desk is given no reference to this manager; UpgradePC has to reach it by itself. The
    // button starts hidden, so the CPU upgrade must be what shows it.
    GameObject* billingGo = GameObject::Create("Billing", nullptr, false);
    auto* billing = billingGo->AddComponent<BillingManager>();
    billing->acceptBillingPCBtn = GameObject::Create("AcceptAll", billingGo, false);
    billingGo->SetActive(true);
    go->SetActive(true);
    // The button was created switched on and no frame has run yet, so the desk hides it during
    // SetActive.
    EXPECT_FALSE(desk->changeKaveloNameBtn->activeSelf());

    desk->UpgradePC(UpgradePCType::CPU);
    EXPECT_TRUE(billing->acceptBillingPCBtn->activeSelf());
    desk->UpgradePC(UpgradePCType::ChangeName);
    EXPECT_TRUE(desk->changeKaveloNameBtn->activeSelf());
    EXPECT_FLOAT_EQ(brain->blendTime, 1.2f);
    // CPU comes round a second time here, so repeating an upgrade must leave the better model
    // showing.
    for (const Pair& p : pairs) {
        desk->UpgradePC(p.type);
        EXPECT_FALSE((*p.plain)->activeSelf());
        EXPECT_TRUE((*p.better)->activeSelf());
    }
    // The time was still 1.2 after the CPU and ChangeName upgrades, so the drop to a third happens
    // within the loop. The tolerance allows for float rounding.
    EXPECT_NEAR(brain->blendTime, 0.4f, 1e-5f);
}

TEST_F(DeskTest, TheTabletRevealsATierAndClosesBeforeHidingItself) {
    GameObject* go = GameObject::Create("Tablet", nullptr, false);
    auto* tiers = go->AddComponent<TabletManager>();
    auto* tablet = go->AddComponent<TabletMenuScript>();
    GameObject* app = GameObject::Create("App", go, false);
    GameObject* lock = GameObject::Create("Lock", go);
    // The list must be long enough before slot 2 is written. In a tier the first group is shown on
    // unlocking and the second hidden; UnlockTier(2) uses its argument directly as the index.
    tiers->_objectTiers.resize(6);
    tiers->_objectTiers[2] = {{app}, {lock}};
    go->SetActive(true);
    ASSERT_EQ(TabletManager::Instance(), tiers);
    tiers->UnlockTier(2);
    EXPECT_TRUE(app->activeSelf());
    EXPECT_FALSE(lock->activeSelf());

    std::vector<std::string> order;
    tablet->OnOpenTablet.Add([&] { order.push_back("open"); });
    // Visibility is sampled when the event fires, so the recorded text tells whether the tablet
    // was still shown at that moment.
    tablet->OnCloseTablet.Add([&] { order.push_back(go->activeSelf() ? "close while shown" : "close hidden"); });
    tablet->OpenMenu([&] { order.push_back("opened"); });
    tablet->CloseMenu([&] { order.push_back(go->activeSelf() ? "closed shown" : "closed"); });
    // Both menu calls are made before this single frame, so the whole sequence has to be complete,
    // and in order, by its end. The plain "closed" entry shows that the tablet was already hidden
    // when CloseMenu ran its callback.
    rt.Frame(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"open", "opened", "close while shown", "closed"}));
}

}  // namespace
