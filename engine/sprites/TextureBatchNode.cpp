/*
 * Keeps the shared texture and the capacity, and puts the acceptsChild check of the concrete batch
 * in front of three forms of Node::addChild.
 */
#include "engine/sprites/TextureBatchNode.h"

#include "engine/base/Log.h"

namespace engine {

bool TextureBatchNode::initWithTexture(Texture2D* texture, int capacity, int defaultCapacity) {
    if (!texture) {
        log("batch node: no texture");
        return false;
    }
    if (!Node::init()) return false;
    _texture = texture;
    _capacity = capacity > 0 ? capacity : defaultCapacity;
    return true;
}

void TextureBatchNode::addChild(Node* child, int localZOrder) {
    // The call must name Node: unqualified, it would enter this override again and never end.
    if (acceptsChild(child)) Node::addChild(child, localZOrder);
}

void TextureBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (acceptsChild(child)) Node::addChild(child, localZOrder, tag);
}

void TextureBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (acceptsChild(child)) Node::addChild(child, localZOrder, name);
}

}  // namespace engine
