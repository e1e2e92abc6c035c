#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/LayerColor.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/tilemap/TMXLayer.h"

namespace engine {

namespace {
std::vector<RasterTarget*>& activeTargets() {
    static std::vector<RasterTarget*> targets;
    return targets;
}

void setRendererSink(bool toRaster) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer) return;
    if (!toRaster) {
        renderer->setSink(nullptr);
        return;
    }
    renderer->setSink([](const RenderCommand& command) {
        if (RasterTarget* target = Raster::getActiveTarget()) Raster::draw(*target, command);
    });
}

// A part of a texture region, in display space: u left to right, v top to bottom, both from 0 to 1.
struct RegionPart {
    float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
};

// One quad: a rectangle of the node filled with a part of a texture region (or white without a texture),
// tinted and blended.
struct Quad {
    Rect nodeRect;
    const Texture2D* texture = nullptr;
    Rect regionInPixels;  // as displayed; a rotated region lies turned 90 degrees clockwise in the texture
    bool rotated = false;
    RegionPart part;
    bool flippedX = false;
    bool flippedY = false;
    Color4B tint;
    BlendFunc blend;
};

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

// The texel index along one axis: inside the region's span and the texture.
int texelIndex(float position, float regionStart, float regionExtent, int textureExtent) {
    const int first = static_cast<int>(std::floor(regionStart));
    const int last = static_cast<int>(std::ceil(regionStart + regionExtent)) - 1;
    const int index = std::clamp(static_cast<int>(std::floor(position)), first, std::max(first, last));
    return std::clamp(index, 0, textureExtent - 1);
}

Color4B sample(const Quad& quad, float u, float v) {
    if (!quad.texture) return Color4B::WHITE;
    const Rect& region = quad.regionInPixels;
    const float x = quad.rotated ? region.origin.x + (1.f - v) * region.size.height
                                 : region.origin.x + u * region.size.width;
    const float y = quad.rotated ? region.origin.y + u * region.size.width
                                 : region.origin.y + v * region.size.height;
    const float extentX = quad.rotated ? region.size.height : region.size.width;
    const float extentY = quad.rotated ? region.size.width : region.size.height;
    const int width = quad.texture->getPixelsWide();
    const int column = texelIndex(x, region.origin.x, extentX, width);
    const int row = texelIndex(y, region.origin.y, extentY, quad.texture->getPixelsHigh());
    const unsigned char* p = &quad.texture->getPixelData()[(static_cast<std::size_t>(row) * width + column) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

Color4F tinted(const Color4B& texel, const Color4B& tint) {
    return Color4F(texel.r * tint.r / 65025.f, texel.g * tint.g / 65025.f, texel.b * tint.b / 65025.f,
                   texel.a * tint.a / 65025.f);
}

// The pixels the node rectangle may cover under the transform.
PixelBox coveredBox(const Rect& nodeRect, const Mat4& transform, float scale) {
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
    return PixelBox::covering(Rect(minX * scale, minY * scale, (maxX - minX) * scale, (maxY - minY) * scale));
}

void drawQuad(RasterTarget& target, const Mat4& transform, const Quad& quad) {
    const Rect& rect = quad.nodeRect;
    if (rect.size.width <= 0.f || rect.size.height <= 0.f) return;
    if (!isSupportedFactor(quad.blend.src) || !isSupportedFactor(quad.blend.dst)) {
        log("Raster: blend factors (0x%x, 0x%x) are not drawn", quad.blend.src, quad.blend.dst);
        return;
    }
    const float scale = Director::getInstance()->getContentScaleFactor();
    const PixelBox box = coveredBox(rect, transform, scale).intersection(target.getDrawableBox());
    if (box.isEmpty()) return;  // also a transform that flattens the quad
    const Mat4 toNode = transform.getInversed();
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const Vec2 point = toNode.transformPoint(Vec2((x + 0.5f) / scale, (y + 0.5f) / scale));
            const float s = (point.x - rect.getMinX()) / rect.size.width;
            const float t = (rect.getMaxY() - point.y) / rect.size.height;
            if (s < 0.f || s >= 1.f || t < 0.f || t >= 1.f) continue;
            float u = quad.part.u0 + s * (quad.part.u1 - quad.part.u0);
            float v = quad.part.v0 + t * (quad.part.v1 - quad.part.v0);
            if (quad.flippedX) u = 1.f - u;
            if (quad.flippedY) v = 1.f - v;
            target.blendPixel(x, y, tinted(sample(quad, u, v), quad.tint), quad.blend);
        }
    }
}

