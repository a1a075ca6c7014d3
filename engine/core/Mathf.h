/*
 * Stateless scalar functions for clamping, blending, wrapping, angles in degrees and volume. The
 * angle helpers build on Repeat, and the clamped blends on Clamp01.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Scalar helpers with the game's conventions (degrees, clamped lerps, decibels).
namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal float, not the rounding step at 1: adding it to 1 changes nothing.
inline constexpr float Epsilon = 1.17549435e-38f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    // Also works for a falling range: from 10 to 0, the value 2.5 gives 0.75. An empty range gives
    // 0 and avoids dividing by zero.
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target when it is within reach prevents overshooting and jitter around it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger value: about 0.001 at 1000. Near zero the Epsilon term
    // takes over, so two zeros still compare equal.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
inline float Repeat(float t, float length) {
    // Floor, unlike truncation, wraps negatives upwards: -30 over 360 gives 330. The clamp catches
    // rounding at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 2, t = 3 gives 2 - |3 - 2| = 1, on the way back down.
    return length - std::fabs(t - length);
}
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Takes the shorter way round: 10 to 350 gives 340, then -20. Exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
inline float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: 350 to 10 at t = 1 gives 370.
    return a + DeltaAngle(a, b) * Clamp01(t);
}
inline float Sign(float v) {
    // Zero counts as positive.
    return v >= 0.0f ? 1.0f : -1.0f;
}
inline int RoundToInt(float v) {
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<int>(std::nearbyint(v));
}
inline int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Linear volume 0..1 to decibels: 20 log10(v); 0 gives minus infinity, which plays as silence.
inline float LinearToDecibels(float linear) {
    // Written as a negated test so that NaN is caught along with zero and negatives.
    if (!(linear > 0.0f)) return -Infinity;
    return 20.0f * std::log10(linear);
}
inline float DecibelsToLinear(float db) {
    if (std::isinf(db) && db < 0.0f) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

} // namespace Mathf
} // namespace engine
