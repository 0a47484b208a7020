/*
 * Keeps a seat's part lists in step with what lies in its trigger volume. Parts enter and leave
 * through the trigger handlers, a chair also through FixedUpdate and everything at once through
 * TablePickedUp; each path changes the lists first and then calls CheckPCParts. That method
 * redraws the icons and adds the seat to GameManager and BillingManager, or takes it out again.
 * The mark set on a taken part keeps other seats from taking it, so each removal must clear it.
 */
#include "game/cafe/ComputerSetScript.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/cafe/BillingManager.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/cafe/MonitorScreenScript.hpp"
#include "game/items/PickablesScript.hpp"
#include "game/player/PlayerScript.hpp"

#include <algorithm>
#include <string>

// The seat's assembly: which parts it takes in, when it is complete, and its status card.
namespace kav {

namespace {

using PartList = std::vector<kv::Ref<kv::GameObject>>;

bool Contains(const PartList& list, const kv::GameObject* part) {
    return std::find(list.begin(), list.end(), part) != list.end();
}

void SetPartOfSet(const kv::GameObject* part, bool on) {
    if (!part) return;
    if (auto* script = part->GetComponent<PickablesScript>()) script->SetIsPartOfSet(on);
}

// An icon needs both children, one per state; one with fewer is left alone.
void SetIcon(kv::GameObject* icon, bool present) {
    if (!icon || icon->transform().childCount() < 2) return;
    icon->transform().GetChild(0)->gameObject().SetActive(!present);
    icon->transform().GetChild(1)->gameObject().SetActive(present);
}

}  // namespace

// Settles theme and console kind, which must be known before parts arrive: ListOfTag and Accepts
// read isConsoleSet, HasTheme reads pcTheme. Without a flag the seat is a normal PC seat.
void ComputerSetScript::Awake() {
    if (canvas) rectCanvas = canvas->GetComponent<kv::ui::RectTransform>();
    // The table's flag says the theme and whether it is a console table.
    const auto* flag = GetComponentInParent<EntityEnumFlag>();
    pcTheme = EntityEnum::NormalPCSet;
    if (flag) {
        // If a flag carries several themes the first match wins: alien, then gold, then Pelito.
        if (flag->Has(EntityEnum::AlienPCSet))
            pcTheme = EntityEnum::AlienPCSet;
        else if (flag->Has(EntityEnum::GoldPCSet))
            pcTheme = EntityEnum::GoldPCSet;
        else if (flag->Has(EntityEnum::PelitoPCSet))
            pcTheme = EntityEnum::PelitoPCSet;
    }
    isConsoleSet = flag && flag->Has(EntityEnum2::ConsolePart);
    if (canvasConsole) canvasConsole->SetActive(isConsoleSet);
    if (canvasPC) canvasPC->SetActive(!isConsoleSet);
}

// Despite its name, mainCam gets the transform of the player object. Without a player it stays
// empty and the card does not turn.
void ComputerSetScript::Start() {
    if (auto* gm = GameManager::Instance(); gm && gm->PlayerScript) mainCam = &gm->PlayerScript->transform();
}

// The flag must hold all bits of the theme, and further bits do no harm: for theme bits 0110, 0111
// passes and 0010 does not. No flag means no match.
bool ComputerSetScript::HasTheme(const EntityEnumFlag* flag) const {
    const auto bits = static_cast<std::int32_t>(pcTheme);
    return flag && (flag->EntityEnum() & bits) == bits;
}

PartList* ComputerSetScript::ListOfTag(const kv::GameObject& part) {
    if (part.CompareTag(kChairTag)) return &chair;
    if (part.CompareTag(kMonitorTag)) return &monitor;
    if (part.CompareTag(kKeyboardTag)) return &keyboard;
    if (part.CompareTag(kTowerTag)) return &tower;
    if (part.CompareTag(kMouseTag)) return isConsoleSet ? nullptr : &mouse;
    return nullptr;
}

std::int32_t* ComputerSetScript::ThemedCountOfTag(const kv::GameObject& part) {
    if (part.CompareTag(kChairTag)) return &themedSetParts.chair;
    if (part.CompareTag(kMonitorTag)) return &themedSetParts.monitor;
    if (part.CompareTag(kKeyboardTag)) return &themedSetParts.keyboard;
    if (part.CompareTag(kTowerTag)) return &themedSetParts.pc;
    if (part.CompareTag(kMouseTag)) return &themedSetParts.mouse;
    return nullptr;
}

// A part fits when it is a pickable that no seat holds yet and its console bit matches the
// seat; a part without flags is a PC part. A mouse's console bit is not looked at.
bool ComputerSetScript::Accepts(const kv::GameObject& part, const PickablesScript* script,
                                const EntityEnumFlag* flag) const {
    if (!script || script->IsPartOfSet()) return false;
    if (part.CompareTag(kMouseTag)) return !isConsoleSet;
    if (!flag) return !isConsoleSet;
    return flag->Has(EntityEnum2::ConsolePart) == isConsoleSet;
}

// Finds the part's counter or adds one at 0, after dropping entries whose object is gone. The
// reference points into the vector, so use it before _inside changes again.
int& ComputerSetScript::CollidersInside(kv::GameObject& part) {
    std::erase_if(_inside, [](const auto& e) { return !e.first; });
    for (auto& [obj, count] : _inside)
        if (obj == &part) return count;
    return _inside.emplace_back(&part, 0).second;
}

// Switched off (the table is carried), the volume forgets what was inside: switched on again it
// hears of all of it afresh.
void ComputerSetScript::OnDisable() { _inside.clear(); }

void ComputerSetScript::OnTriggerEnter(kv::Collider& other) {
    kv::GameObject& part = other.gameObject();
    // Only the first collider counts as an arrival. A part turned down here is looked at again
    // only once all its colliders have left, or after OnDisable has cleared the counts.
    if (++CollidersInside(part) > 1) return;
    PartList* list = ListOfTag(part);
    if (!list) return;
    auto* script = part.GetComponent<PickablesScript>();
    const auto* flag = part.GetComponent<EntityEnumFlag>();
    if (!Accepts(part, script, flag) || Contains(*list, &part)) return;
    list->emplace_back(&part);
    script->SetIsPartOfSet(true);
    // Later chairs are spares: they join the list, but body and anchors stay with the first.
    if (list == &chair && chair.size() == 1) {
        firstChairRB = part.GetComponent<kv::Rigidbody>();
        ReadAnchorPoints(part);
    }
    CheckPCParts();
    // The pointer needs no null check because ListOfTag has already accepted the tag. A tag added
    // there must be added to ThemedCountOfTag too.
    if (HasTheme(flag)) ++*ThemedCountOfTag(part);
}

void ComputerSetScript::OnTriggerExit(kv::Collider& other) {
    kv::GameObject& part = other.gameObject();
    // A part with two boxes inside has count 2: the first exit lowers it to 1, the second goes on
    // and removes the part. A part unknown to the list starts at 0 and also goes on.
    if (int& inside = CollidersInside(part); inside > 1) {
        --inside;
        return;
    }
    std::erase_if(_inside, [&part](const auto& e) { return e.first == &part; });
    // FixedUpdate may have taken a toppled chair out already; RemoveChair then does not find it
    // and returns.
    if (part.CompareTag(kChairTag)) {
        RemoveChair(&part.transform());
        return;
    }
    PartList* list = ListOfTag(part);
    if (!list || !Contains(*list, &part)) return;
    // The screen is switched to the off picture here because SetMonitorScreen reaches only
    // monitors still in the list.
    if (list == &monitor)
        if (auto* gm = GameManager::Instance())
            if (auto* screen = part.GetComponent<MonitorScreenScript>()) screen->SetScreen({gm->offWallpaper});
    std::erase(*list, &part);
    SetPartOfSet(&part, false);
    CheckPCParts();
    if (HasTheme(part.GetComponent<EntityEnumFlag>())) --*ThemedCountOfTag(part);
}

// The anchors are found by the exact names of the chair's children, so renaming one of them in the
// chair breaks the link.
void ComputerSetScript::ReadAnchorPoints(const kv::GameObject& chairObj) {
    for (kv::Transform* child : chairObj.transform().children()) {
        const std::string& name = child->gameObject().name();
        if (name == "SitPosition")
            npcSittingPos = child;
        else if (name == "BocahSMPSitPosition")
            npcSMPSittingPos = child;
        else if (name == "BocahPos1")
            bocahPos1 = child;
        else if (name == "BocahPos2")
            bocahPos2 = child;
    }
}

void ComputerSetScript::ClearAnchorPoints() {
    npcSittingPos = nullptr;
    npcSMPSittingPos = nullptr;
    bocahPos1 = nullptr;
    bocahPos2 = nullptr;
}

void ComputerSetScript::ShowIcons() {
    if (isConsoleSet) {
        SetIcon(consoleChairImg.get(), !chair.empty());
        SetIcon(consoleMonitorImg.get(), !monitor.empty());
        SetIcon(consoleControllerImg.get(), !keyboard.empty());
        SetIcon(consoleMachineImg.get(), !tower.empty());
        return;
    }
    SetIcon(chairImg.get(), !chair.empty());
    SetIcon(monitorImg.get(), !monitor.empty());
    SetIcon(keyboardImg.get(), !keyboard.empty());
    SetIcon(towerImg.get(), !tower.empty());
    SetIcon(mouseImg.get(), !mouse.empty());
}

// Brings the seat in line with its lists and must follow every change to them. A complete seat
// registers once, guarded by IsMade, so a second monitor changes nothing but the icons. An
// incomplete seat shows its card again, drops its registration and sends its customer off.
void ComputerSetScript::CheckPCParts() {
    ShowIcons();
    const bool complete =
        !chair.empty() && !monitor.empty() && !keyboard.empty() && !tower.empty() && (isConsoleSet || !mouse.empty());
    auto* gm = GameManager::Instance();
    if (complete) {
        if (IsMade) return;
        if (canvas) canvas->SetActive(false);
        SetCanvasPos();
        if (gm) {
            // The seat joins the computer list and the billing list in the same step, so that one
            // index serves both.
            gm->computers.emplace_back(this);
            gm->UpdateTableNumbers();
        }
        if (auto* billing = BillingManager::Instance()) billing->CreatePC(this);
        IsMade = true;
        StandbyOrBlocked();
        return;
    }
    // The card must be active before SetCanvasPos, which ignores an inactive one.
    if (canvas) canvas->SetActive(true);
    SetCanvasPos();
    // The state changes before RemovePC, while ComputerIndex can still find the seat.
    SetState(PCState::NotReady);
    if (IsMade) RemovePC();
    IsMade = false;
    // During a kid fight the seat stays blocked and its customer has already run off; losing a
    // part under the fighting kids ends their fight.
    if (!IsKidFightOn())
        UsirCustomerBocah();
    else if (bocah1 && bocah2)
        SelesaiBerantem();
}

// Idle, unless the power is cut or a kid fight holds every seat.
void ComputerSetScript::StandbyOrBlocked() {
    const auto* gm = GameManager::Instance();
    // MatiListrik serves as the blocked state for a kid fight as well as for a power cut.
    SetState(gm && (gm->IsMatiLampu() || gm->IsLagiBerantem()) ? PCState::MatiListrik : PCState::Standby);
}

bool ComputerSetScript::IsKidFightOn() {
    const auto* gm = GameManager::Instance();
    return gm && gm->IsLagiBerantem();
}

void ComputerSetScript::RemovePC() {
    if (IsMade) {
        // The index is taken before RemoveComputer, which erases the seat from the list;
        // afterwards it would be -1 and the billing row could not be found.
        const int index = ComputerIndex();
        if (auto* billing = BillingManager::Instance(); billing && index >= 0) billing->RemoveListBillingPC(index);
        if (auto* gm = GameManager::Instance()) gm->RemoveComputer(this);
        SetCanvasTableNum(-1);
    }
    IsMade = false;
}

// Looks the place up afresh each time, because it shifts: when the seat at 1 leaves, the one at 2
// moves to 1. Do not store the result.
int ComputerSetScript::ComputerIndex() const {
    const auto* gm = GameManager::Instance();
    if (!gm) return -1;
    const auto it = std::find(gm->computers.begin(), gm->computers.end(), this);
    return it == gm->computers.end() ? -1 : static_cast<int>(it - gm->computers.begin());
}

// Releases all parts at once when the table is lifted. Marks are cleared and screens switched off
// while the lists are still full, since both steps walk them. One CheckPCParts then sees an empty
// seat, instead of one call per part.
void ComputerSetScript::TablePickedUp() {
    for (const PartList* list : {&chair, &monitor, &keyboard, &tower, &mouse})
        for (const auto& part : *list) SetPartOfSet(part.get(), false);
    chair.clear();
    firstChairRB = nullptr;
    if (auto* gm = GameManager::Instance()) SetMonitorScreen({gm->offWallpaper});
    monitor.clear();
    keyboard.clear();
    tower.clear();
    mouse.clear();
    CheckPCParts();
    themedSetParts = {};
}

void ComputerSetScript::RemoveChair(kv::Transform* chairToRemove) {
    if (!chairToRemove) return;
    kv::GameObject* part = &chairToRemove->gameObject();
    const auto it = std::find(chair.begin(), chair.end(), part);
    if (it == chair.end()) return;
    // Must be read before the erase, which invalidates the iterator.
    const bool wasFirst = it == chair.begin();
    chair.erase(it);
    SetPartOfSet(part, false);
    // Only losing the first chair disturbs the customer. If a spare is left it is now at the
    // front, and the anchors move to it.
    if (wasFirst) {
        if (!chair.empty() && chair.front()) ReadAnchorPoints(*chair.front());
        // A fight holds every seat in Reserved: losing the chair must not free this one.
        if (!IsKidFightOn()) {
            UsirCustomerBocah();
            SetState(PCState::Standby);
        } else if (bocah1 && bocah2) {
            SelesaiBerantem();
        }
    }
    firstChairRB = !chair.empty() && chair.front() ? chair.front()->GetComponent<kv::Rigidbody>() : nullptr;
    if (chair.empty()) ClearAnchorPoints();
    CheckPCParts();
    if (HasTheme(part->GetComponent<EntityEnumFlag>())) --themedSetParts.chair;
}

// A chair knocked hard sends the customer away; one lying still on its side leaves the seat.
void ComputerSetScript::FixedUpdate() {
    kv::Rigidbody* body = firstChairRB.get();
    if (!body) return;
    const auto* gm = GameManager::Instance();
    if (!gm) return;
    const kv::Vector3 v = body->velocity();
    // Squared speeds are compared, which saves the root: with a threshold of 3, a velocity of (2,
    // 2, 2) gives 12 against 9 and counts as a knock.
    const float speed2 = kv::math::SqrLength(v);
    if (speed2 > gm->chairVelocityThreshold * gm->chairVelocityThreshold) {
        // Only states with a customer react. The new state is none of these, so further ticks of
        // the same flight do not repeat it.
        if (_state == PCState::Reserved || _state == PCState::WaitBilling || _state == PCState::InUse) {
            UsirCustomerBocah();
            StandbyOrBlocked();
        }
        return;
    }
    // The y of the up vector is the cosine of the tilt: 1 upright, 0 on its side. With a threshold
    // of 0.5 a resting chair tilted past 60 degrees is dropped.
    if (speed2 == 0 && body->transform().up().y < gm->chairMiringThreshold) RemoveChair(&body->transform());
}

void ComputerSetScript::SetCanvasPos() {
    if (!canvas || !canvas->activeSelf()) return;
    const kv::Transform* target = !monitor.empty() || !tower.empty() ? canvasHighPos.get() : canvasLowPos.get();
    if (!target) return;
    kv::Transform& t = canvas->transform();
    const float targetY = target->localPosition().y;
    if (kv::math::Approximately(t.localPosition().y, targetY)) return;
    // Ends a move still running on the card, so that two tweens do not pull at its height.
    kv::tween::Service().Kill(canvas.get());
    kv::tween::MoveLocalY(t, targetY, 0.1f).SetEase(kv::Ease::InOutQuad);
}

// The card turns its face to the player, so that it reads the right way round from there.
void ComputerSetScript::FaceCanvasToPlayer() {
    if (!canvas || !canvas->activeInHierarchy() || !mainCam) return;
    kv::Transform& t = canvas->transform();
    // Looks at the player's mirror point behind the card: with the card at x 3 and the player at
    // 5, the target is 1.
    t.LookAt(t.position() * 2.0f - mainCam->position());
}

// The value -1 hides the signs and leaves their text alone. If either list is empty nothing
// happens.
void ComputerSetScript::SetCanvasTableNum(int num) {
    if (tableNumCanvas.empty() || tableNumText.empty()) return;
    for (const auto& sign : tableNumCanvas)
        if (sign) sign->SetActive(num != -1);
    if (num == -1) return;
    for (const auto& text : tableNumText)
        if (text) text->SetText(std::to_string(num));
}

void ComputerSetScript::SetMonitorScreen(const std::vector<kv::SpriteRef>& images) {
    for (const auto& m : monitor)
        if (m)
            if (auto* screen = m->GetComponent<MonitorScreenScript>()) screen->SetScreen(images);
}

// Clears all fields that HitungBonus writes, the totals included.
void ComputerSetScript::ResetBonus() {
    bonusMeja = bonusKursi = bonusMonitor = bonusKeyboard = bonusTower = bonusMouse = totalBonus = 0;
    wpMeja = wpKursi = wpMonitor = wpKeyboard = wpTower = wpMouse = totalWP = 0;
}

}  // namespace kav
