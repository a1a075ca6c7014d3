#pragma once

namespace engine {

// Easing curves: linear and the Penner set. A tween that sets none takes the manager's default,
// OutQuad, as the common value-animation libraries do.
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
};

// How a looping tween starts its next round: from the start again, back the way it came, or onwards
// from where the last round ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Euler rotations: the shortest way on each axis, or exactly the angles given (more than 360 degrees
// of travel allowed).
enum class RotateMode { Fast, FastBeyond360 };

} // namespace engine
