/*
 * Writes the scene clock's time into a text, fed by the clock's event while enabled.
 */
#include "game/core/TimeDisplay.hpp"

#include "game/core/DayNightManager.hpp"

#include <fmt/format.h>

namespace kav {

std::string TimeDisplay::Format(int hour, int minute) { return fmt::format("{:02}:{:02}", hour, minute); }

void TimeDisplay::UpdateTimeDisplay(int hour, int minute, float) {
    // The text is optional; without one the tick is ignored.
    if (kv::ui::Text* t = text.get()) t->SetText(Format(hour, minute));
}

void TimeDisplay::OnEnable() {
    if (auto* clock = DayNightManager::OfScene()) clock->timeChanged.Add(this, &TimeDisplay::UpdateTimeDisplay);
}

void TimeDisplay::OnDisable() {
    // The clock is looked up again because no pointer to it is kept.
    if (auto* clock = DayNightManager::OfScene()) clock->timeChanged.Remove(this, &TimeDisplay::UpdateTimeDisplay);
}

}  // namespace kav