Color4B displayedTint(const Node& node) { return Color4B(node.getDisplayedColor(), node.getDisplayedOpacity()); }

void drawSprite(RasterTarget& target, const Mat4& transform, const Sprite& sprite) {
    if (!sprite.getTexture()) return;
    Quad quad;
    quad.nodeRect = Rect(sprite.getOffsetPosition(), sprite.getTextureRect().size);
    quad.texture = sprite.getTexture();
    quad.regionInPixels = sprite.getTextureRectInPixels();
    quad.rotated = sprite.isTextureRectRotated();
    quad.flippedX = sprite.isFlippedX();
    quad.flippedY = sprite.isFlippedY();
    quad.tint = displayedTint(sprite);
    quad.blend = sprite.getBlendFunc();
    drawQuad(target, transform, quad);
}

void drawColorLayer(RasterTarget& target, const Mat4& transform, const LayerColor& layer) {
    Quad quad;
    quad.nodeRect = Rect(Vec2::ZERO, layer.getContentSize());
    quad.tint = displayedTint(layer);
    quad.blend = layer.getBlendFunc();
    drawQuad(target, transform, quad);
}

// The atlas picture stretched over the skeleton's bounds: the figure stands where its pose would.
void drawSkeleton(RasterTarget& target, const Mat4& transform, const SkeletonAnimation& skeleton) {
    const Texture2D* picture = skeleton.getAtlasPicture();
    if (!picture) return;
    Quad quad;
    quad.nodeRect = skeleton.getBounds();
    quad.texture = picture;
    quad.regionInPixels = Rect(0.f, 0.f, static_cast<float>(picture->getPixelsWide()),
                               static_cast<float>(picture->getPixelsHigh()));
    quad.tint = displayedTint(skeleton);
    quad.blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    drawQuad(target, transform, quad);
}

// Where a tile's sprite stood when its quad was appended: place, turn and anchor, as a node transform.
Mat4 tileToLayerTransform(const TMXLayer::TileQuad& tile) {
    const Vec2 anchor(tile.anchorPoint.x * tile.rect.size.width, tile.anchorPoint.y * tile.rect.size.height);
    return Mat4::translation(tile.position.x, tile.position.y) * Mat4::rotationClockwise(tile.rotation) *
           Mat4::translation(-anchor.x, -anchor.y);
}

// Each quad as its tile sprite would draw, under the layer's transform; the quad's own opacity (the
// layer's from the map file) combines with the node's displayed colour and opacity.
void drawTileLayer(RasterTarget& target, const Mat4& transform, const TMXLayer& layer) {
    if (!layer.getTexture()) return;
    const float scale = Director::getInstance()->getContentScaleFactor();
    const Color3B& color = layer.getDisplayedColor();
    const int opacity = layer.getDisplayedOpacity();
    Quad quad;
    quad.texture = layer.getTexture();
    quad.blend = layer.getBlendFunc();
    for (const TMXLayer::TileQuad& tile : layer.getQuads()) {
        quad.nodeRect = Rect(Vec2::ZERO, tile.rect.size);
        quad.regionInPixels = Rect(tile.rect.origin * scale, tile.rect.size * scale);
        quad.flippedX = tile.flippedX;
        quad.flippedY = tile.flippedY;
        quad.tint = Color4B(color, static_cast<uint8_t>(opacity * tile.opacity / 255));
        drawQuad(target, transform * tileToLayerTransform(tile), quad);
    }
}

