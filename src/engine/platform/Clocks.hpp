#pragma once
#include "engine/scene/Runtime.hpp"

#include <cstdint>

namespace kv {

// 100 ns ticks from 0001-01-01 to 1970-01-01, the origin of the stored UTC times.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000;

// Gives the Runtime the machine's UTC and monotonic clocks; only programs call this, never rules.
void InstallSystemClocks(Runtime& rt);

}  // namespace kv
