#include "engine/platform/Clocks.hpp"

#include <chrono>

namespace kv {

void InstallSystemClocks(Runtime& rt) {
    rt.clocks().utcTicks = [] {
        using namespace std::chrono;
        auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
        return kUnixEpochTicks + sinceEpoch / 100;
    };
    auto start = std::chrono::steady_clock::now();
    rt.clocks().monotonicSeconds = [start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
}

}  // namespace kv
