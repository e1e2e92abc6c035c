#include "UI/NewMark.h"

void NewMark::setAnimationManager(engine::Ref* manager) {
    _animationManager = dynamic_cast<engine::AnimationManager*>(manager);
}

void NewMark::runAnimation() {
    if (_animationManager) _animationManager->runAnimationsForSequenceNamed(kPopTimeline);
}
