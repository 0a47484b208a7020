/*
 * Holds what story bosses share: aiming and settling, health and its bar, the charge for a hit on
 * the player, the opening item, and death. OnEnable records the wallet that later hits are priced
 * from, and Start fills in the target and the tuning. Damage goes through the HealthController,
 * whose OnDead event leads to Dead; from then on punches and animation events are ignored.
 */
#include "game/story/StoryBoss.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Image.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/core/TextFormat.hpp"
#include "game/core/UIUtilityManager.hpp"
#include "game/items/EntityEnumFlag.hpp"
#include "game/npc/HealthController.hpp"
#include "game/player/PlayerScript.hpp"
#include "game/story/ChapterScript.hpp"
#include "game/story/ChapterShared.hpp"

#include <cmath>

namespace kav {

using namespace kv;

namespace {

constexpr Color kHitColor{0.94509804f, 0.21960784f, 0.078431375f, 1};

std::string WithCost(std::string text, const std::string& cost) {
    constexpr std::string_view kMark = "%money%";
    // The search resumes after the inserted cost, so each mark is replaced once and the loop ends
    // even if the cost contained the mark.
    for (auto at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + cost.size()))
        text.replace(at, kMark.size(), cost);
    return text;
}

}  // namespace

float BossHitCost(MoneyType currency, float snapshot, float fixedCost, float percent) {
    if (currency == MoneyType::Normal) return fixedCost + std::fabs(snapshot * percent / 100);
    // Other currencies are charged in whole units, rounded down: a snapshot of 1050 at 5 percent
    // plus 10 fixed is 62.5, charged as 62, where Normal keeps 62.5.
    return std::trunc(std::floor(std::fabs(percent * snapshot / 100) + fixedCost));
}

Vector3 BossThrowVelocity(Vector3 origin, Vector3 target, float flightTime, float gravityY) {
    const Vector3 d = target - origin;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    // Solves height = v * t - g * t * t / 2 for v. To rise 2 in 1 second under gravity -10, v is 2
    // + 5 = 7, and 7 - 5 gives the 2 back. flightTime must be above zero, as it is a divisor.
    Vector3 v{0, d.y / flightTime + std::fabs(gravityY) * 0.5f * flightTime, 0};
    // A target straight above or below has no horizontal direction, and dividing by flat would
    // fail, so only the vertical speed is set.
    if (flat > 0.00001f) {
        v.x = d.x / flat * flat / flightTime;
        v.z = d.z / flat * flat / flightTime;
    }
    return v;
}

float StoryBoss::FlatDistanceTo(Vector3 point) const {
    const Vector3 p = transform().position();
    const float dx = p.x - point.x, dz = p.z - point.z;
    return std::sqrt(dx * dx + dz * dz);
}

void StoryBoss::FaceTarget() {
    Transform* t = target.get();
    if (!t) return;
    const Vector3 p = transform().position();
    const Vector3 aim = t->position();
    const Vector3 dir{aim.x - p.x, 0, aim.z - p.z};
    // Closer than 0.0001 horizontally there is no usable direction, so the boss keeps its
    // rotation.
    if (dir.x * dir.x + dir.z * dir.z < 1e-8f) return;
    transform().SetRotation(math::LookRotation(dir, math::Up));
}

void StoryBoss::SnapOnto(const Transform& spot, float duration, bool alsoRotate) {
    tween::Move(transform(), spot.position(), duration).SetEase(Ease::InOutSine);
    if (!alsoRotate) return;
    Vector3 e = spot.eulerAngles();
    for (int i = 0; i < 3; ++i) e[i] = math::Repeat(e[i], 360.0f);
    tween::Rotate(transform(), e, duration).SetEase(Ease::InOutSine);
}

void StoryBoss::Awake() {
    if (!hc) hc = GetComponent<HealthController>();
    if (HealthController* health = hc.get()) health->OnDead.Add(this, &StoryBoss::Dead);
}

void StoryBoss::OnEnable() {
    if (!GameManager::Instance()) return;
    // Taken once per enable, so percentage hits do not shrink as the wallet empties: at 10 percent
    // of 1000 each hit takes 100, not 100 and then 90.
    _snapshot = story_detail::Balance(hitCurrency);
}

void StoryBoss::Start() {
    if (!target)
        if (GameManager* gm = GameManager::Instance())
            if (PlayerScript* player = gm->PlayerScript.get()) target = &player->transform();
    // Every platform plays with the phone's tuning.
    dmgFromPlayer = dmgFromPlayerMobile;
    hitCostFixed = hitCostFixedMobile;
    hitCostPercent = hitCostPercentMobile;
    RefreshHealthBar();
}

void StoryBoss::RefreshHealthBar() {
    HealthController* health = hc.get();
    ui::Image* bar = healthBar.get();
    // A maximum of zero would make the division meaningless, so the bar is left as it is.
    if (health && bar && health->maxHealth > 0) bar->fillAmount = health->Health() / health->maxHealth;
}

void StoryBoss::DitonjokPlayer() {
    if (_isDead || !CanBePunched()) return;
    if (HealthController* health = hc.get()) health->ReduceHealth(dmgFromPlayer);
    RefreshHealthBar();
}

void StoryBoss::ChargeHit() {
    if (!GameManager::Instance()) return;
    const float cost = BossHitCost(hitCurrency, _snapshot, hitCostFixed, hitCostPercent);
    story_detail::Spend(hitCurrency, cost, static_cast<std::int64_t>(cost));
    const std::string shown = TextFormat::CurrencyDigit(cost);
    UIUtilityManager::Instance()->PopUpTextLanguage({WithCost(popUpTextEn, shown), WithCost(popUpTextId, shown)},
                                                    popUpDuration, kHitColor);
    AudioManager::Instance()->PlayAudio("cash");
}

GameObject* StoryBoss::SpawnOpeningItem(Transform* spot) {
    // While the earlier item still exists it is handed back, so repeated calls do not litter the
    // arena with copies.
    if (GameObject* lying = _openingItem.get()) return lying;
    if (!openingItem || !spot) return nullptr;
    GameObject* item = Instantiate(openingItem);
    if (!item) return nullptr;
    item->transform().SetPosition(spot->position());
    // The fight's own: never in the save.
    if (auto* flag = item->GetComponent<EntityEnumFlag>()) flag->_entityEnum |= std::int32_t(EntityEnum::NoSave);
    _openingItem = item;
    return item;
}

bool StoryBoss::TakeOpeningItem(Collider& other, std::int32_t bit, bool second) {
    EntityEnumFlag* flag = other.GetComponentInParent<EntityEnumFlag>();
    // The flag is searched for up the parents, so touching a child collider of the item counts.
    // second chooses which of the two flag sets the bit is tested in.
    if (!flag || ((second ? flag->EntityEnum2() : flag->EntityEnum()) & bit) == 0) return false;
    // Taking the item uses it up.
    Destroy(&flag->gameObject());
    return true;
}

void StoryBoss::OnAnimationEvent(std::string_view name) {
    if (_isDead) return;
    OnBossAnimationEvent(name);
}

void StoryBoss::Dead() {
    if (_isDead) return;
    // Set before OnDeath, so a death reported again from inside it returns at once.
    _isDead = true;
    OnDeath();
    // The chapter hears of the death only after the boss's own OnDeath has run, and only when
    // handsOverAtDeath is set.
    if (ChapterScript* c = chapter.get(); c && handsOverAtDeath) c->BossDies();
}

}  // namespace kav
