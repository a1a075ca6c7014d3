/*
 * Defines a rotation as a value of four floats, with identity as the default. Rotations are built
 * from angles or an axis, chained with operator*, blended, and applied to vectors. Products are
 * not renormalised, so long chains of them need Normalize to stay at unit length.
 */
#pragma once
#include "engine/core/Vector3.h"

namespace engine {

// Rotation. Euler angles are in degrees, applied about z, then x, then y; read back in 0..360.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Inverse(Quaternion q);
    static Quaternion Normalize(Quaternion q);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t); // normalised lerp, clamped
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    Vector3 EulerAngles() const;

    Quaternion operator*(Quaternion o) const;
    Vector3 operator*(Vector3 v) const;
    // Approximate, for unit values: identical ones have a dot product of 1, and rotations under
    // about 0.16 degrees apart compare equal when their signs agree.
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 0.999999f; }
};

} // namespace engine
