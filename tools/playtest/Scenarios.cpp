#include "Scenario.hpp"

namespace kv::playtest {

std::span<const Scenario> Scenarios() {
    static constexpr Scenario kAll[] = {
        {"button", "a test scene whose button a click or its key must press", PlayButton},
        {"menu", "the main menu as a new player meets it: notice, settings, language, then play", PlayMenu},
        {"load", "starts from what the data folder holds, opens the cafe and quits in order", PlayLoad},
        {"cloud", "signs in on one computer, then takes that cafe over on a second one sharing the cloud", PlayCloud},
        {"tour",
         "the main menu, the street and the cafe's rooms by day and night at both quality levels, then its screens",
         PlayTour},
        {"desk", "walks to the operator desk, buys a case in the shop, accepts a billing and gets up", PlayDesk},
        {"ads", "asks for a bonus, watches the commercial through and is paid on closing it", PlayAds},
        {"cafe-reload", "a prepared cafe of seats, decorations and a hotbar comes back where it was and is saved so",
         PlayCafeReload},
    };
    return kAll;
}

}  // namespace kv::playtest
