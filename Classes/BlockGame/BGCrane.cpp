#include "BlockGame/BGCrane.h"

#include <string>

#include "engine/base/Selectors.h"
#include "engine/layout/AnimationManager.h"

namespace {

// Empty for an animation kind the crane has no timeline of.
std::string craneTimeline(int level, BlockGame::CraneAnim anim) {
    const std::string levelStem = "lv" + std::to_string(level);
    switch (anim) {
        case BlockGame::CRANE_ANIM_IDLE: return level > 0 ? levelStem : "idle";
        case BlockGame::CRANE_ANIM_SUCCESS: return level > 0 ? levelStem + "_success" : "success";
        default: return {};
    }
}

}  // namespace

void BGCrane::play(int level, BlockGame::CraneAnim anim) {
    _level = level;
    _anim = anim;
    const std::string timeline = craneTimeline(level, anim);
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager || timeline.empty()) return;
    manager->setAnimationCompletedCallback(this, callfunc_selector(BGCrane::callback_complete_anim));
    runTimeline(timeline);
}

// A take ends in the slide of the same level.
void BGCrane::callback_complete_anim() {
    if (_anim == BlockGame::CRANE_ANIM_SUCCESS) play(_level, BlockGame::CRANE_ANIM_IDLE);
}
