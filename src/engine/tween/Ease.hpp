#pragma once

namespace kv {

// How a tween's progress maps to its value. Every ease starts at 0 and ends at 1, except
// Shake and Punch, which swing about the start and settle back on it; Custom samples a curve.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBounce,
    OutBounce,
    InOutBounce,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    Spring,
    Shake,
    Punch,
    Custom,
};

// The eased value of progress t in [0, 1]. Custom reads as Linear here: the tween samples its curve.
float EaseValue(Ease ease, float t);

}  // namespace kv
