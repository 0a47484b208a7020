#pragma once
#include "engine/animation/Keys.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The keyed local pose of one bone, found by its path of child names below the animator's
// object ("Hips/Spine"; empty is the object itself). An empty channel leaves the bone's own value.
struct BoneTrack {
    std::string path;
    std::vector<TrackKey<Quaternion>> rotation;
    std::vector<TrackKey<Vector3>> position;
    std::vector<TrackKey<Vector3>> scale;
    // The position keys are added to the bone's rest position instead of replacing it, so that
    // a motion such as a hip bob fits rigs of any size.
    bool positionIsOffset = false;
};

struct AnimationEventKey {
    float time = 0;  // seconds into the clip
    std::string name;
};

// A keyframed motion of a bone tree, looping or played once, with named events at times.
class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop) : name(std::move(name)), length(length), loop(loop) {}

    std::string name;
    float length = 1;  // seconds
    bool loop = true;
    std::vector<BoneTrack> tracks;
    std::vector<AnimationEventKey> events;

    BoneTrack& Track(std::string_view path);
    const BoneTrack* FindTrack(std::string_view path) const;
    AnimationClip& RotationKey(std::string_view path, float time, Vector3 eulerDegrees);
    AnimationClip& PositionKey(std::string_view path, float time, Vector3 local);
    AnimationClip& OffsetKey(std::string_view path, float time, Vector3 fromRest);
    AnimationClip& ScaleKey(std::string_view path, float time, Vector3 local);
    AnimationClip& Event(float time, std::string eventName);
};
using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace kv
