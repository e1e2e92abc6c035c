/*
 * Walks engine node trees depth first to answer touch, bounds and name queries, and draws sprites
 * offscreen where a single pixel or a masked picture is needed. The public hit tests share one
 * search that varies only in the test put to each node, and both contents rectangles come from one
 * merge. Offscreen drawing goes through drawAlone, which relies on its caller having made a target
 * active and placed the node in that target's coordinates.
 */
#include "Util/NodeUtil.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Frame/GameLog.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionTween.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Node.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/GL.h"
#include "engine/render/Raster.h"
#include "engine/render/RenderTexture.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

bool isSprite(engine::Node* node) { return dynamic_cast<engine::Sprite*>(node) != nullptr; }
bool isNinePatch(engine::Node* node) { return dynamic_cast<engine::Scale9Sprite*>(node) != nullptr; }

// A box with a negative size (a flipped sprite) turned into the same area with a positive size.
engine::Rect normalised(float left, float bottom, float width, float height) {
    // A box from left 10 with width -4 covers 6 to 10, so it becomes left 6, width 4.
    return engine::Rect(std::min(left, left + width), std::min(bottom, bottom + height), std::fabs(width),
                        std::fabs(height));
}

}  // namespace

// --- hit tests -------------------------------------------------------------------------------------------

bool NodeUtil::getSelectedRect(engine::Node* root, const engine::Vec2& worldPoint, engine::Node* excluded) {
    return hitTest(root, worldPoint, excluded, HitKind::Box);
}

bool NodeUtil::getSelected(engine::Node* root, const engine::Vec2& worldPoint, engine::Node* excluded) {
    return hitTest(root, worldPoint, excluded, HitKind::Pixel);
}

bool NodeUtil::getSelectedBatchNode(engine::Node* root, const engine::Vec2& worldPoint, engine::Node* excluded) {
    // The one pixel is drawn with nearest sampling whichever way the batch filters its texture.
    return hitTest(root, worldPoint, excluded, HitKind::Pixel);
}

bool NodeUtil::hitTest(engine::Node* root, const engine::Vec2& worldPoint, engine::Node* excluded,
                       HitKind kind) {
    // The root itself is never tested, just what lies below it. NoView ends up as false here, like
    // None.
    if (!root) return false;
    return searchChildren(root, worldPoint, excluded, kind) == Hit::Found;
}

NodeUtil::Hit NodeUtil::searchChildren(engine::Node* node, const engine::Vec2& worldPoint, engine::Node* excluded,
                                       HitKind kind) {
    // Children are taken in list order and each is tested before its own subtree, so the first
    // match in that order ends the walk.
    for (engine::Node* child : node->getChildren()) {
        if (!child || child == excluded || !child->isVisible()) continue;
        Hit hit = testNode(child, worldPoint, kind);
        if (hit == Hit::None) hit = searchChildren(child, worldPoint, excluded, kind);
        // NoView stops the search as well as Found: without a view no later sprite could be tested
        // by pixel either.
        if (hit != Hit::None) return hit;
    }
    return Hit::None;
}

NodeUtil::Hit NodeUtil::testNode(engine::Node* child, const engine::Vec2& worldPoint, HitKind kind) {
    if (kind == HitKind::Box) {
        // Opacity plays no part in the box test, so a fully transparent sprite can still be hit.
        const bool tested = isSprite(child) || isNinePatch(child);
        return tested && boxHolds(child, worldPoint) ? Hit::Found : Hit::None;
    }
    auto* sprite = dynamic_cast<engine::Sprite*>(child);
    // Opacity 0 and 1 count as invisible here, though their children are still searched.
    if (!sprite || sprite->getOpacity() < 2 || !boxHolds(sprite, worldPoint)) return Hit::None;
    // Reached only once the box holds the point, which spares an offscreen drawing for sprites
    // that are plainly elsewhere.
    return pixelHolds(sprite, worldPoint);
}

bool NodeUtil::boxHolds(engine::Node* child, const engine::Vec2& worldPoint) {
    // Node space already has the node's scale undone, while the bounding box includes it. Dividing
    // the box by the scale brings both to the same units: content 100 wide at scale 2 has a box of
    // 200, and is tested as 0 to 100.
    const engine::Vec2 local = child->convertToNodeSpace(worldPoint);
    const engine::Size box = child->getBoundingBox().size;
    // The scale's sign is dropped so that a flipped sprite keeps its box.
    const float scaleX = std::fabs(child->getScaleX());
    const float scaleY = std::fabs(child->getScaleY());
    // A zero scale would divide by zero, so the box's own size is used instead.
    const float width = scaleX != 0.f ? box.width / scaleX : box.width;
    const float height = scaleY != 0.f ? box.height / scaleY : box.height;
    return engine::Rect(0.f, 0.f, width, height).containsPoint(local);
}

