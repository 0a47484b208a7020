/*
 * Turns a table of hours into colour gradients over the day, then uses the clock's hour and night
 * blend to set the light and haze of the scene. The clock's preset carries the ambient sky,
 * equator and sun, and DaylightLook samples the rest on each LateUpdate. The look needs its hours
 * and its clock set beforehand. SetTimeOfDay moves clock, look and lights together, without
 * waiting for a frame.
 */
#include "content/places/Daylight.hpp"
#include "content/places/Buildings.hpp"

#include "content/kit/Palette.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/scene/Runtime.hpp"
#include "game/core/EnvironmentScript.hpp"

#include <memory>

namespace kav::content {

namespace {

constexpr float kHoursPerDay = 24;
// At night a room's shaded sides (a fist held up, a desk's front) take their light from its walls
// alone: twice the day's share keeps them as they read by day.
constexpr float kNightRoomBounce = 2 * kRoomBounce;

// The member pointer picks which colour of the row to read, so one loop serves them all. Keys are
// fractions of the day, so hour 6 lands at 0.25.
kv::Gradient Over(const std::vector<DaylightHour>& hours, kv::Color DaylightHour::*part) {
    std::vector<kv::Gradient::ColorKey> keys;
    for (const DaylightHour& h : hours) keys.push_back({h.at / kHoursPerDay, h.*part});
    return kv::Gradient(std::move(keys), {});
}

// Haze closes in at night, so the dark lies near and the lamps carry the street.
struct Fog {
    float start, end;
};
constexpr Fog kDayFog{70, 420}, kNightFog{40, 300};

}  // namespace

DayNightLightningPresetRef MakeLightingPreset(const std::vector<DaylightHour>& hours) {
    auto preset = std::make_shared<DayNightLightningPreset>();
    preset->ambientSkyColor = Over(hours, &DaylightHour::ambientSky);
    preset->ambientEquatorColor = Over(hours, &DaylightHour::ambientEquator);
    preset->directionalLightColor = Over(hours, &DaylightHour::sun);
    return preset;
}

void DaylightLook::SetHours(const std::vector<DaylightHour>& hours) {
    ambientGround = Over(hours, &DaylightHour::ambientGround);
    fog = Over(hours, &DaylightHour::fog);
    skyTop = Over(hours, &DaylightHour::skyTop);
}

// The hour picks the colours and is not wrapped here; night01 is clamped and blends the plain
// numbers, so 0.5 gives fog from 55 to 360.
void DaylightLook::Apply(float hours, float night01) {
    const float p = hours / kHoursPerDay;
    const float t = kv::math::Clamp01(night01);
    auto& rs = kv::RT().Service<kv::RenderSettings>();
    rs.ambientGround = ambientGround.Evaluate(p);
    rs.ambientIntensity = 1;
    rs.fog = true;
    rs.fogColor = fog.Evaluate(p);
    rs.fogStart = kv::math::Lerp(kDayFog.start, kNightFog.start, t);
    rs.fogEnd = kv::math::Lerp(kDayFog.end, kNightFog.end, t);
    // Sharing the fog's colour lets distant things fade into the horizon without an edge.
    rs.skyHorizonDay = rs.fogColor;
    rs.skyTopDay = skyTop.Evaluate(p);
    for (auto& l : roomLamps)
        if (kv::Light* lamp = l.get()) lamp->intensity = kv::math::Lerp(0.6f, 0.8f, t);
    for (auto& r : rooms)
        if (kv::LightRoom* room = r.get()) room->bounce = kv::math::Lerp(kRoomBounce, kNightRoomBounce, t);
    const kv::Color glow = Paint(Tone::WindowGlow);
    for (auto& m : windows) {
        if (!m) continue;
        m->color = kv::Lerp(Paint(Tone::Sky, -0.45f), Paint(Tone::WindowGlow, -0.2f), t);
        // Scaled by t, the glow is black by day and reaches 0.8 of its paint at full night.
        m->emission = kv::Color(glow.r * t * 0.8f, glow.g * t * 0.8f, glow.b * t * 0.8f, 1);
    }
}

void DaylightLook::Start() { LateUpdate(); }

void DaylightLook::LateUpdate() {
    if (const DayNightManager* c = clock.get()) Apply(c->timeOfDay, c->DayNightSkyboxMatValue());
}

bool SetTimeOfDay(float hours) {
    auto* clock = kv::RT().FindObjectOfType<DayNightManager>(true);
    if (!clock) return false;
    clock->timeOfDay = hours;
    clock->UpdateLightning(hours / kHoursPerDay);
    // The look reads the hour from its own clock reference, so timeOfDay must already be set.
    if (auto* look = kv::RT().FindObjectOfType<DaylightLook>(true)) look->LateUpdate();
    if (auto* lights = kv::RT().FindObjectOfType<EnvironmentScript>(true)) lights->SetLights(!clock->IsDayTime(hours));
    return true;
}

}  // namespace kav::content
