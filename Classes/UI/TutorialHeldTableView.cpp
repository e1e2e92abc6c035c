/*
 * Drops drag moves while the tutorial is shown; otherwise the base handles them.
 */
#include "UI/TutorialHeldTableView.h"

#include "Frame/GameServices.h"

void TutorialHeldTableView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (GameServices::tutorialShown()) return;
    KovaTableView::onTouchMoved(touch, event);
}