// Three spans of one axis: the fixed start, the stretched middle and the fixed end. When the length is
// shorter than the two fixed spans, they shrink in proportion and the middle vanishes.
struct Spans {
    float edges[4];
};

Spans splitLength(float length, float start, float end) {
    const float fixed = start + end;
    const float shrink = fixed > length && fixed > 0.f ? length / fixed : 1.f;
    return Spans{{0.f, start * shrink, length - end * shrink, length}};
}

void drawNinePatch(RasterTarget& target, const Mat4& transform, const Scale9Sprite& patch) {
    const SpriteFrame* frame = patch.getSpriteFrame();
    if (!frame || !frame->getTexture()) return;
    const Size source = frame->getRect().size;
    const Size size = patch.getContentSize();
    if (source.width <= 0.f || source.height <= 0.f) return;
    // Columns left to right; rows top to bottom in the image, bottom to top in the node.
    const Spans sourceColumns = splitLength(source.width, patch.getInsetLeft(), patch.getInsetRight());
    const Spans sourceRows = splitLength(source.height, patch.getInsetTop(), patch.getInsetBottom());
    const Spans nodeColumns = splitLength(size.width, patch.getInsetLeft(), patch.getInsetRight());
    const Spans nodeRows = splitLength(size.height, patch.getInsetTop(), patch.getInsetBottom());
    Quad quad;
    quad.texture = frame->getTexture();
    quad.regionInPixels = frame->getRectInPixels();
    quad.rotated = frame->isRotated();
    quad.tint = displayedTint(patch);
    quad.blend = patch.getBlendFunc();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float nodeTop = size.height - nodeRows.edges[row];
            const float nodeBottom = size.height - nodeRows.edges[row + 1];
            quad.nodeRect = Rect(nodeColumns.edges[column], nodeBottom,
                                 nodeColumns.edges[column + 1] - nodeColumns.edges[column], nodeTop - nodeBottom);
            quad.part = RegionPart{sourceColumns.edges[column] / source.width, sourceRows.edges[row] / source.height,
                                   sourceColumns.edges[column + 1] / source.width,
                                   sourceRows.edges[row + 1] / source.height};
            drawQuad(target, transform, quad);
        }
    }
}
}  // namespace

void Raster::beginTarget(RasterTarget* target) {
    if (!target) return;
    activeTargets().push_back(target);
    setRendererSink(true);
}

void Raster::endTarget(RasterTarget* target) {
    std::vector<RasterTarget*>& targets = activeTargets();
    const auto found = std::find(targets.rbegin(), targets.rend(), target);
    if (found == targets.rend()) return;
    targets.erase(std::next(found).base());
    if (targets.empty()) setRendererSink(false);
}

RasterTarget* Raster::getActiveTarget() {
    const std::vector<RasterTarget*>& targets = activeTargets();
    return targets.empty() ? nullptr : targets.back();
}

void Raster::reset() {
    activeTargets().clear();
    setRendererSink(false);
}

void Raster::draw(RasterTarget& target, const RenderCommand& command) {
    if (command.onRender) {
        command.onRender(command);
        return;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(command.node)) {
        drawSprite(target, command.transform, *sprite);
    } else if (const auto* patch = dynamic_cast<const Scale9Sprite*>(command.node)) {
        drawNinePatch(target, command.transform, *patch);
    } else if (const auto* layer = dynamic_cast<const LayerColor*>(command.node)) {
        drawColorLayer(target, command.transform, *layer);
    } else if (const auto* tiles = dynamic_cast<const TMXLayer*>(command.node)) {
        drawTileLayer(target, command.transform, *tiles);
    } else if (const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(command.node)) {
        drawSkeleton(target, command.transform, *skeleton);
    }
}

}  // namespace engine
