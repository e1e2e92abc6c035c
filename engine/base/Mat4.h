#pragma once
// A 4x4 matrix, column-major, used for the engine's 2D affine node transforms.
#include "engine/base/Geometry.h"

namespace engine {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translation(float x, float y);
    static Mat4 scaling(float sx, float sy);
    // Clockwise rotation in degrees (the engine's convention).
    static Mat4 rotationClockwise(float degrees);

    Mat4 operator*(const Mat4& other) const;
    Vec2 transformPoint(const Vec2& p) const;
    // Inverse of the 2D affine part; the identity when the matrix is singular.
    Mat4 getInversed() const;
    bool isIdentity() const;
};

}  // namespace engine
