/*
 * Keeps a stencil node beside the children and passes on to it the enter, exit and cleanup calls
 * that the clipping node receives. Replacing the stencil while running makes the old one exit and
 * the new one enter, so the stencil's state follows its owner's. Drawing only adds one command for
 * this node.
 */
#include "engine/clipping/ClippingNode.h"

#include <new>

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new (std::nothrow) ClippingNode();
    if (node && node->init(stencil)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    // Setting the current stencil again must not make it exit and enter a second time.
    if (_stencil == stencil) return;
    RefPtr<Node> old = _stencil;  // alive until it has exited
    if (old && old->isRunning()) old->exitTree();
    _stencil = stencil;
    if (_stencil && isRunning()) _stencil->enterTree();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->enterTree();
}

void ClippingNode::onExit() {
    // The reverse of onEnter(): the stencil leaves before the base class does, so its time in the
    // tree lies within its owner's.
    if (_stencil) _stencil->exitTree();
    Node::onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (_stencil) _stencil->cleanup();
}

void ClippingNode::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (renderer) renderer->addCommand(this, transform, drawnGlobalZOrder());
}

}  // namespace engine
