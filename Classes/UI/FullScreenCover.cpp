/*
 * Stretches a node to the design resolution by scaling its two axes independently, so its
 * proportions may change.
 */
#include "UI/FullScreenCover.h"

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Node.h"

void FullScreenCover::stretchToDesign(engine::Node* node) {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!node || !view) return;
    const engine::Size size = node->getContentSize();
    // Both sides are divisors below.
    if (size.width <= 0.f || size.height <= 0.f) return;
    const engine::Size design = view->getDesignResolutionSize();
    // A 640 by 360 node on a 1280 by 1080 design gets the scales 2 and 3.
    node->setScaleX(design.width / size.width);
    node->setScaleY(design.height / size.height);
}
