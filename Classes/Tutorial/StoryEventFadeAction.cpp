/*
 * Plays a story's fade timelines and reports their end to a delegate. startAction registers
 * onFadeCompleted with the animation manager and then starts the timeline; onFadeCompleted turns
 * the name of the finished timeline back into the matching delegate call.
 */
#include "Tutorial/StoryEventFadeAction.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "engine/layout/AnimationManager.h"

namespace {
constexpr const char* kFadeIn = "fade_in";
constexpr const char* kFadeOut = "fade_out";
}  // namespace

StoryEventFadeAction* StoryEventFadeAction::createByCCB() {
    auto* fade =
        LayoutFile::read<StoryEventFadeAction>(kLayoutFile, {{kClassName, StoryEventFadeActionLoader::loader()}});
    if (!fade) GAME_FAILED_CHECK("Failed to load StoryEventFadeAction ui.");
    return fade;
}

void StoryEventFadeAction::startAction(eStoryFadeType type) {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    const char* timeline = type == STORY_FADE_IN ? kFadeIn : type == STORY_FADE_OUT ? kFadeOut : nullptr;
    if (!timeline) return;
    // Registered for each fade anew, because onFadeCompleted clears it. STORY_FADE_NONE has
    // already returned above and leaves an earlier registration alone.
    manager->setAnimationCompletedCallback(this, callfunc_selector(StoryEventFadeAction::onFadeCompleted));
    runTimeline(timeline);
}

void StoryEventFadeAction::onFadeCompleted() {
    engine::AnimationManager* manager = getAnimationManager();
    const std::string completed = manager->getLastCompletedSequenceName();
    // The delegate may start the next fade or remove this layer: nothing of it is used after the call.
    manager->clearAnimationCompletedCallback();
    StoryEventFadeDelegate* delegate = _delegate;
    if (!delegate) return;
    if (completed == kFadeIn) delegate->completedFadeStartEffect();
    if (completed == kFadeOut) delegate->completedFadeEndEffect();
}

// As its own delegate the layer receives the empty inherited notifications, so a fade may end
// before setDelegate is called.
void StoryEventFadeAction::onNodeLoaded(engine::Node*, engine::NodeLoader*) { _delegate = this; }
