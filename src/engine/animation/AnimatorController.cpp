/*
 * Builds and searches the data that an Animator runs. The Add methods append parameters, layers,
 * states and transitions and return something to go on configuring, while StateIndex and
 * ParameterIndex turn names into the indices used at run time.
 */
#include "engine/animation/AnimatorController.hpp"

#include <algorithm>

namespace kv {

AnimatorState& AnimatorLayer::AddState(std::string stateName, AnimationClipRef clip) {
    // States sit in a deque, so references returned earlier survive this push.
    states.push_back(AnimatorState{});
    states.back().name = std::move(stateName);
    states.back().clip = std::move(clip);
    return states.back();
}

AnimatorState& AnimatorLayer::AddBlendTree(std::string stateName, std::string parameter,
                                           std::vector<BlendChild> children) {
    // The clip stays null, which is what makes the Animator turn to the blend children.
    AnimatorState& s = AddState(std::move(stateName));
    // WeighBlend walks neighbouring pairs and needs ascending thresholds. A stable sort keeps
    // children with equal thresholds in the order given.
    std::stable_sort(children.begin(), children.end(),
                     [](const BlendChild& a, const BlendChild& b) { return a.threshold < b.threshold; });
    s.blendParameter = std::move(parameter);
    s.blend = std::move(children);
    return s;
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(std::string to) {
    // This is a vector: a reference returned earlier may dangle after another add, so finish one
    // transition before adding the next.
    anyState.push_back(AnimatorTransition{});
    anyState.back().to = std::move(to);
    return anyState.back();
}

int AnimatorLayer::StateIndex(std::string_view stateName) const {
    // With duplicate names the first state wins and later ones cannot be reached by name.
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimatorController& AnimatorController::AddFloat(std::string p, float value, float smoothing) {
    parameters.push_back({std::move(p), AnimatorParameterType::Float, value, 0, false, smoothing});
    return *this;
}
AnimatorController& AnimatorController::AddInt(std::string p, int value) {
    parameters.push_back({std::move(p), AnimatorParameterType::Int, 0, value, false, 0});
    return *this;
}
AnimatorController& AnimatorController::AddBool(std::string p, bool value) {
    parameters.push_back({std::move(p), AnimatorParameterType::Bool, 0, 0, value, 0});
    return *this;
}
AnimatorController& AnimatorController::AddTrigger(std::string p) {
    parameters.push_back({std::move(p), AnimatorParameterType::Trigger, 0, 0, false, 0});
    return *this;
}

AnimatorLayer& AnimatorController::AddLayer(std::string layerName, float weight) {
    // Order matters: the first layer is the base, and later ones are blended over it in turn.
    layers.push_back(AnimatorLayer{});
    layers.back().name = std::move(layerName);
    layers.back().weight = weight;
    return layers.back();
}

int AnimatorController::ParameterIndex(std::string_view p) const {
    // The index also addresses the Animator's values_, which is filled in this same order.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == p) return static_cast<int>(i);
    return -1;
}

}  // namespace kv
