/*
 * Paints a draw node's polygons pixel by pixel on the CPU. drawShapes takes them in stored order,
 * so later ones blend over earlier ones. For each polygon, drawPolygon finds the pixels it may
 * touch, maps their centres back into node space and tests them there, first against the border
 * band and then against the inside. A pixel thus gets either border or fill from one polygon, not
 * both.
 */
#include "engine/render/RasterShapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Director.h"
#include "engine/draw/DrawNode.h"
#include "engine/render/RasterQuad.h"

namespace engine {

namespace {
// Casts a ray from the point towards larger x and flips the answer at each edge it crosses, so an
// odd number of crossings means inside.
bool isInside(const std::vector<Vec2>& vertices, const Vec2& point) {
    bool inside = false;
    // j trails i by one and starts at the last vertex, which closes the outline.
    for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        const Vec2& a = vertices[i];
        const Vec2& b = vertices[j];
        // Both ends take the same strict test, so a vertex at the ray's height is not counted
        // twice and a horizontal edge is skipped before the division by b.y - a.y.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

float distanceToSegment(const Vec2& point, const Vec2& a, const Vec2& b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float lengthSquared = dx * dx + dy * dy;
    // The nearest point's place along the segment, held between its ends; a segment of zero length
    // keeps 0 and measures to a.
    const float t = lengthSquared > 0.f
                        ? std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / lengthSquared, 0.f, 1.f)
                        : 0.f;
    return std::hypot(point.x - (a.x + t * dx), point.y - (a.y + t * dy));
}

float distanceToEdges(const std::vector<Vec2>& vertices, const Vec2& point) {
    float nearest = INFINITY;
    for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
        nearest = std::min(nearest, distanceToSegment(point, vertices[j], vertices[i]));
    }
    return nearest;
}

Rect boundsOf(const std::vector<Vec2>& vertices, float margin) {
    float minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
    for (const Vec2& v : vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return Rect(minX - margin, minY - margin, maxX - minX + 2.f * margin, maxY - minY + 2.f * margin);
}

Color4F withOpacity(const Color4F& colour, float opacity) {
    return Color4F(colour.r, colour.g, colour.b, colour.a * opacity);
}

void drawPolygon(RasterTarget& target, const Mat4& transform, const DrawNode::Polygon& polygon, float opacity) {
    // Half the border lies outside the outline, so the bounds grow by this much; a negative width
    // counts as no border.
    const float halfBorder = std::max(0.f, polygon.borderWidth) / 2.f;
    const PixelBox box = coveredPixels(target, boundsOf(polygon.vertices, halfBorder), transform);
    if (box.isEmpty()) return;
    const float scale = Director::getInstance()->getContentScaleFactor();
    const Mat4 toNode = transform.getInversed();
    const Color4F fill = withOpacity(polygon.fillColor, opacity);
    const Color4F border = withOpacity(polygon.borderColor, opacity);
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            // Samples the pixel's centre, in points: x = 10 at a scale of 2 gives 5.25.
            const Vec2 point = toNode.transformPoint(Vec2((x + 0.5f) / scale, (y + 0.5f) / scale));
            if (halfBorder > 0.f && distanceToEdges(polygon.vertices, point) <= halfBorder) {
                target.blendPixel(x, y, border, BlendFunc::ALPHA_NON_PREMULTIPLIED);
            } else if (isInside(polygon.vertices, point)) {
                target.blendPixel(x, y, fill, BlendFunc::ALPHA_NON_PREMULTIPLIED);
            }
        }
    }
}
}  // namespace

void drawShapes(RasterTarget& target, const Mat4& transform, const DrawNode& node) {
    const float opacity = node.getDisplayedOpacity() / 255.f;
    for (const DrawNode::Polygon& polygon : node.getPolygons()) drawPolygon(target, transform, polygon, opacity);
}

}  // namespace engine
