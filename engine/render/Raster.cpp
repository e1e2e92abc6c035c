/*
 * Turns render commands into pixels on the CPU. beginTarget puts a target on a stack and installs
 * a sink on the director's renderer; the sink passes each command with the innermost target to
 * draw, which picks a routine by the node's type. The routines here reduce sprites, layers, tiles,
 * nine-patches, skeletons and particles to Quads for drawQuad, while labels and draw nodes go to
 * functions of their own. The sink stays until the last target ends or reset empties the stack.
 * The stack holds bare pointers, so a target must be ended before it is destroyed.
 */
#include "engine/render/Raster.h"

#include <algorithm>
#include <vector>

#include "engine/core/Director.h"
#include "engine/draw/DrawNode.h"
#include "engine/label/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/RasterQuad.h"
#include "engine/render/RasterShapes.h"
#include "engine/render/RasterText.h"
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
    // The target is looked up for each command, so a nested target takes over, and gives way
    // again, under the same sink.
    renderer->setSink([](const RenderCommand& command) {
        if (RasterTarget* target = Raster::getActiveTarget()) Raster::draw(*target, command);
    });
}

void drawSprite(RasterTarget& target, const Mat4& transform, const Sprite& sprite) {
    if (!sprite.getTexture()) return;
    Quad quad;
    // The node rect is in points and places the picture at its offset inside the node, while the
    // region below addresses texels in pixels.
    quad.nodeRect = Rect(sprite.getOffsetPosition(), sprite.getTextureRect().size);
    quad.texels = Texels::of(*sprite.getTexture());
    quad.regionInPixels = sprite.getTextureRectInPixels();
    quad.rotated = sprite.isTextureRectRotated();
    quad.flippedX = sprite.isFlippedX();
    quad.flippedY = sprite.isFlippedY();
    quad.tint = displayedTint(sprite);
    quad.blend = sprite.getBlendFunc();
    drawQuad(target, transform, quad);
}

void drawColorLayer(RasterTarget& target, const Mat4& transform, const LayerColor& layer) {
    // No texels are set, so drawQuad samples white and the tint is the colour drawn.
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
    quad.texels = Texels::of(*picture);
    quad.regionInPixels = Rect(0.f, 0.f, static_cast<float>(picture->getPixelsWide()),
                               static_cast<float>(picture->getPixelsHigh()));
    quad.tint = displayedTint(skeleton);
    quad.blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    drawQuad(target, transform, quad);
}

// Where a tile's sprite stood when its quad was appended: place, turn and anchor, as a node transform.
Mat4 tileToLayerTransform(const TMXLayer::TileQuad& tile) {
    // The rightmost matrix acts first: the anchor moves to the origin, the tile turns about it,
    // then it goes to its position. A 32 x 32 tile with anchor (0.5, 0.5) at (48, 48), unturned,
    // covers 32 to 64 on both axes.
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
    quad.texels = Texels::of(*layer.getTexture());
    quad.blend = layer.getBlendFunc();
    for (const TMXLayer::TileQuad& tile : layer.getQuads()) {
        quad.nodeRect = Rect(Vec2::ZERO, tile.rect.size);
        // Tile rects are in points; at a content scale of 2, a 32-point tile reads 64 texels.
        quad.regionInPixels = Rect(tile.rect.origin * scale, tile.rect.size * scale);
        quad.flippedX = tile.flippedX;
        quad.flippedY = tile.flippedY;
        // Dividing by 255 brings the product of two opacities back to the byte range: 200 and 128
        // give 25600 / 255 = 100.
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
    // The test for a positive sum avoids dividing by zero. Length 10 with spans 15 and 5 shrinks
    // by 0.5 to the edges 0, 7.5, 7.5, 10; length 100 with 10 and 10 gives 0, 10, 90, 100.
    const float shrink = fixed > length && fixed > 0.f ? length / fixed : 1.f;
    return Spans{{0.f, start * shrink, length - end * shrink, length}};
}

void drawNinePatch(RasterTarget& target, const Mat4& transform, const Scale9Sprite& patch) {
    const SpriteFrame* frame = patch.getSpriteFrame();
    if (!frame || !frame->getTexture()) return;
    const Size source = frame->getRect().size;
    const Size size = patch.getContentSize();
    // An empty source would make the region fractions below divide by zero.
    if (source.width <= 0.f || source.height <= 0.f) return;
    // Columns left to right; rows top to bottom in the image, bottom to top in the node.
    const Spans sourceColumns = splitLength(source.width, patch.getInsetLeft(), patch.getInsetRight());
    const Spans sourceRows = splitLength(source.height, patch.getInsetTop(), patch.getInsetBottom());
    // The same insets cut image and node, so corners keep their size and the middle stretches: a
    // 30-wide image with insets of 10 in a 100-wide node spreads its 10 to 20 over 10 to 90.
    const Spans nodeColumns = splitLength(size.width, patch.getInsetLeft(), patch.getInsetRight());
    const Spans nodeRows = splitLength(size.height, patch.getInsetTop(), patch.getInsetBottom());
    Quad quad;
    quad.texels = Texels::of(*frame->getTexture());
    quad.regionInPixels = frame->getRectInPixels();
    quad.rotated = frame->isRotated();
    quad.tint = displayedTint(patch);
    quad.blend = patch.getBlendFunc();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Row edges count down from the top while node y goes up: in a height of 100 with a
            // top inset of 10, row 0 covers y 90 to 100.
            const float nodeTop = size.height - nodeRows.edges[row];
            const float nodeBottom = size.height - nodeRows.edges[row + 1];
            quad.nodeRect = Rect(nodeColumns.edges[column], nodeBottom,
                                 nodeColumns.edges[column + 1] - nodeColumns.edges[column], nodeTop - nodeBottom);
            quad.part = RegionPart{sourceColumns.edges[column] / source.width, sourceRows.edges[row] / source.height,
                                   sourceColumns.edges[column + 1] / source.width,
                                   sourceRows.edges[row + 1] / source.height};
            // Cells squeezed to nothing, such as the middle of a short patch, are dropped by
            // drawQuad's size check.
            drawQuad(target, transform, quad);
        }
    }
}

