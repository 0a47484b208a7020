#pragma once
#include <cstdint>

namespace kav {

// How many of a seat's present parts carry the seat's theme, by kind; `pc` counts towers.
struct PCThemedSet {
    std::int32_t chair = 0, pc = 0, monitor = 0, keyboard = 0, mouse = 0;

    // Every kind the seat needs has a themed part: a console seat needs no mouse.
    bool IsFullSet(bool isConsoleSet) const {
        const bool common = chair > 0 && pc > 0 && monitor > 0 && keyboard > 0;
        return isConsoleSet ? common : common && mouse > 0;
    }
};

}  // namespace kav
