/*
 * Sets and reads the Animator's parameters by name. Each access goes through Param, which checks
 * the name and type and gives an index valid for both the controller's parameters and values_.
 * Setters call Ready first, so they work before Awake; the const getters cannot set up and return
 * zero or false until that has happened. Mistakes are logged once and otherwise ignored.
 */
#include "engine/animation/Animator.hpp"

#include "engine/scene/Runtime.hpp"

#include <algorithm>
#include <cmath>

namespace kv {

// ---- parameters ---------------------------------------------------------------------------

void Animator::WarnOnce(std::string_view what, std::string_view name) const {
    // The key includes the kind of problem, so one name can be reported for each kind.
    std::string key = std::string(what) + " " + std::string(name);
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning("Animator on {}: {} \"{}\"", gameObject().name(), what, name);
}

int Animator::Param(std::string_view name, AnimatorParameterType type, bool write) const {
    if (!controller) return -1;
    int i = controller->ParameterIndex(name);
    if (i < 0) {
        WarnOnce("no parameter", name);
        return -1;
    }
    AnimatorParameterType actual = controller->parameters[std::size_t(i)].type;
    bool boolish = [](AnimatorParameterType t) {
        return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
    }(type);
    // Bool and Trigger stand in for each other both ways. Float and Int do so only for reading:
    // GetFloat accepts an Int parameter, but SetFloat on it is refused with a warning.
    bool fits =
        actual == type ||
        (boolish && (actual == AnimatorParameterType::Bool || actual == AnimatorParameterType::Trigger)) ||
        (!write && !boolish && (actual == AnimatorParameterType::Float || actual == AnimatorParameterType::Int));
    if (!fits) {
        WarnOnce("another type for parameter", name);
        return -1;
    }
    return i;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!Ready()) return;
    int i = Param(name, AnimatorParameterType::Float, true);
    if (i < 0) return;
    Value& v = values_[std::size_t(i)];
    v.target = value;
    // With smoothing, f is left behind for Smooth to bring up over the coming frames.
    if (controller->parameters[std::size_t(i)].smoothing <= 0) v.f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (!Ready()) return;
    if (int i = Param(name, AnimatorParameterType::Int, true); i >= 0) values_[std::size_t(i)].i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (!Ready()) return;
    if (int i = Param(name, AnimatorParameterType::Bool, true); i >= 0) values_[std::size_t(i)].b = value;
}
void Animator::SetTrigger(std::string_view name) {
    if (!Ready()) return;
    // Stays set across frames until a transition that tests it is taken, or until it is reset.
    if (int i = Param(name, AnimatorParameterType::Trigger, true); i >= 0) values_[std::size_t(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (!Ready()) return;
    if (int i = Param(name, AnimatorParameterType::Trigger, true); i >= 0) values_[std::size_t(i)].b = false;
}
float Animator::GetFloat(std::string_view name) const {
    // After a controller swap, values_ still belongs to the old one until Ready runs, so its
    // indices cannot be used yet.
    if (!controller || bound_ != controller) return 0;
    int i = Param(name, AnimatorParameterType::Float, false);
    if (i < 0) return 0;
    return controller->parameters[std::size_t(i)].type == AnimatorParameterType::Int ? float(values_[std::size_t(i)].i)
                                                                                     : values_[std::size_t(i)].target;
}
int Animator::GetInteger(std::string_view name) const {
    if (!controller || bound_ != controller) return 0;
    int i = Param(name, AnimatorParameterType::Int, false);
    if (i < 0) return 0;
    // A Float is read as set, not smoothed, and converted to an int.
    return controller->parameters[std::size_t(i)].type == AnimatorParameterType::Float
               ? math::SaturateToInt(values_[std::size_t(i)].target)
               : values_[std::size_t(i)].i;
}
bool Animator::GetBool(std::string_view name) const {
    if (!controller || bound_ != controller) return false;
    int i = Param(name, AnimatorParameterType::Bool, false);
    return i >= 0 && values_[std::size_t(i)].b;
}
// Needs no set-up and logs nothing, so it suits probing for optional parameters.
bool Animator::HasParameter(std::string_view name) const { return controller && controller->ParameterIndex(name) >= 0; }

}  // namespace kv
