/*
 * Builds one cell's fall as a single sequence of wait, eased move and landing call, so stopping
 * the cell's actions cancels all three.
 */
#include "UI/RowDropIn.h"

#include <utility>

#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTween.h"
#include "engine/core/Node.h"

void RowDropIn::start(engine::Node* cell, float x, int order, std::function<void()> landed) const {
    if (!cell) return;
    // A fall cut short here never runs its own `landed`. The cell waits out its delay at the top:
    // order 3 with a step of 0.1 starts after 0.3 seconds.
    cell->stopAllActions();
    cell->setPosition(engine::Vec2(x, height));
    cell->runAction(engine::Sequence::create(
        {engine::DelayTime::create(static_cast<float>(order) * step),
         engine::EaseIn::create(engine::MoveTo::create(duration, engine::Vec2(x, 0.f)), easeRate),
         engine::CallFunc::create(std::move(landed))}));
}

void RowDropIn::enableCascadeOpacity(engine::Node* node) {
    if (!node) return;
    node->setCascadeOpacityEnabled(true);
    for (engine::Node* child : node->getChildren()) enableCascadeOpacity(child);
}
