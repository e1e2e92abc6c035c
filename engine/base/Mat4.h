#pragma once
// A 4x4 matrix, column-major, used for the engine's 2D affine node transforms.
#include "engine/base/Geometry.h"

namespace engine {

struct Affine2D;

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 translation(float x, float y);
    static Mat4 scaling(float sx, float sy);
    // Clockwise rotation in degrees (the engine's convention).
    static Mat4 rotationClockwise(float degrees);

    Mat4 operator*(const Mat4& other) const;
    // The same bits as the product with affine.toMat4() for finite entries, at a fraction of the work:
    // a node's world transform is made this way for every node of every frame.
    Mat4 operator*(const Affine2D& affine) const;
    Vec2 transformPoint(const Vec2& p) const;
    // Inverse of the 2D affine part; the identity when the matrix is singular.
    Mat4 getInversed() const;
    bool isIdentity() const;
};

// The 2D affine part of a node transform: x' = a x + c y + tx, y' = b x + d y + ty. As a Mat4 it fills
// m[0], m[1], m[4], m[5], m[12] and m[13] of the identity.
struct Affine2D {
    float a = 1.f;
    float b = 0.f;
    float c = 0.f;
    float d = 1.f;
    float tx = 0.f;
    float ty = 0.f;

    Mat4 toMat4() const;
};

inline Mat4 Mat4::operator*(const Affine2D& t) const {
    // The full product's sums without their terms in 0 and 1, added from +0 in the same order.
    Mat4 r;
    for (int row = 0; row < 4; ++row) {
        r.m[row] = 0.f + m[row] * t.a + m[4 + row] * t.b;
        r.m[4 + row] = 0.f + m[row] * t.c + m[4 + row] * t.d;
        r.m[8 + row] = 0.f + m[8 + row];
        r.m[12 + row] = 0.f + m[row] * t.tx + m[4 + row] * t.ty + m[12 + row];
    }
    return r;
}

}  // namespace engine
