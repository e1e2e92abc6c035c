#include "UI/CommonRewardEffect.h"

#include "engine/layout/AnimationManager.h"

CommonRewardEffect::~CommonRewardEffect() {
    // The manager keeps no reference on its callback's target and may be held beyond the effect.
    if (getAnimationManager()) getAnimationManager()->clearAnimationCompletedCallback();
}

void CommonRewardEffect::runAnimation(AniType type) {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    if (type == NORMAL) {
        manager->runAnimationsForSequenceNamed("normal");
        manager->setAnimationCompletedCallback(this, callfunc_selector(CommonRewardEffect::onEndAnimation));
    } else {
        manager->runAnimationsForSequenceNamed("end");
    }
}

void CommonRewardEffect::onEndAnimation() { runAnimation(NORMAL); }