NodeUtil::Hit NodeUtil::pixelHolds(engine::Sprite* sprite, const engine::Vec2& worldPoint) {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) return Hit::NoView;
    // Drawn in the sprite's parent space, over its bounding box, with its own look and geometry.
    const engine::Rect box = sprite->getBoundingBox();
    // The probe takes over frame, flips, scale and rotation but not opacity, so a half-faded
    // sprite is judged by its picture's alpha alone.
    engine::Sprite* probe = engine::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    const float scale = director->getContentScaleFactor();
    // The size is rounded up to whole points before scaling, then cut to whole pixels: 10.2 points
    // at factor 1.5 become 11 points, then 16 pixels.
    const int pixelsWide = static_cast<int>(static_cast<int>(std::ceil(box.size.width)) * scale);
    const int pixelsHigh = static_cast<int>(static_cast<int>(std::ceil(box.size.height)) * scale);
    if (!probe || pixelsWide <= 0 || pixelsHigh <= 0) return Hit::None;
    probe->setFlippedX(sprite->isFlippedX());
    probe->setFlippedY(sprite->isFlippedY());
    probe->setScale(sprite->getScaleX(), sprite->getScaleY());
    probe->setRotation(sprite->getRotation());
    // Centring the probe on the box replaces the sprite's own position and anchor, neither of
    // which is copied.
    probe->setPosition(box.size.width / 2.f, box.size.height / 2.f);
    // The picture's own alpha decides, not its blending with the cleared target.
    probe->setBlendFunc(engine::BlendFunc::DISABLE);

    const engine::Node* parent = sprite->getParent();
    // The bounding box is in the parent's space, so the point has to be brought there before the
    // box's origin is subtracted. Without a parent that space is the world.
    const engine::Vec2 inParent = parent ? parent->convertToNodeSpace(worldPoint) : worldPoint;
    // A point on the box's far edge reads the edge pixel.
    const int x = std::clamp(static_cast<int>((inParent.x - box.origin.x) * scale), 0, pixelsWide - 1);
    // For a box 20 points high at factor 2, a point on the top edge gives 40 and is clamped to row
    // 39.
    const int y = std::clamp(static_cast<int>((inParent.y - box.origin.y) * scale), 0, pixelsHigh - 1);
    // Only the pixel read is drawn: a target reaching just past it, clipped to it, so that the raster
    // samples that pixel as a drawing of the whole box would.
    engine::RasterTarget target(x + 1, y + 1);
    target.pushClip(engine::Rect(static_cast<float>(x), static_cast<float>(y), 1.f, 1.f));
    // The probe must be drawn between beginTarget and endTarget, and the pixel is read after the
    // target is closed.
    engine::Raster::beginTarget(&target);
    drawAlone(probe);
    engine::Raster::endTarget(&target);
    return target.getPixel(x, y).a != 0 ? Hit::Found : Hit::None;
}

void NodeUtil::drawAlone(engine::Node* node) {
    // The identity matrix stands in for the parent's transform. The node's own position, scale and
    // rotation still apply, so callers set those for the target first.
    node->visit(engine::Director::getInstance()->getRenderer(), engine::Mat4::identity(), 0);
}

// --- positions -----------------------------------------------------------------------------------------

