#pragma once

namespace eh {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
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
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Parameters shared by the eases that take them: overshoot for Back, amplitude and period for
// Elastic, number of flashes and power (-1..1) for the Flash family.
struct EaseShape {
    static constexpr float kDefaultOvershoot = 1.70158f;
    float overshootOrAmplitude = kDefaultOvershoot;
    float period = 0.0f;
};

bool IsFlashEase(Ease ease);

// The eased fraction of t in [0, 1]. Every ease but Flash maps 0 to 0 and 1 to 1 exactly; a Flash
// with an even number of flashes ends where it started.
float EvaluateEase(Ease ease, float t, const EaseShape& shape = {});

}  // namespace eh
