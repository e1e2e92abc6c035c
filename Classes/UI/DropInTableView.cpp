#include "UI/DropInTableView.h"

#include "Frame/GameServices.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTween.h"
#include "engine/base/RefPtr.h"
#include "engine/extensions/TableViewCell.h"

std::vector<engine::TableViewCell*> DropInTableView::getUsedCell() const {
    const auto& used = getCellsInUse();
    return std::vector<engine::TableViewCell*>(used.begin(), used.end());
}

void DropInTableView::dropInCells(const DropIn& drop) {
    const std::vector<float> starts = getCellsPosition();
    int order = 0;
    for (engine::TableViewCell* cell : getUsedCell()) {
        setNodeEnableCascadeOpacity(cell);
        const ssize_t idx = cell->getIdx();
        const float x = idx >= 0 && idx < static_cast<ssize_t>(starts.size()) ? starts[idx] : cell->getPositionX();
        startRunAction(cell, x, order++, drop);
    }
}

void DropInTableView::setNodeEnableCascadeOpacity(engine::Node* node) {
    if (!node) return;
    node->setCascadeOpacityEnabled(true);
    for (engine::Node* child : node->getChildren()) setNodeEnableCascadeOpacity(child);
}

void DropInTableView::startRunAction(engine::Node* cell, float x, int order, const DropIn& drop) {
    cell->stopAllActions();
    setAnimating(true);
    cell->setPosition(engine::Vec2(x, drop.height));
    engine::RefPtr<DropInTableView> self(this);
    cell->runAction(engine::Sequence::create(
        {engine::DelayTime::create(static_cast<float>(order) * drop.step),
         engine::EaseIn::create(engine::MoveTo::create(drop.duration, engine::Vec2(x, 0.f)), drop.easeRate),
         engine::CallFunc::create([self] { self->setAnimating(false); })}));
}

bool DropInTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_animating) return false;
    return KovaTableView::onTouchBegan(touch, event);
}

void DropInTableView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (GameServices::tutorialShown()) return;
    KovaTableView::onTouchMoved(touch, event);
}
