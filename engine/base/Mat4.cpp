/*
 * Builds, multiplies and inverts column-major matrices, where the element at a row and column is
 * m[col * 4 + row]. The factories begin with the identity and overwrite only the entries they
 * need, which leaves z and w untouched.
 */
#include "engine/base/Mat4.h"

#include <cmath>

namespace engine {

Mat4 Mat4::translation(float x, float y) {
    Mat4 r;
    r.m[12] = x;
    r.m[13] = y;
    return r;
}

Mat4 Mat4::scaling(float sx, float sy) {
    Mat4 r;
    r.m[0] = sx;
    r.m[5] = sy;
    return r;
}

Mat4 Mat4::rotationClockwise(float degrees) {
    // The negated angle turns the usual counter-clockwise formula clockwise: 90 degrees gives c =
    // 0 and s = -1 (within rounding), so the point (1, 0) goes to (0, -1).
    const double radians = -degrees * M_PI / 180.0;
    const float c = static_cast<float>(std::cos(radians));
    const float s = static_cast<float>(std::sin(radians));
    Mat4 r;
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

// The right-hand matrix acts first: translation(10, 0) * scaling(2, 2) takes (1, 1) to (2, 2) and
// then to (12, 2).
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.f;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    }
    return r;
}

Mat4 Affine2D::toMat4() const {
    Mat4 r;
    r.m[0] = a;
    r.m[1] = b;
    r.m[4] = c;
    r.m[5] = d;
    r.m[12] = tx;
    r.m[13] = ty;
    return r;
}

Vec2 Mat4::transformPoint(const Vec2& p) const {
    return {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]};
}

Mat4 Mat4::getInversed() const {
    const float a = m[0], b = m[1], c = m[4], d = m[5], tx = m[12], ty = m[13];
    const float det = a * d - b * c;
    // Dividing by a determinant this small would give huge or infinite entries. Scaling by 1e-7 on
    // both axes gives about 1e-14, so it counts as singular.
    if (std::fabs(det) < 1e-12f) return {};
    Mat4 r;
    r.m[0] = d / det;
    r.m[1] = -b / det;
    r.m[4] = -c / det;
    r.m[5] = a / det;
    // The translation is undone through the inverted 2x2 part: for a pure translation of (3, 4)
    // these two lines give -3 and -4.
    r.m[12] = (c * ty - d * tx) / det;
    r.m[13] = (b * tx - a * ty) / det;
    return r;
}

// The comparison is exact, so a matrix that is off by one rounding step is not the identity.
bool Mat4::isIdentity() const {
    static const Mat4 id;
    for (int i = 0; i < 16; ++i) {
        if (m[i] != id.m[i]) return false;
    }
    return true;
}

}  // namespace engine
