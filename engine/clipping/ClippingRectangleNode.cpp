#include "engine/clipping/ClippingRectangleNode.h"

#include <algorithm>
#include <new>

#include "engine/core/Director.h"
#include "engine/render/Raster.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create() { return create(Rect::ZERO); }

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
    auto* node = new (std::nothrow) ClippingRectangleNode();
    if (node && node->init()) {
        node->setClippingRegion(clippingRegion);
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

void ClippingRectangleNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    RasterTarget* target = _clippingEnabled && isVisible() ? Raster::getActiveTarget() : nullptr;
    if (target) target->pushClip(regionInPixels(transformFromParent(parentTransform)));
    Node::visit(renderer, parentTransform, parentFlags);
    if (target) target->popClip();
}

Rect ClippingRectangleNode::regionInPixels(const Mat4& transform) const {
    const Rect& region = _clippingRegion;
    const Vec2 corners[4] = {
        transform.transformPoint(Vec2(region.getMinX(), region.getMinY())),
        transform.transformPoint(Vec2(region.getMaxX(), region.getMinY())),
        transform.transformPoint(Vec2(region.getMinX(), region.getMaxY())),
        transform.transformPoint(Vec2(region.getMaxX(), region.getMaxY())),
    };
    Rect box(corners[0], Size::ZERO);
    for (const Vec2& corner : corners) box = box.unionWithRect(Rect(corner, Size::ZERO));
    const float scale = Director::getInstance()->getContentScaleFactor();
    return Rect(box.origin * scale, box.size * scale);
}

}  // namespace engine
