#include "Scenario.hpp"

namespace kv::playtest {

std::span<const Scenario> Scenarios() {
    static constexpr Scenario kAll[] = {
        {"button", "a test scene whose one button a click must press", PlayButton},
    };
    return kAll;
}

}  // namespace kv::playtest
