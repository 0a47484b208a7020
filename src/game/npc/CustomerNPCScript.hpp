#pragma once
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Math.hpp"
#include "engine/navigation/NavMesh.hpp"
#include "engine/scene/Routine.hpp"
#include "game/npc/NavAgentStuckCheck.hpp"
#include "game/npc/SpecialNPCParentScript.hpp"

#include <vector>

namespace kv {
class AudioSource;
class GameObject;
class ParticleSystem;
}  // namespace kv

namespace kav {

struct ControllerHandPosition;
class CustomerReactionCanvasScript;
class NPCManager;

// A customer: walks to his seat, sits, asks for billing, plays, then pays, rages or runs off.
class CustomerNPCScript final : public SpecialNPCParentScript {
public:
    static constexpr float MAX_WALK_TO_PC_DURATION = 60;  // seconds before he gives up walking

    float percentageChanceKabur = 25;  // percent: he runs off unpaid when his time is up
    kv::Ref<CustomerReactionCanvasScript> reactionCanvas;
    kv::Ref<kv::GameObject> particleEffectMarah;  // anger, optional
    std::vector<kv::Ref<kv::ParticleSystem>> marahParticles;
    // The bill he ran off with.
    float billingDur = 0, bonus = 0, totalWP = 0;
    bool isConsoleSet = false;
    bool isSultan = false;  // rich: never runs off, pays the rich factor
    bool isGold = false;    // came for a gold set
    bool isBocahSMP = false;
    kv::Vector3 sitPositionOffset{0, 0, 0};
    bool isIgnoreBocahSMPLimit = false;  // came for a console seat: not counted as a schoolchild
    CustomerType custType = CustomerType::Normal;
    std::vector<kv::AudioClipRef> sitSounds;
    kv::Ref<kv::AudioSource> sfx;
    kv::Ref<kv::Transform> controllerOnHandParent;  // the hand bone that holds a controller
    kv::Ref<kv::GameObject> controllerOnHand;

    bool IsAngry() const { return isAngry; }
    bool IsPunched() const { return isPunched; }
    void SetAngry(bool angry);
    void Exit() override;
    void Kabur() override;
    // The unpaid run-off at time-up: he keeps his bill and can be punched to pay it.
    void Kabur(float billing, float bonus, bool isConsoleSet, float totalWP);
    // A punch on a runaway: he pays his bill, once.
    void DitonjokPasKabur();
    // The quest progress a paying customer of his kind brings.
    void AddPaidQuestProgress() const;
    void SetReactionBayar(float jumlah, float jumlahWP);
    void SetExitTarget(kv::Transform* exit, float runSpeed);
    void ActivateControllerOnHand(kv::GameObject* obj, const ControllerHandPosition* handPos);
    void DeactivateControllerOnHand();
    void ReachedExit();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Seated states of the animator, where it has them: the rage, and hands on a console's pad.
    static constexpr const char* kAngry = "Angry";
    static constexpr const char* kController = "Controller";

    void SitDown();
    void HideBubbleLater(kv::GameObject* key);
    kv::Routine Repath();

    bool isAngry = false;
    bool isPunched = false;
    NavAgentStuckCheck _walkStuckCheck{4};
    NavAgentStuckCheck _exitStuckCheck{6};
    float _walkToPCTimer = 0;
    kv::NavMeshPath path;
};

}  // namespace kav
