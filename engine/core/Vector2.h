/*
 * A two-float value type for points, directions and input readings. Its arithmetic works on
 * copies, and the compound assignments are built on the plain operators.
 */
#pragma once
#include "engine/core/Mathf.h"
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        float m = Magnitude();
        // A length of 1e-5 or less gives the zero vector instead of a division by almost nothing,
        // so callers must expect a result without direction.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Compares components exactly, with no tolerance; InputAction relies on this to notice any
    // change of value.
    constexpr bool operator==(const Vector2&) const = default;

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // The clamp rules out extrapolation: t = 1.5 answers b.
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.Magnitude();
        // Returning the target itself avoids overshoot and lets repeated calls arrive exactly. The
        // zero test keeps a negative maxDelta from causing a division by zero below.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Signed angle in degrees from `from` to `to`, counter-clockwise positive.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // Cross and dot product carry the same factor of both lengths, so neither vector needs
        // normalising: (1, 0) to (0, 1) is atan2(1, 0), 90 degrees.
        return std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * Mathf::Rad2Deg;
    }
    static float Angle(Vector2 from, Vector2 to) { return std::fabs(SignedAngle(from, to)); }
};

inline constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

} // namespace engine
