/*
 * Draws a textured or plain rectangle by inverse mapping: drawQuad takes the box of pixels the
 * transformed rectangle covers, carries each pixel's centre back into node space and turns the
 * position there into a place in the texture region. sample reads the nearest texel, tinted
 * multiplies it by the tint, and the target blends the result. Texels holds a bare pointer to the
 * pixels, so their owner must outlive it.
 */
#include "engine/render/RasterQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
bool isSupportedFactor(GLenum factor) {
    switch (factor) {
        case GL_ZERO: case GL_ONE: case GL_SRC_COLOR: case GL_ONE_MINUS_SRC_COLOR: case GL_SRC_ALPHA:
        case GL_ONE_MINUS_SRC_ALPHA: case GL_DST_ALPHA: case GL_ONE_MINUS_DST_ALPHA: case GL_DST_COLOR:
        case GL_ONE_MINUS_DST_COLOR:
            return true;
        default:
            return false;
    }
}

// The texel index along one axis: inside the region's span and the pixels.
int texelIndex(float position, float regionStart, float regionExtent, int extent) {
    // Keeps the read inside the region, so neighbouring atlas pictures do not bleed in. A start of
    // 10 and an extent of 4 allow texels 10 to 13, so position 14 reads 13. The max covers an
    // empty span, as clamp needs its lower bound not above its upper.
    const int first = static_cast<int>(std::floor(regionStart));
    const int last = static_cast<int>(std::ceil(regionStart + regionExtent)) - 1;
    const int index = std::clamp(static_cast<int>(std::floor(position)), first, std::max(first, last));
    return std::clamp(index, 0, extent - 1);
}

Color4B sample(const Quad& quad, float u, float v) {
    // White makes the tint alone the colour of a quad without a texture.
    if (quad.texels.isEmpty()) return Color4B::WHITE;
    const Rect& region = quad.regionInPixels;
    // A rotated region lies on its side in the texture while its size is given upright: u runs
    // along y, and v runs from right to left. For 30 x 20 at (100, 50), u 0.5 and v 0.25 give x =
    // 100 + 0.75 * 20 = 115 and y = 50 + 0.5 * 30 = 65.
    const float x = quad.rotated ? region.origin.x + (1.f - v) * region.size.height
                                 : region.origin.x + u * region.size.width;
    const float y = quad.rotated ? region.origin.y + u * region.size.width
                                 : region.origin.y + v * region.size.height;
    const float extentX = quad.rotated ? region.size.height : region.size.width;
    const float extentY = quad.rotated ? region.size.width : region.size.height;
    const Texels& texels = quad.texels;
    const int column = texelIndex(x, region.origin.x, extentX, texels.width);
    const int row = texelIndex(y, region.origin.y, extentY, texels.height);
    const unsigned char* p = &texels.rgba[(static_cast<std::size_t>(row) * texels.width + column) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

// Blends in which a transparent source leaves the destination as it is.
bool skipsTransparent(const BlendFunc& blend) {
    // With a source factor of GL_ONE, colour is added even at zero alpha, so such blends do not
    // qualify.
    return blend.src == GL_SRC_ALPHA && (blend.dst == GL_ONE_MINUS_SRC_ALPHA || blend.dst == GL_ONE);
}

Color4F tinted(const Color4B& texel, const Color4B& tint) {
    // 65025 is 255 * 255, which brings the product to 0..1: texel 255 with tint 51 gives 0.2.
    return Color4F(texel.r * tint.r / 65025.f, texel.g * tint.g / 65025.f, texel.b * tint.b / 65025.f,
                   texel.a * tint.a / 65025.f);
}
}  // namespace

Texels Texels::of(const Texture2D& texture) {
    return Texels{texture.getPixelData().data(), texture.getPixelsWide(), texture.getPixelsHigh()};
}

Texels Texels::of(const std::vector<unsigned char>& rgba, int width, int height) {
    return Texels{rgba.data(), width, height};
}

Color4B displayedTint(const Node& node) { return Color4B(node.getDisplayedColor(), node.getDisplayedOpacity()); }

float pixelsPerPoint(const Mat4& transform) {
    // The determinant is the area a unit square grows to, so its root evens out unequal scales: 2
    // by 8 gives 4.
    const float area = std::fabs(transform.m[0] * transform.m[5] - transform.m[4] * transform.m[1]);
    return Director::getInstance()->getContentScaleFactor() * std::sqrt(area);
}

PixelBox coveredPixels(const RasterTarget& target, const Rect& nodeRect, const Mat4& transform) {
    const Vec2 corners[4] = {
        transform.transformPoint(Vec2(nodeRect.getMinX(), nodeRect.getMinY())),
        transform.transformPoint(Vec2(nodeRect.getMaxX(), nodeRect.getMinY())),
        transform.transformPoint(Vec2(nodeRect.getMinX(), nodeRect.getMaxY())),
        transform.transformPoint(Vec2(nodeRect.getMaxX(), nodeRect.getMaxY())),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    const float scale = Director::getInstance()->getContentScaleFactor();
    return PixelBox::covering(Rect(minX * scale, minY * scale, (maxX - minX) * scale, (maxY - minY) * scale))
        .intersection(target.getDrawableBox());
}

void drawQuad(RasterTarget& target, const Mat4& transform, const Quad& quad) {
    const Rect& rect = quad.nodeRect;
    if (rect.size.width <= 0.f || rect.size.height <= 0.f) return;
    if (!isSupportedFactor(quad.blend.src) || !isSupportedFactor(quad.blend.dst)) {
        log("Raster: blend factors (0x%x, 0x%x) are not drawn", quad.blend.src, quad.blend.dst);
        return;
    }
    const PixelBox box = coveredPixels(target, rect, transform);
    if (box.isEmpty()) return;  // also a transform that flattens the quad
    const float scale = Director::getInstance()->getContentScaleFactor();
    const Mat4 toNode = transform.getInversed();
    const bool skipTransparent = skipsTransparent(quad.blend);
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            // The half tests the pixel's centre: at a scale of 2, pixel 3 is looked up at point
            // 1.75.
            const Vec2 point = toNode.transformPoint(Vec2((x + 0.5f) / scale, (y + 0.5f) / scale));
            const float s = (point.x - rect.getMinX()) / rect.size.width;
            // Node y goes up and image rows go down, so t is measured from the top edge.
            const float t = (rect.getMaxY() - point.y) / rect.size.height;
            // The half-open ranges give a centre on the edge shared by two adjoining quads to just
            // one of them, so it is not blended twice.
            if (s < 0.f || s >= 1.f || t < 0.f || t >= 1.f) continue;
            float u = quad.part.u0 + s * (quad.part.u1 - quad.part.u0);
            float v = quad.part.v0 + t * (quad.part.v1 - quad.part.v0);
            // Flips mirror across the whole region, not within the chosen part.
            if (quad.flippedX) u = 1.f - u;
            if (quad.flippedY) v = 1.f - v;
            const Color4F source = tinted(sample(quad, u, v), quad.tint);
            if (skipTransparent && source.a <= 0.f) continue;
            target.blendPixel(x, y, source, quad.blend);
        }
    }
}

}  // namespace engine
