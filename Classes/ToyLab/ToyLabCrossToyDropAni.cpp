/*
 * Shows a toy as a figure under the layout node, and lets that figure stand as the record of the
 * side's choice. The figure is found by its tag on each call, so no separate pointer can go stale.
 */
#include "ToyLab/ToyLabCrossToyDropAni.h"

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "UI/LayoutMemberBinding.h"

bool ToyLabCrossToyDropAni::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    return UI_BIND_MEMBER(target, memberName, node, "node_toy", _nodeToy);
}

void ToyLabCrossToyDropAni::attachToy(const Toy* toy, bool faceRight) {
    if (!_nodeToy) return;
    // The old figure goes first, so a toy that cannot be shown leaves none.
    detachToy();
    if (!toy) return;
    const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
    if (!record) return;
    Toy* figure = ToyFigure::create(*record, toy->getLevel(), ToyFigure::Pose::Still);
    if (!figure) return;
    // Lists and requests identify the choice by this id.
    figure->setClientActionId(toy->getClientActionId());
    if (faceRight) figure->reverseScaleToRight();
    _nodeToy->addChild(figure, 0, kFigureTag);
}

void ToyLabCrossToyDropAni::detachToy() {
    if (Toy* figure = getAttachedToy()) figure->removeFromParentAndCleanup(true);
}

Toy* ToyLabCrossToyDropAni::getAttachedToy() const {
    return _nodeToy ? dynamic_cast<Toy*>(_nodeToy->getChildByTag(kFigureTag)) : nullptr;
}

void ToyLabCrossToyDropAni::animateIdle() {
    if (Toy* figure = getAttachedToy()) figure->animateRandomIdle();
}

void ToyLabCrossToyDropAni::animateClick() {
    if (Toy* figure = getAttachedToy()) figure->animateIdle2();
}
