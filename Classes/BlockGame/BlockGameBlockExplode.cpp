/*
 * Plays one explosion timeline on an effect node and takes the node off its parent when the
 * timeline ends. The chain count or the buff kind picks the timeline, and both ways lead through
 * playAndRemove, which registers onTimelineEnded before it starts the animation.
 */
#include "BlockGame/BlockGameBlockExplode.h"

#include "Frame/GameLog.h"
#include "UI/LayoutFile.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Selectors.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/Timeline.h"

namespace {

constexpr int kSecondLevelFrom = 3;
constexpr int kThirdLevelFrom = 6;

const char* chainTimeline(int level) {
    if (level < kSecondLevelFrom) return "explode_lv1";
    if (level < kThirdLevelFrom) return "explode_lv2";
    return "explode_lv3";
}

const char* sweepTimeline(BlockGame::BuffExplodeType kind) {
    switch (kind) {
        case BlockGame::BUFF_EXPLODE_FIREWORK_X: return "firework_ef_x";
        case BlockGame::BUFF_EXPLODE_FIREWORK_Y: return "firework_ef_y";
        case BlockGame::BUFF_EXPLODE_BOMB: return "bomb_ef";
        case BlockGame::BUFF_EXPLODE_MEGABOMB: return "explode_lv3";
        default: return nullptr;
    }
}

}  // namespace

BlockGameBlockExplode* BlockGameBlockExplode::createByCCB() {
    return LayoutFile::read<BlockGameBlockExplode>(kLayoutFile, {{kClassName, BlockGameBlockExplodeLoader::loader()}});
}

void BlockGameBlockExplode::explode(int level) { playAndRemove(chainTimeline(level)); }

// The mega bomb's effect leaves too: one left behind per swept cell would pile up in the explosion layer.
void BlockGameBlockExplode::explodeBuff(BlockGame::BuffExplodeType kind) {
    // BUFF_EXPLODE_NONE has no sweep, so nothing would play and nothing would remove the effect;
    // the board calls explode() for that kind instead.
    if (const char* timeline = sweepTimeline(kind)) playAndRemove(timeline);
}

void BlockGameBlockExplode::playAndRemove(const char* timeline) {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager || manager->getSequenceId(timeline) == engine::Timeline::NO_TIMELINE) {
        // it would never complete, and so never leave
        GAME_FAILED_CHECK("explosion timeline is missing");
        removeFromParent();
        return;
    }
    manager->setAnimationCompletedCallback(this, callfunc_selector(BlockGameBlockExplode::onTimelineEnded));
    runTimeline(timeline);
}

void BlockGameBlockExplode::onTimelineEnded() {
    // Leaving the parent can drop the last reference to this effect; the local one keeps it alive
    // until the function returns.
    engine::RefPtr<BlockGameBlockExplode> self(this);
    // The manager keeps no callback to an effect that has left its parent.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    removeFromParent();
}
