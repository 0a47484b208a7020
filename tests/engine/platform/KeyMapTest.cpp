/*
 * Checks the lookup from SDL scancodes and mouse button numbers to game keys, including inputs
 * that have no game key and come back as None.
 */
#include "engine/platform/KeyMap.hpp"

#include <SDL_mouse.h>
#include <SDL_scancode.h>
#include <gtest/gtest.h>

using namespace kv;

namespace {

TEST(KeyMapTest, PhysicalKeysAndButtonsMapToGameKeys) {
    struct Case {
        int scancode;
        Key key;
    };
    // SDL numbers the digit keys 1 to 9 and then 0, so 0 is a case of its own. Keypad Enter shares
    // Return with the main key.
    for (Case c : {Case{SDL_SCANCODE_A, Key::A}, Case{SDL_SCANCODE_W, Key::W}, Case{SDL_SCANCODE_Z, Key::Z},
                   Case{SDL_SCANCODE_1, Key::Alpha1}, Case{SDL_SCANCODE_8, Key::Alpha8},
                   Case{SDL_SCANCODE_0, Key::Alpha0}, Case{SDL_SCANCODE_F1, Key::F1}, Case{SDL_SCANCODE_F12, Key::F12},
                   Case{SDL_SCANCODE_SPACE, Key::Space}, Case{SDL_SCANCODE_TAB, Key::Tab},
                   Case{SDL_SCANCODE_ESCAPE, Key::Escape}, Case{SDL_SCANCODE_KP_ENTER, Key::Return},
                   Case{SDL_SCANCODE_LSHIFT, Key::LeftShift}, Case{SDL_SCANCODE_RSHIFT, Key::RightShift},
                   Case{SDL_SCANCODE_LCTRL, Key::LeftControl}, Case{SDL_SCANCODE_UP, Key::UpArrow},
                   Case{SDL_SCANCODE_LEFT, Key::LeftArrow}, Case{SDL_SCANCODE_CAPSLOCK, Key::None}})
        EXPECT_EQ(KeyFromScancode(c.scancode), c.key) << c.scancode;
    EXPECT_EQ(KeyFromMouseButton(SDL_BUTTON_LEFT), Key::Mouse0);
    // SDL counts middle as 2 and right as 3, while here right is Mouse1 and middle is Mouse2, so
    // subtracting one would swap them.
    EXPECT_EQ(KeyFromMouseButton(SDL_BUTTON_RIGHT), Key::Mouse1);
    EXPECT_EQ(KeyFromMouseButton(SDL_BUTTON_MIDDLE), Key::Mouse2);
    EXPECT_EQ(KeyFromMouseButton(SDL_BUTTON_X1), Key::None);
}

}  // namespace
