#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Resources.hpp"
#include "game/cafe/MoneyType.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace kv {
class Collider;
class GameObject;
class Transform;
namespace ui {
class Image;
}
}  // namespace kv

namespace kav {

class ChapterScript;
class HealthController;

// A hit's price: from the balance the fight began with, never from the balance now. Money is
// charged unrounded; the whole-number wallets take the floor.
float BossHitCost(MoneyType currency, float snapshot, float fixedCost, float percent);

// The launch velocity that lands a throw from origin on target after flightTime seconds under
// gravityY; straight up or down it has no horizontal part.
kv::Vector3 BossThrowVelocity(kv::Vector3 origin, kv::Vector3 target, float flightTime, float gravityY);

// What every chapter boss shares: health in its controller with the bar following it, the
// punch, the hit's charge and pop-up, the opening item, and the hand-over at death. A boss
// derives, adds its states and says when a punch counts; overriding Awake, OnEnable or Start, it
// calls the base first. Once dead it hears no animation event, so no event can start it again.
class StoryBoss : public kv::Component {
public:
    kv::Ref<HealthController> hc;      // from the own object when not set
    kv::Ref<kv::ui::Image> healthBar;  // fill = health / maxHealth
    kv::Ref<kv::Transform> target;     // the player's when not set
    kv::Ref<ChapterScript> chapter;    // told at death; set by the chapter when the fight starts
    bool handsOverAtDeath = true;      // false: a coordinator of several bosses tells the chapter
    float dmgFromPlayer = 1, dmgFromPlayerMobile = 1;
    MoneyType hitCurrency = MoneyType::Normal;
    float hitCostFixed = 0, hitCostFixedMobile = 0;
    float hitCostPercent = 0, hitCostPercentMobile = 0;
    std::string popUpTextEn, popUpTextId;  // "%money%" stands for the cost
    float popUpDuration = -1;              // 0 or less: the pop-up's own 2 s
    kv::TemplateRef openingItem;           // what the fight puts in the arena

    bool isDead() const { return _isDead; }
    float snapshot() const { return _snapshot; }

    // The punch reached the boss. Counts only while CanBePunched.
    void DitonjokPlayer();
    // Charges the player one hit and shows it.
    void ChargeHit();
    // Puts the opening item at spot unless the last one is still there; once it is taken or gone
    // the next call makes another, so a boss that waits for it calls this while it waits.
    kv::GameObject* SpawnOpeningItem(kv::Transform* spot);
    // The item that entered the boss's volume, when it carries bit (in its first flag word, or its
    // second with second): it is destroyed and true is returned. The caller tests its state first.
    bool TakeOpeningItem(kv::Collider& other, std::int32_t bit, bool second = false);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnAnimationEvent(std::string_view name) final;

protected:
    virtual bool CanBePunched() const { return true; }
    // Horizontal distance from the boss to a point.
    float FlatDistanceTo(kv::Vector3 point) const;
    // Turns about the vertical only, to look at the target.
    void FaceTarget();
    // The snap onto a spot on arrival, ease in-out sine; the rotation too when asked.
    void SnapOnto(const kv::Transform& spot, float duration, bool alsoRotate);
    // The boss's own animation events, while alive.
    virtual void OnBossAnimationEvent(std::string_view /*name*/) {}
    // Entered once, at death, before the chapter is told.
    virtual void OnDeath() {}
    void RefreshHealthBar();

private:
    void Dead();

    float _snapshot = 0;
    bool _isDead = false;
    kv::Ref<kv::GameObject> _openingItem;
};

}  // namespace kav
