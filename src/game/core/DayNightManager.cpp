#include "game/core/DayNightManager.hpp"

#include "engine/render/RenderSettings.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Transform.hpp"
#include "game/cafe/GameManager.hpp"
#include "game/core/AudioManager.hpp"
#include "game/save/SaveLoadDataManager.hpp"

#include <cmath>

namespace kav {

namespace {

constexpr float kHoursPerDay = 24;
constexpr float kSunYaw = -47.651f, kSunRoll = -20.793f;

float WrapHours(float hours) {
    float t = hours - std::floor(hours / kHoursPerDay) * kHoursPerDay;
    return t >= kHoursPerDay ? 0.0f : t;  // rounding can land on 24 itself
}

kv::Vector3 Positive(kv::Vector3 degrees) {
    for (int i = 0; i < 3; ++i) degrees[i] = kv::math::Repeat(degrees[i], 360.0f);
    return degrees;
}

}  // namespace

DayNightManager* DayNightManager::OfScene() {
    if (const GameManager* gm = GameManager::Instance()) return gm->dayNightManager.get();
    return kv::RT().FindObjectOfType<DayNightManager>();
}

bool DayNightManager::MusicTakenOver() const {
    return GameManager::HasInstance() && GameManager::Instance()->isBGMOverriden;
}

void DayNightManager::SetIsNight(bool night) {
    isNight_ = night;
    if (night) {
        OnNightStartEvent.Invoke();
        if (!MusicTakenOver()) AudioManager::Instance()->PlayAudio("nightambience");
        // The save manager itself refuses while the cafe is still loading; before it has read the
        // files there is nothing of the player's to write.
        if (SaveLoadDataManager::HasInstance() && SaveLoadDataManager::Instance()->Done())
            SaveLoadDataManager::Instance()->Save(true, false);
    } else {
        OnDayStartEvent.Invoke();
        if (!MusicTakenOver()) AudioManager::Instance()->PlayAudio("bgm");
    }
}

void DayNightManager::SetIsMidnight(bool midnight) {
    isMidnight_ = midnight;
    if (midnight)
        OnMidnightStartEvent.Invoke();
    else
        OnMidnightDoneEvent.Invoke();
}

void DayNightManager::Start() {
    if (kv::Light* sun = directionalLight.get()) directionalLightRot = Positive(sun->transform().localEulerAngles());
    if (IsDayTime(timeOfDay)) {
        SetIsNight(false);
    } else {
        SetIsNight(true);
        SetIsMidnight(IsInMidnightWindow(timeOfDay));
    }
}

void DayNightManager::Update() {
    if (!lightPreset) return;
    if (realLifeSecondsTo1InGameMinute > 0)
        timeOfDay += kv::RT().time().deltaTime / realLifeSecondsTo1InGameMinute / 60.0f;
    // Others may have set any hour, even a negative one: bring it back into the day.
    timeOfDay = WrapHours(timeOfDay);
    UpdateLightning(timeOfDay / kHoursPerDay);

    if (IsDayTime(timeOfDay)) {
        if (isNight_) SetIsNight(false);
    } else {
        if (!isNight_) SetIsNight(true);
        // Only at night: a day start leaves the window to the first night frame after its end.
        const bool inside = IsInMidnightWindow(timeOfDay);
        if (inside && !isMidnight_) SetIsMidnight(true);
        if (!inside && isMidnight_) SetIsMidnight(false);
    }

    const float hour = std::floor(timeOfDay);
    timeChanged.Invoke(static_cast<int>(hour), static_cast<int>(std::floor((timeOfDay - hour) * 60.0f)), timeOfDay);
}

void DayNightManager::UpdateLightning(float timePercent) {
    auto& rs = kv::RT().Service<kv::RenderSettings>();
    if (lightPreset) {
        rs.ambientSky = lightPreset->ambientSkyColor.Evaluate(timePercent);
        rs.ambientEquator = lightPreset->ambientEquatorColor.Evaluate(timePercent);
    }
    kv::Light* sun = directionalLight.get();
    if (!sun) return;
    rs.skyboxBlend = DayNightSkyboxMatValue();
    if (lightPreset) sun->color = lightPreset->directionalLightColor.Evaluate(timePercent);
    // The sun rises at 06:00, stands overhead at noon and sets at 18:00, resting there all night.
    directionalLightRot = {timePercent * 360.0f - 90.0f, kSunYaw, kSunRoll};
    sun->transform().SetLocalEulerAngles({kv::math::Clamp(directionalLightRot.x, 0.0f, 180.0f), kSunYaw, kSunRoll});
}

float DayNightManager::DayNightSkyboxMatValue() const {
    const float t = timeOfDay;
    if (t >= dayStarts && t <= dayEnds) return 0;
    if (t > dayEnds && t < nightStarts) return (t - dayEnds) / (nightStarts - dayEnds);
    if (t >= nightStarts || t <= nightEnds) return 1;
    return 1 - (t - nightEnds) / (dayStarts - nightEnds);
}

}  // namespace kav
