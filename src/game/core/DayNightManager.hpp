#pragma once
#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Light.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/Gradient.hpp"

#include <memory>

namespace kav {

// The light of a whole day: each gradient runs from 00:00 (0) to 24:00 (1).
struct DayNightLightningPreset {
    kv::Gradient ambientSkyColor;
    kv::Gradient ambientEquatorColor;
    kv::Gradient directionalLightColor;
};
using DayNightLightningPresetRef = std::shared_ptr<const DayNightLightningPreset>;

// The in-game clock of a scene: hours that pass with game time, day and night with their start
// events, a midnight window inside the night, and the scene's light, sun and sky by the hour.
// Day is [dayStartsNightEnds, nightStartsDayEnds); every other hour is night.
class DayNightManager : public kv::Component {
public:
    // The cafe's clock, as its game manager holds it; in another scene the first one loaded.
    static DayNightManager* OfScene();

    kv::Ref<kv::Light> directionalLight;
    DayNightLightningPresetRef lightPreset;  // without one the clock stands still
    float timeOfDay = 9;                     // hours; others may set it, the next frame wraps it
    float realLifeSecondsTo1InGameMinute = 1;
    // The sky blends from day (0) to night (1) between these hours.
    float dayStarts = 7, dayEnds = 17, nightStarts = 19, nightEnds = 5;
    float dayStartsNightEnds = 6, nightStartsDayEnds = 18.5f;
    float startMidnight = 0, endMidnight = 2;  // both ends inside

    kv::Event<> OnDayStartEvent, OnNightStartEvent;
    kv::Event<> OnMidnightStartEvent, OnMidnightDoneEvent;
    kv::Event<int, int, float> timeChanged;  // hour, minute, timeOfDay; every frame

    kv::Vector3 directionalLightRot{0};  // the sun's last Euler angles, degrees

    bool IsNight() const { return isNight_; }
    // Raises the phase's start event even when the phase does not change: day plays "bgm",
    // night plays "nightambience" and saves the main and backup files.
    void SetIsNight(bool night);
    bool IsMidnight() const { return isMidnight_; }
    void SetIsMidnight(bool midnight);

    bool IsDayTime(float hours) const { return hours >= dayStartsNightEnds && hours < nightStartsDayEnds; }
    bool IsInMidnightWindow(float hours) const { return hours >= startMidnight && hours <= endMidnight; }

    void UpdateLightning(float timePercent);
    // 0 is the day sky, 1 the night sky.
    float DayNightSkyboxMatValue() const;

    // After the game manager, before everything that listens to the clock.
    int ExecutionOrder() const override { return -900; }
    void Start() override;
    void Update() override;

private:
    bool MusicTakenOver() const;

    bool isNight_ = false;
    bool isMidnight_ = false;
};

}  // namespace kav
