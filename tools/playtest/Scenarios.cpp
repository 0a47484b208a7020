#include "Scenario.hpp"

namespace kv::playtest {

std::span<const Scenario> Scenarios() {
    static constexpr Scenario kAll[] = {
        {"button", "a test scene whose button a click or its key must press", PlayButton},
        {"menu", "the main menu as a new player meets it: notice, settings, language, then play", PlayMenu},
        {"tour", "the main menu, the street and the cafe's rooms by day and night at both quality levels", PlayTour},
    };
    return kAll;
}

}  // namespace kv::playtest
