/*
 * Runs a seat through its states: Standby counts up to a call time and spawns a customer, Reserved
 * holds the seat, WaitBilling waits for the operator's answer, and InUse counts the play time
 * until the customer pays or runs off. SetState also restarts the shared timer, changes the
 * monitor picture and informs the billing row. Payment reads the bonus, so it has to come before
 * the return to Standby, which resets it. UsirCustomerBocah clears the seat early but leaves the
 * state to its callers.
 */
#include "engine/render/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/ComputerSetScript.hpp"
#include "game/cafe/ControllerHandPosition.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/DayNightManager.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/npc/CustomerNPCScript.hpp"
#include "game/npc/CustomerNPCSpawner.hpp"
#include "game/shop/ShopItems.hpp"

// The seat's cycle: calling a customer, the proposal, play, payment, and the world's events.
namespace kav {

namespace {

// The first object at or below root that draws a mesh.
kv::MeshRenderer* FirstMeshRenderer(kv::GameObject& root) {
    if (auto* r = root.GetComponent<kv::MeshRenderer>()) return r;
    for (kv::Transform* child : root.transform().children())
        if (auto* r = FirstMeshRenderer(child->gameObject())) return r;
    return nullptr;
}

float BonusOf(const kv::GameObject* part) {
    const auto* script = part ? part->GetComponent<PickablesScript>() : nullptr;
    return script && script->Shopitem ? script->Shopitem->Bonus() : 0;
}

}  // namespace

void ComputerSetScript::SetState(PCState state) {
    _state = state;
    auto* gm = GameManager::Instance();
    if (state != PCState::NotReady) {
        auto* billing = BillingManager::Instance();
        const int index = ComputerIndex();
        // Rows are found by seat index, which only fits when there is one row per computer; with
        // the counts apart the update could land on another seat's row.
        if (billing && gm && index >= 0 && billing->ListBillingPC.size() == gm->computers.size())
            billing->SetBillingState(index, state);
        if (state == PCState::Standby && gm) callCustomerDur = gm->GetCustomerCallDur();
    }
    switch (state) {
        case PCState::NotReady:
        case PCState::Standby:
        case PCState::MatiListrik:
            if (gm) SetMonitorScreen({gm->offWallpaper});
            ResetBonus();
            break;
        case PCState::WaitBilling:
            if (gm) SetMonitorScreen({gm->waitBillingWallpaper});
            break;
        case PCState::InUse:
            if (gm) SetMonitorScreen(gm->inUseWallpaper);
            break;
        case PCState::Reserved:
            break;
    }
    // The same timer measures the wait in Standby and the play in InUse, so each change of state
    // starts it from 0.
    timer = 0;
}

void ComputerSetScript::Update() {
    FaceCanvasToPlayer();
    auto* gm = GameManager::Instance();
    if (!gm) return;
    const float dt = kv::RT().time().deltaTime;
    // While the cafe is closed the Standby timer keeps its value rather than restarting.
    if (_state == PCState::Standby && gm->IsKaveloOpen()) {
        timer += dt;
        // If no customer could be spawned, the seat stays in Standby with the timer past its
        // limit, so the call is tried again next frame.
        if (timer >= callCustomerDur && !customer && gm->customerSpawner) {
            kv::GameObject* cust =
                gm->customerSpawner->SpawnCustomer(npcSittingPos.get(), npcSMPSittingPos.get(), this, pcTheme,
                                                   themedSetParts.IsFullSet(isConsoleSet), isConsoleSet);
            if (cust) {
                customer = cust->GetComponent<CustomerNPCScript>();
                SetState(PCState::Reserved);
            }
        }
        return;
    }
    if (_state != PCState::InUse) return;
    timer += dt;
    if (billingDuration <= timer) {
        // The draw is 1 to 99 and has to lie below the chance: at 30 the draws 1 to 29 make the
        // customer run, at 0 none does.
        if (CustomerNPCScript* cust = customer.get()) {
            // A rich customer never runs off, and draws nothing.
            if (!cust->isSultan && cust->percentageChanceKabur > static_cast<float>(kv::RT().random().Range(1, 100)))
                cust->Kabur(billingDuration, totalBonus, isConsoleSet, totalWP);
            else
                CustomerBayar();
        }
        SetState(PCState::Standby);
        if (isConsoleSet) {
            ReactivateControllerInUse();
            if (customer) customer->DeactivateControllerOnHand();
        }
        customer = nullptr;
        SendKidsOut();
    }
    WatchingStep(*gm, dt);
}

// Leaves customer set, since Update still needs it to take the controller out of the hand.
void ComputerSetScript::CustomerBayar() {
    CustomerNPCScript* cust = customer.get();
    if (!cust) return;
    cust->AddPaidQuestProgress();
    float amount = 0;
    if (auto* billing = BillingManager::Instance())
        amount = billing->PayBilling(billingDuration, totalBonus, cust->IsAngry(), cust->isSultan, cust->custType,
                                     isConsoleSet, totalWP);
    cust->SetReactionBayar(amount, totalWP);
    cust->Exit();
}

void ComputerSetScript::CallBilling(float duration) {
    // Comes first because the proposal reads totalBonus and the handover looks for bonusKeyboard.
    // The row's texts are then filled before WaitBilling shows them.
    HitungBonus();
    billingDuration = duration;
    const CustomerNPCScript* cust = customer.get();
    if (auto* billing = BillingManager::Instance(); billing && cust)
        billing->SetBillingProposal(ComputerIndex(), billingDuration, totalBonus, cust->isSultan, cust->custType,
                                    isConsoleSet, totalWP);
    SetState(PCState::WaitBilling);
    if (isConsoleSet) HandOverController();
}

// The customer plays with a copy of the best controller while the table's own one is hidden.
void ComputerSetScript::HandOverController() {
    kv::GameObject* best = nullptr;
    // The pad wanted is the one whose bonus equals bonusKeyboard; the first wins a tie, and
    // without a match nothing is handed over.
    for (const auto& pad : keyboard)
        if (pad && BonusOf(pad.get()) == bonusKeyboard) {
            best = pad.get();
            break;
        }
    if (!best) return;
    controllerInUse = best;
    if (CustomerNPCScript* cust = customer.get()) {
        if (kv::MeshRenderer* source = FirstMeshRenderer(*best)) {
            kv::GameObject* copy = kv::GameObject::Create(source->gameObject().name(), nullptr, false);
            // The copy has no parent, so it takes the world scale: a pad of 0.5 under a parent of
            // 2 is copied at 1.
            copy->transform().SetLocalScale(source->transform().lossyScale());
            copy->AddComponent<kv::MeshFilter>()->mesh = source->filter() ? source->filter()->mesh : nullptr;
            auto* r = copy->AddComponent<kv::MeshRenderer>();
            r->sharedMaterials = source->sharedMaterials;
            copy->SetActive(true);
            cust->ActivateControllerOnHand(copy, best->GetComponent<ControllerHandPosition>());
        }
    }
    best->SetActive(false);
}

void ComputerSetScript::AcceptBilling() {
    // AcceptAllBilling presses the buttons of seats in other states too, and those have to be
    // passed over here.
    if (_state != PCState::WaitBilling) return;
    SetState(PCState::InUse);
    const auto* gm = GameManager::Instance();
    // Without a day and night manager it counts as day, so the kids and the teacher may come.
    if (gm && !(gm->dayNightManager && gm->dayNightManager->IsNight())) {
        RollKids(*gm);
        RollTeacher(*gm);
    }
    if (gm && gm->IsInternetMati())
        if (CustomerNPCScript* cust = customer.get()) cust->SetAngry(true);
}

void ComputerSetScript::RejectBilling() {
    SetState(PCState::Standby);
    UsirCustomerBocah();
}

void ComputerSetScript::UsirCustomerBocah() {
    if (CustomerNPCScript* cust = customer.get()) {
        if (isConsoleSet) {
            ReactivateControllerInUse();
            cust->DeactivateControllerOnHand();
        }
        cust->Exit();
        customer = nullptr;
    }
    // A fight still going on here ends for the whole cafe; its kids run rather than walk.
    if (berantemParticles) {
        SelesaiBerantem();
        return;
    }
    SendKidsOut();
}

// A customer who no longer belongs to the seat is only sent out. When it is the seat's own, a
// Reserved seat also has to be released, because Update calls customers in Standby alone.
void ComputerSetScript::CustomerGaveUp(CustomerNPCScript* cust) {
    if (!cust) return;
    if (customer.get() != cust) {
        cust->Exit();
        return;
    }
    UsirCustomerBocah();
    if (_state == PCState::Reserved) StandbyOrBlocked();
}

// Clearing the reference makes a second call do nothing.
void ComputerSetScript::ReactivateControllerInUse() {
    if (!controllerInUse) return;
    controllerInUse->SetActive(true);
    controllerInUse = nullptr;
}

// The customer leaves without paying, because UsirCustomerBocah never calls PayBilling. In this
// state Update neither calls a customer nor counts time.
void ComputerSetScript::MatiListrik() {
    if (berantemParticles) SelesaiBerantem();
    SetState(PCState::MatiListrik);
    UsirCustomerBocah();
}

}  // namespace kav
