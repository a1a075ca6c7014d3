/*
 * Declares an affine transform held as sixteen floats: built from translation, rotation and scale,
 * then composed, inverted or applied to points and vectors.
 */
#pragma once
#include "engine/core/Quaternion.h"

namespace engine {

// Column-major 4x4 affine matrix, used for transform hierarchies.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);

    // Columns are contiguous: row 1 of column 3 is m[13].
    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 Inverse() const;
};

} // namespace engine