engine::Vec2 NodeUtil::worldPositionOf(const engine::Node* node) {
    if (!node) return engine::Vec2(0.f, 0.f);
    const engine::Node* parent = node->getParent();
    // A position is expressed in the parent's space, so it is the parent, not the node, that
    // converts it.
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// --- contents rectangle ----------------------------------------------------------------------------------

bool NodeUtil::getNodeContentsRect(engine::Node* node, engine::Rect& rect, bool stopAtNinePatch, int stopTag) {
    return contentsRect(node, rect, stopAtNinePatch, stopTag, true);
}

bool NodeUtil::getLocalNodeContentsRect(engine::Node* node, engine::Rect& rect, bool stopAtNinePatch,
                                        int stopTag) {
    return contentsRect(node, rect, stopAtNinePatch, stopTag, false);
}

bool NodeUtil::contentsRect(engine::Node* node, engine::Rect& rect, bool stopAtNinePatch, int stopTag,
                            bool scaled) {
    if (!node) return false;
    // The result is gathered apart from the caller's rectangle, which is then overwritten even
    // when no box was found.
    engine::Rect merged = engine::Rect::ZERO;
    bool found = false;
    mergeContents(node, merged, found, stopAtNinePatch, stopTag);
    if (scaled) {
        // Only the size is multiplied; the origin is already a world position. A merged width of
        // 50 under a node at scale 2 in a parent at scale 1.5 becomes 150.
        const engine::Vec2 scale = accumulatedScale(node);
        merged.size.width *= scale.x;
        merged.size.height *= scale.y;
    }
    rect = merged;
    return found;
}

void NodeUtil::mergeContents(engine::Node* node, engine::Rect& rect, bool& found, bool stopAtNinePatch,
                             int stopTag) {
    // Both stops end the descent below a node but do not drop the node's own box, which the caller
    // one level up still merges. A nine-patch therefore counts as a whole without its inner parts.
    // If the starting node itself matches, nothing is found.
    if (stopAtNinePatch && isNinePatch(node)) return;
    if (stopTag != -1 && node->getTag() == stopTag) return;
    for (engine::Node* child : node->getChildren()) {
        if (!child) continue;
        // Every child is descended into, whatever its type, so sprites below plain container nodes
        // are counted too.
        mergeContents(child, rect, found, stopAtNinePatch, stopTag);
        if (!isSprite(child) && !isNinePatch(child)) continue;
        // The corner comes from the world position, while the size carries just the child's own
        // scale. contentsRect may then apply the scale of the starting node and its ancestors.
        const engine::Vec2 world = node->convertToWorldSpace(child->getPosition());
        const float width = child->getContentSize().width * child->getScaleX();
        const float height = child->getContentSize().height * child->getScaleY();
        // Only a box empty in both directions is skipped; one with a single zero side still widens
        // the union.
        if (width == 0.f && height == 0.f) continue;
        const engine::Vec2& anchor = child->getAnchorPoint();
        // With world x 100, width 40 and anchor 0.5 the left edge is 80. A flipped width of -40
        // gives left 120, which normalised turns back into 80 with width 40.
        const engine::Rect box =
            normalised(world.x - width * anchor.x, world.y - height * anchor.y, width, height);
        // The first box replaces the zero rectangle instead of joining it, otherwise the world's
        // origin would be drawn into the result.
        rect = found ? rect.unionWithRect(box) : box;
        found = true;
    }
}

engine::Vec2 NodeUtil::accumulatedScale(const engine::Node* node) {
    engine::Vec2 scale(1.f, 1.f);
    // The walk starts at the node itself, so its own scale is part of the product.
    for (const engine::Node* n = node; n; n = n->getParent()) {
        scale.x *= n->getScaleX();
        scale.y *= n->getScaleY();
    }
    return scale;
}

// --- masking ---------------------------------------------------------------------------------------------

engine::Sprite* NodeUtil::maskedSpriteWithSprite(engine::Sprite* picture, engine::Sprite* mask) {
    if (!picture || !mask) {
        engine::log("NodeUtil::maskedSpriteWithSprite: a picture and a mask are both needed");
        return nullptr;
    }
    const engine::Size pictureSize = picture->getContentSize();
    const engine::Size maskSize = mask->getContentSize();
    // The target is the size of the mask, so whatever part of the picture lies outside the mask's
    // box is cut off by the target's edges.
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(maskSize.width), static_cast<int>(maskSize.height));
    if (!target) {
        engine::log("NodeUtil::maskedSpriteWithSprite: the mask is %.1f x %.1f points, too small to draw into",
                    maskSize.width, maskSize.height);
        return nullptr;
    }
    const engine::Vec2 picturePosition = picture->getPosition();
    const engine::Vec2 maskPosition = mask->getPosition();
    // Shifts the picture so that the mask's lower left corner falls on the target's origin; the
    // picture's own position does not enter. With middle anchors, a picture 200 wide and a mask 50
    // wide at x 60 put the picture at 65 and the mask at 25, so the target starts at the picture's
    // column 35, which is the mask's left edge.
    picture->setPosition(pictureSize.width / 2.f - maskPosition.x + maskSize.width / 2.f,
                         pictureSize.height / 2.f - maskPosition.y + maskSize.height / 2.f);
    mask->setPosition(maskSize.width / 2.f, maskSize.height / 2.f);
    // The mask lays down its alpha; the picture keeps its colour only where that alpha is.
    mask->setBlendFunc(engine::BlendFunc{GL_ONE, GL_ZERO});
    if (mask->getTexture()) mask->getTexture()->setAliasTexParameters();
    // The picture's colour is multiplied by the alpha already in the target: where the mask left
    // 0.5 it is halved, where it left 0 nothing remains.
    picture->setBlendFunc(engine::BlendFunc{GL_DST_ALPHA, GL_ZERO});

    target->begin();
    // The mask has to be drawn first, because the picture's blending reads the alpha it leaves
    // behind.
    drawAlone(mask);
    drawAlone(picture);
    target->end();

    // Both positions are restored for the caller, while the blend functions and the mask texture's
    // sampling stay as set above.
    picture->setPosition(picturePosition);
    mask->setPosition(maskPosition);
    engine::Sprite* masked = engine::Sprite::createWithTexture(target->getTexture());
    if (!masked) return nullptr;
    // The target keeps its rows bottom to top.
    masked->setFlippedY(true);
    masked->setPosition(maskPosition);
    return masked;
}

