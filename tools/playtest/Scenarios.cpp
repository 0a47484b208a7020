#include "Scenario.hpp"

namespace kv::playtest {

std::span<const Scenario> Scenarios() {
    static constexpr Scenario kAll[] = {
        {"button", "a test scene whose button a click or its key must press", PlayButton},
    };
    return kAll;
}

}  // namespace kv::playtest
