#pragma once
#include "engine/core/Math.hpp"
#include "engine/scene/Runtime.hpp"

#include <array>
#include <string>
#include <vector>

namespace kv {

enum class Key : int {
    None = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    Delete,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Home,
    End,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Mouse0,
    Mouse1,
    Mouse2,  // left, right, middle button
    Count
};

const char* KeyName(Key k);  // "E", "Space", "LMB"...

struct Touch {
    int fingerId = 0;
    Vector2 position;  // pixels, origin bottom-left
    Vector2 deltaPosition;
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

// Polled input of this frame. The window (or the playtester) feeds it; rules read it.
class Input : public RuntimeService {
public:
    explicit Input(Runtime&) {}

    bool GetKey(Key k) const { return held_[Index(k)]; }
    bool GetKeyDown(Key k) const { return down_[Index(k)]; }
    bool GetKeyUp(Key k) const { return up_[Index(k)]; }
    bool GetMouseButton(int b) const { return GetKey(MouseKey(b)); }
    bool GetMouseButtonDown(int b) const { return GetKeyDown(MouseKey(b)); }
    bool GetMouseButtonUp(int b) const { return GetKeyUp(MouseKey(b)); }
    Vector2 mousePosition() const { return mousePosition_; }  // pixels, origin bottom-left
    Vector2 mouseDelta() const { return mouseDelta_; }        // pixels moved this frame, y up
    float mouseScroll() const { return scroll_; }             // notches this frame, up positive
    const std::string& inputString() const { return text_; }  // text typed this frame
    const std::vector<Touch>& touches() const { return touches_; }
    bool touchMode() const { return touchMode_; }

    // The pointer is captured for looking around only while asked and while the window has focus.
    bool cursorLocked = false;
    // Something up on screen that needs the pointer (a prompt) holds it free, whatever the look
    // asks, until it lets go; the look takes it back once the last holder has let go.
    void HoldCursorFree(const void* holder, bool hold);
    bool cursorHeldFree() const { return !cursorHolders_.empty(); }

    // Feeding, once per frame before the Runtime's update.
    void BeginFrame();
    void SetKey(Key k, bool pressed);
    void MoveMouse(Vector2 position, Vector2 delta);
    void Scroll(float notches) { scroll_ += notches; }
    void TypeText(const std::string& utf8) { text_ += utf8; }
    void SetTouches(std::vector<Touch> t) { touches_ = std::move(t); }
    void SetTouchMode(bool on) { touchMode_ = on; }
    void ReleaseAll();  // on focus loss: held keys let go

private:
    static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
    static Key MouseKey(int b) { return b == 0 ? Key::Mouse0 : b == 1 ? Key::Mouse1 : Key::Mouse2; }
    static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{};
    Vector2 mousePosition_{0, 0}, mouseDelta_{0, 0};
    float scroll_ = 0;
    std::string text_;
    std::vector<Touch> touches_;
    bool touchMode_ = false;
    std::vector<const void*> cursorHolders_;  // compared, never followed
};

}  // namespace kv