// --- children --------------------------------------------------------------------------------------------

engine::Node* NodeUtil::getNamedNode(engine::Node* root, const std::string& name,
                                     const std::vector<engine::Node*>* skip) {
    if (!root) return nullptr;
    // All direct children are compared before any subtree is entered, so a near match wins over a
    // deeper one that comes earlier in the tree. An empty name matches nothing.
    for (engine::Node* child : root->getChildren()) {
        if (child && !child->getName().empty() && child->getName() == name && !isListed(child, skip)) return child;
    }
    // A child in the skip list is still searched below; only the node itself is passed over. Null
    // children end at the check at the top.
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = getNamedNode(child, name, skip)) return found;
    }
    return nullptr;
}

bool NodeUtil::isListed(const engine::Node* node, const std::vector<engine::Node*>* list) {
    // Without a list nothing counts as listed.
    return list && std::find(list->begin(), list->end(), node) != list->end();
}

void NodeUtil::setCascadeOpacityRecursive(engine::Node* node) {
    if (!node) return;
    node->setCascadeOpacityEnabled(true);
    // Null children are caught by the check at the top of the call.
    for (engine::Node* child : node->getChildren()) setCascadeOpacityRecursive(child);
}

void NodeUtil::moveChildSprites(engine::Node* source, engine::Node* target) {
    if (!source || !target) return;
    // Collected first: moving a child changes the list being walked.
    std::vector<engine::RefPtr<engine::Sprite>> sprites;
    for (engine::Node* child : source->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) sprites.emplace_back(sprite);
    }
    for (const engine::RefPtr<engine::Sprite>& sprite : sprites) {
        // Removing without cleanup leaves the sprite's running actions in place, and the RefPtr
        // keeps it alive while it has no parent.
        sprite->removeFromParentAndCleanup(false);
        target->addChild(sprite.get());
    }
}

bool NodeUtil::namesBatchSprite(const char* propertyName) {
    if (!propertyName) {
        GAME_FAILED_CHECK("pPropertyName is NULL.");
        return false;
    }
    return std::strcmp(propertyName, "batch_sprite") == 0;
}

engine::ParticleSystem* NodeUtil::getParticleNode(engine::Node* node, const std::string& name) {
    if (!node) return nullptr;
    for (engine::Node* child : node->getChildren()) {
        // The cast also yields null for a null child, so no separate check is needed.
        auto* particles = dynamic_cast<engine::ParticleSystem*>(child);
        if (particles && (name.empty() || particles->getName() == name)) return particles;
    }
    return nullptr;
}

// --- attention pulse -------------------------------------------------------------------------------------

void NodeUtil::highlight(engine::Node* node, float baseScale, float lowFactor, float highFactor, int count,
                         float timeFactor) {
    if (!node) return;
    // Ends a pulse that is still running, so that two sequences do not set the scale at once. The
    // resting scale comes in as baseScale because the node's current one may be in mid-pulse.
    node->stopAllActions();
    const float low = baseScale * lowFactor;
    const float high = baseScale * highFactor;
    // A step of no duration makes the node jump to the low scale. With count below 1 it then
    // simply grows back to the base.
    std::vector<engine::FiniteTimeAction*> steps{engine::ScaleTo::create(0.0, low)};
    if (count >= 1) {
        steps.push_back(engine::ScaleTo::create(0.066 * timeFactor, baseScale));
        steps.push_back(engine::ScaleTo::create(0.066 * timeFactor, high));
        // Each further pass swings across the full range, even passes down and odd ones up. Count
        // 3 with timeFactor 1 runs low, base, high, low, high, base in 0.528 seconds.
        for (int pass = 2; pass <= count; ++pass) {
            steps.push_back(engine::ScaleTo::create(0.132 * timeFactor, pass % 2 == 1 ? high : low));
        }
    }
    // Whatever the count, the pulse ends at the base scale.
    steps.push_back(engine::ScaleTo::create(0.132 * timeFactor, baseScale));
    node->runAction(engine::Sequence::create(steps));
}
