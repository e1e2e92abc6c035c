/*
 * Shows the layer, runs its idle timeline once and hides the layer again from the animation
 * manager's completion callback, which is registered before the timeline starts.
 */
#include "BlockGame/BGCraneBonusEffect.h"

#include "UI/LayoutFile.h"
#include "engine/base/Selectors.h"
#include "engine/layout/AnimationManager.h"

void BGCraneBonusEffect::play() {
    setVisible(true);
    engine::AnimationManager* manager = LayoutFile::animationManagerOf(this);
    if (!manager) return;
    manager->setAnimationCompletedCallback(this, callfunc_selector(BGCraneBonusEffect::callback_play));
    manager->runAnimationsForSequenceNamed(kIdleTimeline);
}

void BGCraneBonusEffect::callback_play() { setVisible(false); }
