#pragma once
#include "engine/animation/AnimatorController.hpp"
#include "engine/scene/Component.hpp"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kv {

struct AnimatorStateInfo {
    std::string name;          // empty without a state
    float normalizedTime = 0;  // 1 per lap; keeps growing past 1
    float length = 0;          // seconds per lap at speed 1
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Runs an AnimatorController on the bones below its object. Parameters steer transitions;
// animation events call OnAnimationEvent(name) on every component of this object. It advances
// once a frame after Update, standing still at time scale 0 unless it runs in unscaled time.
class Animator : public Component {
public:
    AnimatorControllerRef controller;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Jumps straight into a state.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    // Blends from the present pose into a state over seconds.
    void CrossFade(std::string_view state, float seconds, int layer = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Finds the bones again, after the tree below changed; their present pose becomes the rest.
    void Rebind();
    // Moves on by seconds of game time (times speed), writes the pose and raises the events.
    void Advance(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct BonePose {
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1, 1, 1};
    };
    using Pose = std::vector<BonePose>;
    struct Bone {
        Ref<Transform> transform;
        BonePose rest;
        bool position = false, rotation = false, scale = false;  // channels some clip drives
    };
    struct Playback {
        int state = -1;
        float normalizedTime = 0;
        bool fresh = true;  // events at its very start are still due
    };
    struct LayerRun {
        Playback current;
        Playback next;
        bool inTransition = false;
        bool fromSnapshot = false;  // the fade starts from a frozen pose, after an interruption
        Pose snapshot;
        float fadeElapsed = 0;
        float fadeDuration = 0;
        float weight = 1;
        std::vector<bool> mask;
    };
    struct Acc {
        Vector3 position{0, 0, 0};
        Vector4 rotation{0, 0, 0, 0};
        Vector3 scale{0, 0, 0};
        float weight = 0;
    };
    struct Value {
        float f = 0;       // as blend trees see it
        float target = 0;  // as set
        int i = 0;
        bool b = false;
    };

    bool Ready();
    void Setup();
    int Param(std::string_view name, AnimatorParameterType type, bool write) const;
    void WarnOnce(std::string_view what, std::string_view name) const;
    void Restart();
    int BoneOf(const std::string& path);
    const std::vector<int>& Binding(const AnimationClip& clip);

    // A 1D blend tree weighs at most two neighbouring children; every other child weighs 0.
    struct BlendWeights {
        std::size_t first = 0;
        float w0 = 0, w1 = 0;  // of children first and first + 1
        float operator[](std::size_t i) const { return i == first ? w0 : i == first + 1 ? w1 : 0.0f; }
    };

    float StateLength(const AnimatorState& s) const;
    bool StateLoops(const AnimatorState& s) const;
    float StateSpeed(const AnimatorState& s) const;
    BlendWeights WeighBlend(const AnimatorState& s) const;
    const AnimationClip* MainClip(const AnimatorState& s) const;

    void Step(Playback& p, const AnimatorLayer& layer, float dt);
    void CollectEvents(const AnimatorState& s, float from, float to, bool inclusive);
    bool TryTransitions(LayerRun& run, const AnimatorLayer& layer, float previousTime);
    bool Holds(const AnimatorCondition& c) const;
    void Begin(LayerRun& run, int layerIndex, int to, float duration);

    void AddClip(const AnimationClip& clip, float normalizedTime, float weight);
    void AddState(const Playback& p, const AnimatorLayer& layer, float weight);
    void LayerPose(int layerIndex, Pose& pose);
    void Apply();
    void Deliver();
    void Smooth(float dt);

    // Held, not only compared: a freed controller's address may come back as a new one's.
    AnimatorControllerRef bound_;
    std::vector<Value> values_;
    std::vector<LayerRun> layers_;
    std::vector<Bone> bones_;
    std::unordered_map<std::string, int> boneIndex_;
    std::unordered_map<const AnimationClip*, std::vector<int>> bindings_;
    std::vector<std::string> pendingEvents_;
    // Each frame's working poses, kept so that a frame allocates nothing.
    std::vector<Acc> acc_;
    Pose clipPose_, pose_, over_, frozen_;
    mutable std::vector<std::string> warned_;  // names already reported missing, once each
    bool everEnabled_ = false;
};

}  // namespace kv
