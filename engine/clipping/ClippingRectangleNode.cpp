/*
 * Draws a subtree clipped to a rectangle by choosing, at each visit, between the base class's
 * clipped visit and its plain one. The region and the switch are read at that moment, so a change
 * to either applies from the next visit.
 */
#include "engine/clipping/ClippingRectangleNode.h"

#include <new>

namespace engine {

// Clipping is on by default, so a node made this way clips to the zero rectangle until a region is
// set.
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
    if (_clippingEnabled) {
        visitClippedTo(_clippingRegion, renderer, parentTransform, parentFlags);
    } else {
        Node::visit(renderer, parentTransform, parentFlags);
    }
}

}  // namespace engine
