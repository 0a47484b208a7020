#pragma once
#include "engine/animation/AnimationClip.hpp"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    // Seconds over which a float glides to a newly set value as blend trees see it, so a step
    // from walking to running blends instead of snapping. Conditions and getters see the set value.
    float smoothing = 0;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;
};

// A move to another state once every condition holds (and, with an exit time, once the state
// has played that far), cross-fading over a duration in seconds. Triggers it tests are used up.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state
    float duration = 0.25f;
    bool canTransitionToSelf = false;  // from any state only

    AnimatorTransition& If(std::string p) { return Add(std::move(p), AnimatorCondition::Mode::If, 0); }
    AnimatorTransition& IfNot(std::string p) { return Add(std::move(p), AnimatorCondition::Mode::IfNot, 0); }
    AnimatorTransition& Greater(std::string p, float v) {
        return Add(std::move(p), AnimatorCondition::Mode::Greater, v);
    }
    AnimatorTransition& Less(std::string p, float v) { return Add(std::move(p), AnimatorCondition::Mode::Less, v); }
    AnimatorTransition& Equals(std::string p, int v) {
        return Add(std::move(p), AnimatorCondition::Mode::Equals, float(v));
    }
    AnimatorTransition& NotEqual(std::string p, int v) {
        return Add(std::move(p), AnimatorCondition::Mode::NotEqual, float(v));
    }
    AnimatorTransition& ExitTime(float normalized) {
        hasExitTime = true;
        exitTime = normalized;
        return *this;
    }
    AnimatorTransition& Duration(float seconds) {
        duration = seconds;
        return *this;
    }

private:
    AnimatorTransition& Add(std::string p, AnimatorCondition::Mode m, float v) {
        conditions.push_back({std::move(p), m, v});
        return *this;
    }
};

// One child of a 1D blend tree: its clip is at full weight when the parameter is at threshold.
struct BlendChild {
    float threshold = 0;
    AnimationClipRef clip;
    float speed = 1;
};

// A state plays a clip, or blends clips along a float parameter; all children share one
// normalised time, so feet stay in step across the blend.
struct AnimatorState {
    std::string name;
    AnimationClipRef clip;
    std::string blendParameter;
    std::vector<BlendChild> blend;
    float speed = 1;
    std::string speedParameter;  // a float that multiplies the speed, when set
    std::vector<AnimatorTransition> transitions;

    AnimatorTransition& AddTransition(std::string to) {
        transitions.push_back(AnimatorTransition{});
        transitions.back().to = std::move(to);
        return transitions.back();
    }
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    // Bone paths this layer drives; empty drives them all. Layers above the first override.
    std::vector<std::string> mask;
    std::deque<AnimatorState> states;  // a deque, so references stay valid while building
    std::string defaultState;          // the first state when empty
    std::vector<AnimatorTransition> anyState;

    AnimatorState& AddState(std::string stateName, AnimationClipRef clip = nullptr);
    AnimatorState& AddBlendTree(std::string stateName, std::string parameter, std::vector<BlendChild> children);
    AnimatorTransition& AddAnyStateTransition(std::string to);
    int StateIndex(std::string_view stateName) const;
};

// The state machine asset an Animator runs: parameters and layers of states.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = {}) : name(std::move(name)) {}
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::deque<AnimatorLayer> layers;

    AnimatorController& AddFloat(std::string p, float value = 0, float smoothing = 0);
    AnimatorController& AddInt(std::string p, int value = 0);
    AnimatorController& AddBool(std::string p, bool value = false);
    AnimatorController& AddTrigger(std::string p);
    AnimatorLayer& AddLayer(std::string layerName, float weight = 1);
    int ParameterIndex(std::string_view p) const;
};
using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace kv
