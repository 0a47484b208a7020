#pragma once
#include "engine/input/Input.hpp"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace kv::playtest {

// Acts as a player can and no more: keys, the mouse, typing and clicks at screen pixels (origin
// bottom-left). Each action lands in the next frame; a tap or a click lets go one frame later.
class Player {
public:
    void Press(Key k);
    void Release(Key k);
    void Tap(Key k);
    void Type(std::string text);
    // Moves the pointer by a delta, as a mouse does; while the cursor is locked this looks around.
    void MoveMouse(Vector2 delta);
    void PointAt(Vector2 pixels);
    void ClickAt(Vector2 pixels);
    // One finger on a touch screen: put down, moved by a delta, lifted; a tap is down and up.
    void TouchDown(Vector2 pixels);
    void TouchMove(Vector2 delta);
    void TouchUp();
    void TouchAt(Vector2 pixels);

    // What this frame's player does, given to the frame's fresh Input.
    void Feed(Input& in);

private:
    void At(std::size_t frame, std::function<void(Input&)> act);
    std::deque<std::vector<std::function<void(Input&)>>> frames_;
    Vector2 pointer_{0, 0};
    Vector2 finger_{0, 0};
};

}  // namespace kv::playtest
