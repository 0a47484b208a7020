#pragma once
#include "engine/core/Event.hpp"
#include "engine/scene/Ref.hpp"

#include <functional>

namespace kav {

class DayNightManager;

// One owner's pair of handlers on the clock's day-start and night-start edges. Arming drops the
// pair it holds first, so an owner is never on the clock twice; dropping an empty track is fine.
class DayNightTrack {
public:
    DayNightTrack() = default;
    DayNightTrack(const DayNightTrack&) = delete;
    DayNightTrack& operator=(const DayNightTrack&) = delete;
    ~DayNightTrack() { Drop(); }

    // The handlers live no longer than owner. Without a clock nothing is armed.
    void Arm(const kv::Object* owner, std::function<void()> onDayStarts, std::function<void()> onNightStarts);
    void Drop();
    bool isArmed() const { return _clock.get() != nullptr; }

private:
    kv::Ref<DayNightManager> _clock;
    kv::Event<>::Id _onDayStarts = 0, _onNightStarts = 0;
};

// The scene's clock, or null.
DayNightManager* StoryClock();
bool IsNightNow();

}  // namespace kav
