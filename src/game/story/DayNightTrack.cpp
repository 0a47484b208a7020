/*
 * Ties a pair of callbacks to the scene clock's day and night edges. Arm registers both and keeps
 * their ids with the clock, and Drop uses those to take them off that same clock.
 */
#include "game/story/DayNightTrack.hpp"

#include "game/core/DayNightManager.hpp"

namespace kav {

DayNightManager* StoryClock() { return DayNightManager::OfScene(); }

bool IsNightNow() {
    const DayNightManager* clock = StoryClock();
    // No clock reads as day.
    return clock && clock->IsNight();
}

void DayNightTrack::Arm(const kv::Object* owner, std::function<void()> onDayStarts,
                        std::function<void()> onNightStarts) {
    Drop();
    DayNightManager* clock = StoryClock();
    if (!clock) return;
    _clock = clock;
    _onDayStarts = clock->OnDayStartEvent.Add(owner, std::move(onDayStarts));
    _onNightStarts = clock->OnNightStartEvent.Add(owner, std::move(onNightStarts));
}

void DayNightTrack::Drop() {
    if (DayNightManager* clock = _clock.get()) {
        clock->OnDayStartEvent.Remove(_onDayStarts);
        clock->OnNightStartEvent.Remove(_onNightStarts);
    }
    // Cleared so that a second Drop removes nothing.
    _clock = nullptr;
    _onDayStarts = _onNightStarts = 0;
}

}  // namespace kav