// The stand-in keeps no live particles: an active system shows the one it would emit first, its texture
// at its source with the start size (else the texture's) and the start colour.
void drawParticles(RasterTarget& target, const Mat4& transform, const ParticleSystem& system) {
    const Texture2D* texture = system.getTexture();
    if (!system.isActive() || !texture) return;
    const Size textureSize = texture->getContentSize();
    const Size size = system.getStartSize() > 0.f ? Size(system.getStartSize(), system.getStartSize()) : textureSize;
    const Color4F& start = system.getStartColor();
    const Color3B& node = system.getDisplayedColor();
    // Clamping keeps the result between 0 and the scale; the fraction is cut off, so 0.5 of 255
    // gives 127.
    auto channel = [](float value, int scale) { return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * scale); };
    Quad quad;
    // The particle is centred on the node's origin: a size of 32 spans -16 to 16.
    quad.nodeRect = Rect(-size.width / 2.f, -size.height / 2.f, size.width, size.height);
    quad.texels = Texels::of(*texture);
    quad.regionInPixels = Rect(0.f, 0.f, static_cast<float>(texture->getPixelsWide()),
                               static_cast<float>(texture->getPixelsHigh()));
    quad.tint = Color4B(channel(start.r, node.r), channel(start.g, node.g), channel(start.b, node.b),
                        channel(start.a, system.getDisplayedOpacity()));
    quad.blend = system.getBlendFunc();
    drawQuad(target, transform, quad);
}
}  // namespace

void Raster::beginTarget(RasterTarget* target) {
    if (!target) return;
    activeTargets().push_back(target);
    setRendererSink(true);
}

void Raster::endTarget(RasterTarget* target) {
    std::vector<RasterTarget*>& targets = activeTargets();
    // Searching from the back finds the innermost entry if a target was begun twice.
    const auto found = std::find(targets.rbegin(), targets.rend(), target);
    if (found == targets.rend()) return;
    // base() of a reverse iterator points one past its element, so stepping on with next first
    // gives the forward iterator to the entry itself.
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
    // The program state comes first, so its program and uniforms are set when a custom command's
    // work runs. That work replaces the drawing by node type.
    if (command.programState) command.programState->apply(*command.transform);
    if (command.onRender) {
        (*command.onRender)(command);
        return;
    }
    // The first matching type wins, so the order of the tests matters where one type derives from
    // another. A null node, or one of no type listed here, draws nothing.
    if (const auto* sprite = dynamic_cast<const Sprite*>(command.node)) {
        drawSprite(target, *command.transform, *sprite);
    } else if (const auto* patch = dynamic_cast<const Scale9Sprite*>(command.node)) {
        drawNinePatch(target, *command.transform, *patch);
    } else if (const auto* layer = dynamic_cast<const LayerColor*>(command.node)) {
        drawColorLayer(target, *command.transform, *layer);
    } else if (const auto* tiles = dynamic_cast<const TMXLayer*>(command.node)) {
        drawTileLayer(target, *command.transform, *tiles);
    } else if (const auto* skeleton = dynamic_cast<const SkeletonAnimation*>(command.node)) {
        drawSkeleton(target, *command.transform, *skeleton);
    } else if (const auto* label = dynamic_cast<const Label*>(command.node)) {
        drawLabelText(target, *command.transform, *label);
    } else if (const auto* shapes = dynamic_cast<const DrawNode*>(command.node)) {
        drawShapes(target, *command.transform, *shapes);
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(command.node)) {
        drawParticles(target, *command.transform, *particles);
    }
}

}  // namespace engine
