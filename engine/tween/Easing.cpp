/*
 * Computes easing curves: given a fraction of time, Evaluate returns the fraction of the way
 * travelled, and Name gives the curve's label. The power, bounce and elastic families share small
 * helpers. An "in" curve is its "out" curve turned around, 1 - out(1 - t), and an "in-out" curve
 * squeezes the two into half the time and half the distance each, meeting at 0.5. The functions
 * keep no state, so the same input gives the same result.
 */
#include "engine/tween/Easing.h"
#include "engine/core/Mathf.h"
#include <cmath>

namespace engine::Easing {

namespace {

// Strength of the pull-back in the back curves; 1.70158 makes them overshoot by about a tenth of
// the distance.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of equal steepness, each shifted to its own low point and raised by a constant.
// They join at height 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and the second
// starts from 0.25 + 0.75 = 1 before it dips to 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A sine wave around 1 whose swing shrinks as 2^(-10t). Shifting it by a quarter period makes the
// sine -1 at t = 0, so the curve starts from 1 - 1 = 0. The ends are returned directly because the
// in and in-out forms call this with arguments that may round to 0 or 1.
float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    const float s = kElasticPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * Mathf::PI) / kElasticPeriod) + 1.0f;
}

float Power(float t, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

float InPow(float t, int n) {
    return Power(t, n);
}
// The power curve mirrored in time and distance: for n = 2 and t = 0.5 it gives 1 - 0.25 = 0.75,
// where InPow gives 0.25.
float OutPow(float t, int n) {
    return 1.0f - Power(1.0f - t, n);
}
float InOutPow(float t, int n) {
    return t < 0.5f ? Power(2.0f * t, n) * 0.5f : 1.0f - Power(2.0f - 2.0f * t, n) * 0.5f;
}

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact for every curve, so a finished tween lands on its end value.
    if (t <= 0.0f) return 0.0f;
    // Past this line t lies strictly between 0 and 1, which keeps the square roots of the circular
    // curves from going negative.
    if (t >= 1.0f) return 1.0f;
    constexpr float c1 = kBackOvershoot;
    // The in-out form halves the distance of each part, so its constant is enlarged to keep a
    // visible overshoot of about a tenth.
    constexpr float c2 = kBackOvershoot * 1.525f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Mathf::PI * 0.5f);
    case Ease::OutSine:
        return std::sin(t * Mathf::PI * 0.5f);
    case Ease::InOutSine:
        return -(std::cos(Mathf::PI * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
        return InPow(t, 2);
    case Ease::OutQuad:
        return OutPow(t, 2);
    case Ease::InOutQuad:
        return InOutPow(t, 2);
    case Ease::InCubic:
        return InPow(t, 3);
    case Ease::OutCubic:
        return OutPow(t, 3);
    case Ease::InOutCubic:
        return InOutPow(t, 3);
    case Ease::InQuart:
        return InPow(t, 4);
    case Ease::OutQuart:
        return OutPow(t, 4);
    case Ease::InOutQuart:
        return InOutPow(t, 4);
    case Ease::InQuint:
        return InPow(t, 5);
    case Ease::OutQuint:
        return OutPow(t, 5);
    case Ease::InOutQuint:
        return InOutPow(t, 5);
    case Ease::InExpo:
        // Close to t = 0 this is about 2^-10, or 0.001, and not 0; the early return above supplies
        // the exact start.
        return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                        : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) * 0.5f;
    case Ease::InElastic:
        return 1.0f - OutElastic(1.0f - t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        // At t = 0.5 the second branch is used and gives (0 + 1) * 0.5 = 0.5, the value the first
        // branch approaches.
        return t < 0.5f ? (1.0f - OutElastic(1.0f - 2.0f * t)) * 0.5f
                        : (OutElastic(2.0f * t - 1.0f) + 1.0f) * 0.5f;
    case Ease::InBack:
        // Goes below 0 before it rises: at t = 0.5 it gives 0.338 - 0.425, about -0.088. A setter
        // fed from this has to cope with values outside the start and end.
        return (c1 + 1.0f) * t * t * t - c1 * t * t;
    case Ease::OutBack: {
        const float u = t - 1.0f;
        // The mirror of InBack around the end: at t = 0.5 it gives about 1.088, past the target,
        // and then settles back to 1.
        return 1.0f + (c1 + 1.0f) * u * u * u + c1 * u * u;
    }
    case Ease::InOutBack:
        return t < 0.5f
                   ? (4.0f * t * t * ((c2 + 1.0f) * 2.0f * t - c2)) * 0.5f
                   : ((2.0f * t - 2.0f) * (2.0f * t - 2.0f) * ((c2 + 1.0f) * (t * 2.0f - 2.0f) + c2) + 2.0f) *
                         0.5f;
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a value outside the listed curves, which then runs as linear.
    return t;
}

// Returns string literals, so the caller may keep the pointer and must not free it. A new curve
// needs a case here as well as in Evaluate, or it reads "Unknown".
const char* Name(Ease ease) {
    switch (ease) {
    case Ease::Linear:
        return "Linear";
    case Ease::InSine:
        return "InSine";
    case Ease::OutSine:
        return "OutSine";
    case Ease::InOutSine:
        return "InOutSine";
    case Ease::InQuad:
        return "InQuad";
    case Ease::OutQuad:
        return "OutQuad";
    case Ease::InOutQuad:
        return "InOutQuad";
    case Ease::InCubic:
        return "InCubic";
    case Ease::OutCubic:
        return "OutCubic";
    case Ease::InOutCubic:
        return "InOutCubic";
    case Ease::InQuart:
        return "InQuart";
    case Ease::OutQuart:
        return "OutQuart";
    case Ease::InOutQuart:
        return "InOutQuart";
    case Ease::InQuint:
        return "InQuint";
    case Ease::OutQuint:
        return "OutQuint";
    case Ease::InOutQuint:
        return "InOutQuint";
    case Ease::InExpo:
        return "InExpo";
    case Ease::OutExpo:
        return "OutExpo";
    case Ease::InOutExpo:
        return "InOutExpo";
    case Ease::InCirc:
        return "InCirc";
    case Ease::OutCirc:
        return "OutCirc";
    case Ease::InOutCirc:
        return "InOutCirc";
    case Ease::InElastic:
        return "InElastic";
    case Ease::OutElastic:
        return "OutElastic";
    case Ease::InOutElastic:
        return "InOutElastic";
    case Ease::InBack:
        return "InBack";
    case Ease::OutBack:
        return "OutBack";
    case Ease::InOutBack:
        return "InOutBack";
    case Ease::InBounce:
        return "InBounce";
    case Ease::OutBounce:
        return "OutBounce";
    case Ease::InOutBounce:
        return "InOutBounce";
    }
    return "Unknown";
}

} // namespace engine::Easing
