#include "Player.hpp"

namespace kv::playtest {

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
    At(0, [p = pointer_, delta](Input& in) { in.MoveMouse(p, delta); });
}

void Player::PointAt(Vector2 pixels) { MoveMouse(pixels - pointer_); }

void Player::ClickAt(Vector2 pixels) {
    PointAt(pixels);
    Tap(Key::Mouse0);
}

void Player::Feed(Input& in) {
    if (frames_.empty()) return;
    for (auto& act : frames_.front()) act(in);
    frames_.pop_front();
}

}  // namespace kv::playtest
