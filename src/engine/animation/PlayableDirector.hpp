#pragma once
#include "engine/animation/TimelineAsset.hpp"
#include "engine/core/Event.hpp"
#include "engine/scene/Component.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kv {

enum class DirectorWrap { None, Hold, Loop };
enum class PlayState { Stopped, Playing, Paused };

// Plays a TimelineAsset on the objects bound to its tracks. Signals call OnAnimationEvent(name)
// on every component of their receiver. With wrap None it stops at the end and raises stopped;
// Hold keeps the last frame; Loop starts over.
class PlayableDirector : public Component {
public:
    TimelineAssetRef asset;
    bool playOnAwake = true;
    DirectorWrap wrap = DirectorWrap::None;
    bool unscaledTime = false;
    Event<> stopped;

    void Play();
    void Pause();
    // Back to the start without running the signals in between; leaves objects by post-playback.
    void Stop();
    PlayState state() const { return state_; }
    bool isPlaying() const { return state_ == PlayState::Playing; }
    double time() const { return time_; }
    // Jumps to a time; signals on the way are skipped.
    void SetTime(double seconds);
    double duration() const { return asset ? asset->duration() : 0.0; }

    void SetBinding(std::string_view track, GameObject* object);
    GameObject* GetBinding(std::string_view track) const;

    // Moves on by seconds; the per-frame step calls it with the frame's time.
    void Advance(double seconds);

    void Awake() override;
    void Update() override;

private:
    void Evaluate();
    void FireSignals(double from, double to, bool inclusive);
    void Send(GameObject* receiver, const std::string& name);

    std::unordered_map<std::string, Ref<GameObject>> bindings_;
    std::vector<std::pair<Ref<GameObject>, bool>> revert_;  // activation states at Play
    PlayState state_ = PlayState::Stopped;
    double time_ = 0;
    bool fresh_ = true;  // signals at the very start are still due
};

}  // namespace kv
