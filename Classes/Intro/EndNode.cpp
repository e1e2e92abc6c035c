/*
 * Turns a layout timeline's show of this node into the parent IntroLayer's videoEnd().
 */
#include "Intro/EndNode.h"

#include "Intro/IntroLayer.h"

void EndNode::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    if (!visible) return;
    if (auto* intro = dynamic_cast<IntroLayer*>(getParent())) intro->videoEnd();
}
