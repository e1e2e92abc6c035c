#include "engine/clipping/ClippingRectangleNode.h"

#include <new>
#include <optional>

#include "engine/render/Raster.h"
#include "engine/render/RasterClip.h"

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
    std::optional<RasterClip> clip;
    if (_clippingEnabled && isVisible() && Raster::getActiveTarget()) {
        clip.emplace(_clippingRegion, transformFromParent(parentTransform));
    }
    Node::visit(renderer, parentTransform, parentFlags);
}

}  // namespace engine
