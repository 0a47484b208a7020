/*
 * Keeps a queue with one list of input changes per coming frame. Actions are filed through At, and
 * Feed plays the front list in the order it was filed and drops it, bringing the rest one frame
 * nearer. Pointer and finger positions advance when an action is queued, not when it is fed, so
 * moves queued in a row add up.
 */
#include "Player.hpp"

namespace kv::playtest {

// Frame 0 is the next one fed. At(1) on an empty queue makes two lists and leaves the first empty.
void Player::At(std::size_t frame, std::function<void(Input&)> act) {
    if (frames_.size() <= frame) frames_.resize(frame + 1);
    frames_[frame].push_back(std::move(act));
}

void Player::Press(Key k) {
    At(0, [k](Input& in) { in.SetKey(k, true); });
}

void Player::Release(Key k) {
    At(0, [k](Input& in) { in.SetKey(k, false); });
}

void Player::Tap(Key k) {
    Press(k);
    At(1, [k](Input& in) { in.SetKey(k, false); });
}

void Player::Type(std::string text) {
    At(0, [text = std::move(text)](Input& in) { in.TypeText(text); });
}

void Player::MoveMouse(Vector2 delta) {
    pointer_ += delta;
    // The position is captured by value: two moves of 5 from 0 report 5, then 10, even when fed
    // together.
    At(0, [p = pointer_, delta](Input& in) { in.MoveMouse(p, delta); });
}

void Player::PointAt(Vector2 pixels) { MoveMouse(pixels - pointer_); }

void Player::ClickAt(Vector2 pixels) {
    // The move is filed before the press in the same frame, so the button goes down at the new
    // place.
    PointAt(pixels);
    Tap(Key::Mouse0);
}

namespace {
constexpr int kFinger = 1;

void SetFinger(Input& in, Vector2 at, Vector2 delta, Touch::Phase phase) {
    in.SetTouches({Touch{kFinger, at, delta, phase}});
}
}  // namespace

void Player::TouchDown(Vector2 pixels) {
    finger_ = pixels;
    At(0, [pixels](Input& in) { SetFinger(in, pixels, {0, 0}, Touch::Phase::Began); });
}

void Player::TouchMove(Vector2 delta) {
    finger_ += delta;
    At(0, [p = finger_, delta](Input& in) { SetFinger(in, p, delta, Touch::Phase::Moved); });
}

// The lifted finger is reported once, then gone.
void Player::TouchUp() {
    At(0, [p = finger_](Input& in) { SetFinger(in, p, {0, 0}, Touch::Phase::Ended); });
    At(1, [](Input& in) { in.SetTouches({}); });
}

// Down, up and gone take a frame each, so the game gets an update with the finger down before it
// lifts.
void Player::TouchAt(Vector2 pixels) {
    finger_ = pixels;
    At(0, [pixels](Input& in) { SetFinger(in, pixels, {0, 0}, Touch::Phase::Began); });
    At(1, [pixels](Input& in) { SetFinger(in, pixels, {0, 0}, Touch::Phase::Ended); });
    At(2, [](Input& in) { in.SetTouches({}); });
}

void Player::Feed(Input& in) {
    if (frames_.empty()) return;
    for (auto& act : frames_.front()) act(in);
    frames_.pop_front();
}

}  // namespace kv::playtest
