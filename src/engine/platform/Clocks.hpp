#pragma once
#include "engine/scene/Runtime.hpp"

#include <cstdint>

namespace kv {

// 100 ns ticks from 0001-01-01 to 1970-01-01, the origin of the stored UTC times.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
inline constexpr std::int64_t kTicksPerDay = 864000000000;

// Gives the Runtime the machine's UTC, local and monotonic clocks; only programs call this, never rules.
void InstallSystemClocks(Runtime& rt);

struct CalendarDate {
    int year = 1;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
};

// The day on which ticks of a clock fall, in the proleptic Gregorian calendar.
CalendarDate DateOfTicks(std::int64_t ticks);

}  // namespace kv
