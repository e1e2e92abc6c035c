/*
 * Plays named timelines on the manager handed to it, making the node visible first each time, even
 * for hide, so that "close" can be seen playing.
 */
#include "ToyLab/ToyLabCrossDefaultAni.h"

#include "Util/CommonUtil.h"

void ToyLabCrossDefaultAni::show() { playVisible("open"); }
void ToyLabCrossDefaultAni::hide() { playVisible("close"); }
void ToyLabCrossDefaultAni::repeat() { playVisible("repeat"); }

float ToyLabCrossDefaultAni::getShowAniDuration() const {
    const engine::AnimationManager* manager = getAnimationManager();
    // An id of -1 means the layout lacks the timeline.
    if (!manager || manager->getSequenceId("open") == -1) return 0.f;
    return static_cast<float>(manager->getSequenceDuration("open"));
}

void ToyLabCrossDefaultAni::playVisible(const char* timeline) {
    setVisible(true);
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), timeline);
}
