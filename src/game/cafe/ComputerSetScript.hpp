#pragma once
#include "engine/render/Texture.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/cafe/PCThemedSet.hpp"
#include "game/items/EntityEnumFlag.hpp"

#include <string_view>
#include <vector>

namespace kv {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace kv

namespace kav {

class BocahNPCScript;
class CustomerNPCScript;
class GameManager;
class PickablesScript;

// A seat's state, shared with its billing row.
enum class PCState : int { NotReady = 0, Standby = 1, Reserved = 2, WaitBilling = 3, InUse = 4, MatiListrik = 5 };

// A PC or console seat on one table: it collects the parts carried into its volume, registers as
// a working seat once every kind is there, rates itself and runs its cycle of customers. It
// references its parts and never owns them.
class ComputerSetScript final : public kv::Component {
public:
    // The tags of the part kinds a seat takes in.
    static constexpr std::string_view kChairTag = "Chair", kMonitorTag = "Monitor", kKeyboardTag = "Keyboard",
                                      kTowerTag = "Tower", kMouseTag = "Mouse";

    // Parts in order of arrival; the first chair is the seat's chair. On a console seat the
    // machines are in `tower` and the controllers in `keyboard`.
    std::vector<kv::Ref<kv::GameObject>> chair;
    kv::Ref<kv::Rigidbody> firstChairRB;
    std::vector<kv::Ref<kv::GameObject>> monitor, keyboard, tower, mouse;
    float bonusMeja = 0, bonusKursi = 0, bonusMonitor = 0, bonusKeyboard = 0, bonusTower = 0, bonusMouse = 0,
          totalBonus = 0;
    float wpMeja = 0, wpKursi = 0, wpMonitor = 0, wpKeyboard = 0, wpTower = 0, wpMouse = 0, totalWP = 0;
    float timer = 0, callCustomerDur = 0;
    // Taken from the first chair's children.
    kv::Ref<kv::Transform> npcSittingPos, npcSMPSittingPos, bocahPos1, bocahPos2;
    kv::Ref<CustomerNPCScript> customer;
    kv::Ref<BocahNPCScript> bocah1, bocah2;  // kids watching at bocahPos1 and bocahPos2
    float timerMarahDitonton = 0;            // seconds one kid has watched alone
    float timerBerantem = 0;                 // seconds two kids have watched together
    float billingDuration = 0;
    kv::TemplateRef berantemEffectPrefab;      // the kids' fight: its dust, sound and stars
    kv::Ref<kv::Transform> berantemParticles;  // the fight effect made here, while it lasts

    // The floating status card that lists the kinds, and its two heights.
    kv::Ref<kv::GameObject> canvas;
    kv::Ref<kv::ui::RectTransform> rectCanvas;
    kv::Ref<kv::Transform> mainCam;
    kv::Ref<kv::Transform> canvasLowPos, canvasHighPos;
    kv::Ref<kv::GameObject> canvasPC, canvasConsole;
    std::vector<kv::Ref<kv::GameObject>> tableNumCanvas;
    std::vector<kv::Ref<kv::ui::Text>> tableNumText;
    // Part icons: child 0 shows while the kind is missing, child 1 while it is there.
    kv::Ref<kv::GameObject> chairImg, towerImg, monitorImg, keyboardImg, mouseImg;
    kv::Ref<kv::GameObject> consoleChairImg, consoleMachineImg, consoleMonitorImg, consoleControllerImg;

    EntityEnum pcTheme = EntityEnum::NormalPCSet;
    PCThemedSet themedSetParts;
    bool isConsoleSet = false;
    kv::Ref<kv::GameObject> controllerInUse;  // the table's controller, hidden while its copy is in hand
    bool IsMade = false;

    PCState State() const { return _state; }
    void SetState(PCState state);

    // Assembly.
    void CheckPCParts();
    void RemovePC();
    void TablePickedUp();
    void RemoveChair(kv::Transform* chairToRemove);
    void SetCanvasPos();
    void SetCanvasTableNum(int num);
    void SetMonitorScreen(const std::vector<kv::SpriteRef>& images);
    void ResetBonus();
    // Rating: the bonus and Wp of the parts, by the seat's theme.
    void HitungBonus();

    // The customer cycle.
    void CallBilling(float duration);
    void AcceptBilling();
    void RejectBilling();
    void CustomerGaveUp(CustomerNPCScript* cust);
    void UsirCustomerBocah();
    void CustomerBayar();
    void ReactivateControllerInUse();
    void MatiListrik();
    // The watching kids (ComputerSetKids.cpp).
    void SelesaiBerantem();  // ends a fight at this seat
    // The teacher takes the schoolchild: true when he was this seat's customer.
    bool BocahSMPKabur(kv::GameObject* bocah);
    void RemoveBocahDitonjok(BocahNPCScript* bocah);
    bool ShouldUpdateBilling() const { return _state == PCState::InUse; }
    // This seat's place in GameManager.computers (and in the billing lists), or -1.
    int ComputerIndex() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(kv::Collider& other) override;
    void OnTriggerExit(kv::Collider& other) override;

private:
    std::vector<kv::Ref<kv::GameObject>>* ListOfTag(const kv::GameObject& part);
    std::int32_t* ThemedCountOfTag(const kv::GameObject& part);
    bool Accepts(const kv::GameObject& part, const PickablesScript* script, const EntityEnumFlag* flag) const;
    bool HasTheme(const EntityEnumFlag* flag) const;
    void ReadAnchorPoints(const kv::GameObject& chairObj);
    void ClearAnchorPoints();
    void ShowIcons();
    void StandbyOrBlocked();
    static bool IsKidFightOn();
    void HandOverController();
    void FaceCanvasToPlayer();
    void SendKidsOut();
    void RollKids(const GameManager& gm);
    void RollTeacher(const GameManager& gm);
    void WatchingStep(GameManager& gm, float dt);

    PCState _state = PCState::NotReady;
    // How many colliders of each part are inside the volume: a part of several boxes arrives
    // with its first and leaves with its last.
    std::vector<std::pair<kv::Ref<kv::GameObject>, int>> _inside;
    int& CollidersInside(kv::GameObject& part);
};

}  // namespace kav
