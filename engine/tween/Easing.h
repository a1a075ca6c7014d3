#pragma once
#include "engine/tween/TweenTypes.h"

namespace engine {

// The easing functions: fraction of time in, fraction of the way out. Every curve maps 0 to 0 and
// 1 to 1; elastic and back overshoot in between.
namespace Easing {
float Evaluate(Ease ease, float t);
const char* Name(Ease ease);
inline constexpr Ease All[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};
} // namespace Easing

} // namespace engine
