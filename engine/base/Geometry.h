/*
 * Small float value types for 2D layout, passed and returned by value with no shared state. Rect
 * is built from a Vec2 origin and a Size, and derives its edges on each call instead of storing
 * them. The == operators compare exactly, while equals allows a tolerance and suits computed
 * positions better.
 */
#pragma once
// Value types of points, sizes and rectangles (points, bottom-left origin, y up).
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

    Vec2 operator+(const Vec2& v) const { return {x + v.x, y + v.y}; }
    Vec2 operator-(const Vec2& v) const { return {x - v.x, y - v.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // No check for zero: dividing by it gives infinities or NaN.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& v) { x += v.x; y += v.y; return *this; }
    Vec2& operator-=(const Vec2& v) { x -= v.x; y -= v.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    bool operator==(const Vec2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vec2& v) const { return !(*this == v); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root; enough for comparing distances, provided the other side is squared as
    // well.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& v) const { return (*this - v).length(); }
    float dot(const Vec2& v) const { return x * v.x + y * v.y; }
    // The unit vector in this direction; the zero vector stays zero.
    Vec2 getNormalized() const {
        const float len = length();
        // The guard avoids 0 / 0, which would give NaN. (3, 4) has length 5 and becomes (0.6,
        // 0.8).
        return len > 0.f ? Vec2(x / len, y / len) : Vec2();
    }
    void normalize() { *this = getNormalized(); }
    // Angle from the x axis in radians.
    float getAngle() const { return std::atan2(y, x); }
    // The tolerance applies to each axis separately and includes its limit, so two points can be
    // slightly further apart than epsilon on the diagonal.
    bool equals(const Vec2& v, float epsilon = 1e-4f) const {
        return std::fabs(x - v.x) <= epsilon && std::fabs(y - v.y) <= epsilon;
    }

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};
inline Vec2 operator*(float s, const Vec2& v) { return v * s; }
inline constexpr Vec2 Vec2::ZERO{0.f, 0.f};
// Anchors are fractions of a size, not points: 0.5 is half the width or height.
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.f, 0.f};
using Point = Vec2;

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    Size operator+(const Size& s) const { return {width + s.width, height + s.height}; }
    Size operator-(const Size& s) const { return {width - s.width, height - s.height}; }
    bool operator==(const Size& s) const { return width == s.width && height == s.height; }
    bool operator!=(const Size& s) const { return !(*this == s); }
    bool equals(const Size& s, float epsilon = 1e-4f) const {
        return std::fabs(width - s.width) <= epsilon && std::fabs(height - s.height) <= epsilon;
    }
    // Explicit, so a size is not taken for a position by accident.
    explicit operator Vec2() const { return {width, height}; }

    static const Size ZERO;
};
inline constexpr Size Size::ZERO{0.f, 0.f};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    // Assumes a width of zero or more. With a negative one this edge lies left of getMinX, and
    // containsPoint is false for every point.
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges included.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // True unless a gap separates the two on some axis. Touching edges count: x ranges 0..10 and
    // 10..20 intersect if the y ranges meet too.
    bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& r) const;
    bool equals(const Rect& r, float epsilon = 1e-4f) const {
        return origin.equals(r.origin, epsilon) && size.equals(r.size, epsilon);
    }
    bool operator==(const Rect& r) const { return origin == r.origin && size == r.size; }

    static const Rect ZERO;
};
inline constexpr Rect Rect::ZERO{0.f, 0.f, 0.f, 0.f};

// The smallest rectangle around both, including any gap between them: (0, 0, 10, 10) and (20, 5,
// 10, 10) give (0, 0, 30, 15). An empty rectangle still counts by its position, so starting a
// union from ZERO pulls the result to the origin.
inline Rect Rect::unionWithRect(const Rect& r) const {
    const float minX = std::fmin(getMinX(), r.getMinX());
    const float minY = std::fmin(getMinY(), r.getMinY());
    const float maxX = std::fmax(getMaxX(), r.getMaxX());
    const float maxY = std::fmax(getMaxY(), r.getMaxY());
    // Converts the far corner back to a width and height, as Rect stores no maximum edges.
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
