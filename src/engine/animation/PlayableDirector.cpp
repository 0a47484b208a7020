/*
 * Drives bound objects from a timeline's tracks. Play and each step set the time, then Evaluate
 * puts activation, transform and camera tracks into the state for that time, and a step goes on to
 * send the signals it passed. Evaluate depends only on the current time, while signals depend on
 * the interval covered. Signals and activations can run other code that stops, destroys or
 * reassigns the director, so the steps hold the timeline locally and check again after sending.
 */
#include "engine/animation/PlayableDirector.hpp"

#include "engine/animation/VirtualCamera.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/Tweens.hpp"

namespace kv {
namespace {

// A clip includes its start but not its end, so of two clips that touch only the later one is hit
// at the join.
bool Inside(const TimelineTrack& track, double t, const TimelineClip** hit = nullptr) {
    for (const TimelineClip& c : track.clips)
        if (t >= c.start && t < c.end) {
            if (hit) *hit = &c;
            return true;
        }
    return false;
}

void SwitchCamera(GameObject* go, bool on) {
    if (!go) return;
    // With a virtual camera present only the component is switched off and the object stays
    // active. Without one the whole object is switched.
    if (auto* cam = go->GetComponent<VirtualCamera>()) {
        if (!go->activeSelf() && on) go->SetActive(true);
        if (cam->enabled() != on) cam->SetEnabled(on);
    } else if (go->activeSelf() != on) {
        go->SetActive(on);
    }
}

}  // namespace

void PlayableDirector::SetBinding(std::string_view track, GameObject* object) {
    bindings_[std::string(track)] = object;
}

GameObject* PlayableDirector::GetBinding(std::string_view track) const {
    auto it = bindings_.find(std::string(track));
    // Null covers both an unknown track and a binding whose object is gone, so callers must test
    // the result.
    return it == bindings_.end() ? nullptr : it->second.get();
}

void PlayableDirector::Awake() {
    if (playOnAwake) Play();
}

void PlayableDirector::Play() {
    if (!asset) {
        Log::Warning("Director on {}: no timeline to play", gameObject().name());
        return;
    }
    // Only a start from Stopped records states and rewinds. Resuming from Paused keeps the time
    // and the states saved earlier.
    if (state_ == PlayState::Stopped) {
        revert_.clear();
        for (const TimelineTrack& t : asset->tracks)
            if (t.kind == TrackKind::Activation)
                if (GameObject* go = GetBinding(t.name)) revert_.emplace_back(Ref<GameObject>(go), go->activeSelf());
        time_ = 0;
        fresh_ = true;
    }
    state_ = PlayState::Playing;
    // Shows the first frame at once. Signals at time 0 wait for the first Advance, which fresh_
    // makes include its start.
    Evaluate();
}

void PlayableDirector::Pause() {
    if (state_ == PlayState::Playing) state_ = PlayState::Paused;
}

void PlayableDirector::Stop() {
    if (state_ == PlayState::Stopped) return;
    // Set before any object is switched, so a callback that calls Stop again returns at once.
    state_ = PlayState::Stopped;
    if (const TimelineAssetRef playing = asset) {
        std::size_t r = 0;
        for (const TimelineTrack& t : playing->tracks) {
            if (t.kind == TrackKind::Camera)
                for (const TimelineClip& c : t.clips) SwitchCamera(GetBinding(c.camera), false);
            if (t.kind != TrackKind::Activation) continue;
            GameObject* go = GetBinding(t.name);
            // Walks the saved states in track order and moves on only at a match. If track A was
            // unbound and B bound at Play, the list holds just B: A leaves r at 0 and B then takes
            // entry 0.
            bool was = go && r < revert_.size() && revert_[r].first.get() == go ? revert_[r++].second : false;
            if (!go) continue;
            switch (t.postPlayback) {
                case PostPlayback::LeaveAsIs:
                    break;
                case PostPlayback::Revert:
                    go->SetActive(was);
                    break;
                case PostPlayback::Active:
                    go->SetActive(true);
                    break;
                case PostPlayback::Inactive:
                    go->SetActive(false);
                    break;
            }
        }
    }
    time_ = 0;
    fresh_ = true;
    // Raised last, with the state and time already reset, so a handler may call Play and start
    // from 0.
    stopped.Invoke();
}

void PlayableDirector::SetTime(double seconds) {
    // Without a timeline the duration is 0, and so is the time.
    time_ = std::max(0.0, std::min(seconds, duration()));
    // The next step then excludes its start, so a signal exactly at the time jumped to is not
    // sent.
    fresh_ = false;
    if (state_ != PlayState::Stopped) Evaluate();
}

void PlayableDirector::Update() {
    if (state_ != PlayState::Playing) return;
    const Time& t = RT().time();
    Advance(unscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void PlayableDirector::Advance(double seconds) {
    if (state_ != PlayState::Playing || !asset) return;
    Ref<PlayableDirector> self(this);
    const TimelineAssetRef playing = asset;
    // A signal may destroy the director or start another timeline on it.
    auto goesOn = [&] { return self && !IsBeingDestroyed(this) && state_ == PlayState::Playing && asset == playing; };
    double end = duration();
    double from = time_;
    time_ += seconds;
    if (time_ < end) {
        // Objects take their new state before signals go out, so receivers see the scene as it is
        // at this time.
        Evaluate();
        FireSignals(from, time_, fresh_);
        fresh_ = false;
        return;
    }
    switch (wrap) {
        case DirectorWrap::Hold:
            // The director stays in the Playing state. Later steps run from end to end, an
            // interval that excludes its start, so the last signals are not repeated.
            time_ = end;
            Evaluate();
            FireSignals(from, end, fresh_);
            fresh_ = false;
            break;
        case DirectorWrap::Loop: {
            // With end 5, a step of 0.3 from 4.9 leaves 0.2 over: signals after 4.9 up to 5 go
            // out, then those from 0 to 0.2. Whole extra laps are dropped by the remainder.
            double over = end > 0 ? std::fmod(time_ - end, end) : 0.0;
            time_ = end;
            Evaluate();
            FireSignals(from, end, fresh_);
            if (!goesOn()) return;
            time_ = over;
            Evaluate();
            // Inclusive, so that a signal at time 0 is sent on each new lap.
            FireSignals(0, over, true);
            fresh_ = false;
            break;
        }
        case DirectorWrap::None:
            time_ = end;
            Evaluate();
            FireSignals(from, end, fresh_);
            // A signal may already have stopped the director or started something else, which this
            // Stop must not cut short.
            if (goesOn()) Stop();
            break;
    }
}

void PlayableDirector::Evaluate() {
    // Held here: what a track switches on may give the director another timeline.
    const TimelineAssetRef playing = asset;
    if (!playing) return;
    for (const TimelineTrack& t : playing->tracks) {
        switch (t.kind) {
            case TrackKind::Activation:
                if (GameObject* go = GetBinding(t.name)) {
                    // A clip that reaches the very end would count as over on the last frame. With
                    // a clip from 2 to 5 and a duration of 5, looking just before 5 keeps the
                    // object on.
                    bool on = Inside(t, time_) || (time_ >= duration() && Inside(t, time_ - 1e-6));
                    if (go->activeSelf() != on) go->SetActive(on);
                }
                break;
            case TrackKind::Transform:
                // Position keys are required for the track to act. If only the rotation keys are
                // absent, sampling yields the identity rotation.
                if (GameObject* go = GetBinding(t.name); go && !t.positions.empty()) {
                    float at = static_cast<float>(time_);
                    Vector3 p = SampleKeys(t.positions, at, 0, false);
                    Quaternion q = SampleKeys(t.rotations, at, 0, false);
                    if (t.local) {
                        go->transform().SetLocalPosition(p);
                        go->transform().SetLocalRotation(q);
                    } else {
                        go->transform().SetPositionAndRotation(p, q);
                    }
                }
                break;
            case TrackKind::Camera: {
                // Stays null in a gap between clips, and then every camera on the track is
                // switched off.
                const TimelineClip* live = nullptr;
                Inside(t, time_, &live);
                // Off first, so that the one switched on is the latest enabled.
                for (const TimelineClip& c : t.clips)
                    if (!live || c.camera != live->camera) SwitchCamera(GetBinding(c.camera), false);
                if (live) SwitchCamera(GetBinding(live->camera), true);
                break;
            }
            case TrackKind::Signal:
                break;
        }
    }
}

void PlayableDirector::FireSignals(double from, double to, bool inclusive) {
    Ref<PlayableDirector> self(this);
    const TimelineAssetRef playing = asset;
    for (const TimelineTrack& t : playing->tracks) {
        if (t.kind != TrackKind::Signal) continue;
        // Signals go out in track order and then in stored order, not sorted by time across
        // tracks.
        for (const TimelineSignal& s : t.signals) {
            // A step from 1.0 to 1.5 sends a signal at 1.5 but not one at 1.0, which belonged to
            // the step before.
            bool due = (inclusive ? s.time >= from : s.time > from) && s.time <= to;
            if (!due) continue;
            // An unnamed track, or one with no bound object, sends to the director's own object.
            GameObject* receiver = t.name.empty() ? nullptr : GetBinding(t.name);
            Send(receiver ? receiver : &gameObject(), s.name);
            // A signal may destroy the timeline, as the chapter scripts do at its end, or swap it.
            if (!self || IsBeingDestroyed(this) || asset != playing) return;
        }
    }
}

void PlayableDirector::Send(GameObject* receiver, const std::string& name) {
    // References are copied first, since a handler may add or destroy components while the event
    // is being delivered.
    std::vector<Ref<Component>> targets;
    for (auto& c : receiver->components()) targets.emplace_back(c.get());
    for (const Ref<Component>& r : targets)
        if (Component* c = r.get(); c && !c->IsDestroying()) c->OnAnimationEvent(name);
}

}  // namespace kv
