/*
 * Switches the clock between its timelines: play compares the request with the remembered type,
 * stores it and hands the mapped name to the animation manager.
 */
#include "BlockGame/BlockGameClockIcon.h"

#include "UI/LayoutFile.h"
#include "engine/layout/AnimationManager.h"

namespace {

const char* clockTimeline(BlockGameClockIcon::AnimType type) {
    switch (type) {
        case BlockGameClockIcon::ANIM_IDLE: return "idle";
        case BlockGameClockIcon::ANIM_HURRY: return "hurry";
        case BlockGameClockIcon::ANIM_END: return "end";
        // ANIM_NONE ends up here: play records it and starts no timeline, so a later ANIM_IDLE
        // counts as a change and runs.
        default: return nullptr;
    }
}

}  // namespace

// Asked every frame: the running animation is not started again.
void BlockGameClockIcon::play(AnimType type) {
    if (type == _anim) return;
    _anim = type;
    const char* timeline = clockTimeline(type);
    engine::AnimationManager* manager = LayoutFile::animationManagerOf(this);
    if (manager && timeline) manager->runAnimationsForSequenceNamed(timeline);
}
