#pragma once
#include "engine/animation/Keys.hpp"

#include <memory>
#include <string>
#include <vector>

namespace kv {

// A span of a track's time, in seconds. For camera tracks it names the camera's binding.
struct TimelineClip {
    float start = 0;
    float end = 0;
    std::string camera;
};

struct TimelineSignal {
    float time = 0;
    std::string name;
};

enum class TrackKind { Activation, Transform, Camera, Signal };

// What an activation track leaves behind when the director stops.
enum class PostPlayback { LeaveAsIs, Revert, Active, Inactive };

// One track. Its name is the key the director binds a scene object to; a camera track binds each
// clip's camera instead, and a signal track without a binding reaches the director's own object.
struct TimelineTrack {
    TrackKind kind = TrackKind::Activation;
    std::string name;
    std::vector<TimelineClip> clips;  // activation, camera
    PostPlayback postPlayback = PostPlayback::LeaveAsIs;
    std::vector<TrackKey<Vector3>> positions;  // transform
    std::vector<TrackKey<Quaternion>> rotations;
    bool local = true;                    // transform keys in the parent's frame, else world
    std::vector<TimelineSignal> signals;  // signal

    TimelineTrack& Clip(float start, float end, std::string camera = {});
    TimelineTrack& Pose(float time, Vector3 position, Vector3 eulerDegrees);
    TimelineTrack& Signal(float time, std::string signalName);
    float end() const;
};

// A cutscene: tracks that switch objects, move them, cut between cameras and call the game.
class TimelineAsset {
public:
    explicit TimelineAsset(std::string name = {}) : name(std::move(name)) {}
    std::string name;
    std::vector<TimelineTrack> tracks;
    // Zero for the length of the longest track.
    float fixedDuration = 0;

    TimelineTrack& AddTrack(TrackKind kind, std::string trackName);
    float duration() const;
};
using TimelineAssetRef = std::shared_ptr<const TimelineAsset>;

}  // namespace kv
