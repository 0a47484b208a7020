#pragma once
#include "content/data/DaylightTable.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LightRoom.hpp"
#include "engine/render/Material.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/Gradient.hpp"
#include "game/core/DayNightManager.hpp"

#include <vector>

namespace kav::content {

// The clock's preset from the hours of data/daylight.yaml: ambient sky, equator and sun.
DayNightLightningPresetRef MakeLightingPreset(const std::vector<DaylightHour>& hours);

// What the clock's preset leaves to the place, by the clock's hour: the ground's light, haze and
// horizon, the day sky overhead, and by the night's depth, lit windows and rooms.
class DaylightLook : public kv::Component {
public:
    kv::Ref<DayNightManager> clock;
    kv::Gradient ambientGround, fog, skyTop;    // over the day, 0 (00:00) to 1 (24:00)
    std::vector<kv::Ref<kv::Light>> roomLamps;  // lit at every hour, warmer at night
    // By day the sky's light through doors and windows fills a room's shaded sides; at night only
    // its lamps do, thrown back by its walls, so the rooms throw back more of them then.
    std::vector<kv::Ref<kv::LightRoom>> rooms;
    std::vector<kv::MaterialRef> windows;  // glow at night

    void SetHours(const std::vector<DaylightHour>& hours);
    // hours: the time of day; night01: the sky's blend from day (0) to night (1).
    void Apply(float hours, float night01);

    void Start() override;
    void LateUpdate() override;
};

// Sets the scene's clock to an hour and shows its light at once, as a save that starts there
// would; false when the scene has no clock.
bool SetTimeOfDay(float hours);

// Hours at which pictures show the street by day and by night.
inline constexpr float kNoon = 12.5f, kLateEvening = 21.0f;

}  // namespace kav::content
