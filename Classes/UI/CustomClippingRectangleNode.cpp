/*
 * Sets the clipping region once, from the content size the node has when loading ends.
 */
#include "UI/CustomClippingRectangleNode.h"

void CustomClippingRectangleNode::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    setClippingRegion(engine::Rect(engine::Vec2(0.f, 0.f), getContentSize()));
}
