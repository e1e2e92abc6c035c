/*
 * Passes timeline requests to the held animation manager, and answers quietly when there is none.
 */
#include "UI/LayoutAnimated.h"

void LayoutAnimated::setAnimationManager(engine::Ref* manager) {
    _animationManager = dynamic_cast<engine::AnimationManager*>(manager);
}

void LayoutAnimated::runTimeline(const std::string& name) {
    if (_animationManager) _animationManager->runAnimationsForSequenceNamed(name);
}

bool LayoutAnimated::isTimelineRunning(const std::string& name) const {
    const char* running = _animationManager ? _animationManager->getRunningSequenceName() : nullptr;
    // Compares the text, not the pointers; the null check must come first, since a std::string
    // cannot be compared with null.
    return running && name == running;
}

bool LayoutAnimated::isAnyTimelineRunning() const {
    return _animationManager && _animationManager->getRunningSequenceName();
}
