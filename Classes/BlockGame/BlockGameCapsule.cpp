/*
 * Builds capsules from the layout file or a pool, ages them by a repeating timer and shows their
 * content when they open. Both ways of creation pass through setUp(), which resets the state;
 * idle() then starts the timer whose ticks lead to the warning and at last to removal through the
 * board. Opening is a separate path: it reveals the content, plays its timeline and detaches the
 * capsule by itself, without the board's map being touched.
 */
#include "BlockGame/BlockGameCapsule.h"

#include "BlockGame/BlockGameBoard.h"
#include "BlockGame/BlockGameRandom.h"
#include "Frame/GameLog.h"
#include "UI/IconUtil.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutNodePool.h"
#include "Util/CommonUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Selectors.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/Sprite.h"

namespace {

// The index is the plain block kind, so kind 0 owns "spr_1" and kind 4 "spr_5"; binding and
// showImage() both rely on this order.
constexpr const char* kKindPictureNames[BlockGame::kPlainBlockKinds] = {"spr_1", "spr_2", "spr_3", "spr_4", "spr_5"};
constexpr int kRewardMarkNumber = 1;

}  // namespace

BlockGameCapsule* BlockGameCapsule::createByCCB(BlockGame::CapsuleType type, BlockGame::BlockPos pos) {
    return setUp(readLayout(), type, pos);
}

BlockGameCapsule* BlockGameCapsule::createByCCB(LayoutNodePool<BlockGameCapsule>& pool, BlockGame::CapsuleType type,
                                                BlockGame::BlockPos pos) {
    return setUp(pool.take(), type, pos);
}

BlockGameCapsule* BlockGameCapsule::readLayout() {
    return LayoutFile::read<BlockGameCapsule>(kLayoutFile, {{kClassName, BlockGameCapsuleLoader::loader()}});
}

BlockGameCapsule* BlockGameCapsule::setUp(BlockGameCapsule* capsule, BlockGame::CapsuleType type, BlockGame::BlockPos pos) {
    if (!capsule) return nullptr;
    // A pooled capsule may still carry the values of its last use, so every field of its content
    // and lifetime is set again here.
    capsule->setType(type);
    capsule->setPos(pos);
    capsule->_rewardColor = COLOR_ALL;
    capsule->_lifeState = LIFE_RUNNING;
    capsule->_countedSeconds = 0;
    capsule->_paused = false;
    return capsule;
}

BlockGameCapsule::~BlockGameCapsule() { unschedule(schedule_selector(BlockGameCapsule::update_remain_time)); }

void BlockGameCapsule::setType(BlockGame::CapsuleType type) {
    _type = type;
    // Only a block capsule draws a number; the other types leave the random sequence untouched.
    _blockKind = type == BlockGame::CAPSULE_BLOCK
                     ? static_cast<BlockGame::BlockType>(BlockGameRandom::below(BlockGame::kPlainBlockKinds))
                     : BlockGame::BLOCK_NONE;
}

void BlockGameCapsule::idle() {
    if (isScheduled(schedule_selector(BlockGameCapsule::update_remain_time))) {
        GAME_FAILED_CHECK("updateRemainTime schedule Exist");
    } else {
        schedule(schedule_selector(BlockGameCapsule::update_remain_time), kTickSeconds);
    }
    runTimeline(kIdleTimeline);
}

void BlockGameCapsule::update_remain_time(float) {
    // A paused tick is dropped whole: a capsule at count 3 stays at 3 however many ticks pass, and
    // the next unpaused one warns.
    if (_paused) return;
    ++_countedSeconds;
    // With the limits 4 and 6, tick 4 turns running into warned, tick 5 matches neither branch
    // because the state is already warned, and tick 6 expires.
    if (_countedSeconds >= kExpireAtSecond && _lifeState != LIFE_EXPIRED) {
        unschedule(schedule_selector(BlockGameCapsule::update_remain_time));
        _countedSeconds = 0;
        _lifeState = LIFE_EXPIRED;
        // the board takes the capsule out of the tree from inside its own tick
        engine::RefPtr<BlockGameCapsule> self(this);
        remove();
    } else if (_countedSeconds >= kWarnAtSecond && _lifeState != LIFE_WARNED) {
        _lifeState = LIFE_WARNED;
        warning();
    }
}

void BlockGameCapsule::warning() { runTimeline(kWarningTimeline); }

// The board this capsule sits on (through its block) takes it away, so that an old board's capsule can
// never take one from another game's board.
void BlockGameCapsule::remove() {
    engine::Node* block = getParent();
    auto* board = dynamic_cast<BGBoard*>(block ? block->getParent() : nullptr);
    if (board) board->removeCapsuleBlockAt(_pos);
}

void BlockGameCapsule::open() {
    showImage();
    if (engine::AnimationManager* manager = getAnimationManager()) {
        // The callback must be in place before the timeline runs, since its end is what takes the
        // opened capsule out of the tree.
        manager->setAnimationCompletedCallback(this, callfunc_selector(BlockGameCapsule::onOpenEnded));
    }
    runTimeline(kOpenTimeline);
}

void BlockGameCapsule::onOpenEnded() {
    // Leaving the parent may drop the last reference, so self holds the capsule until the handler
    // returns.
    engine::RefPtr<BlockGameCapsule> self(this);
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    removeFromParent();
}

void BlockGameCapsule::showImage() {
    if (_type != BlockGame::CAPSULE_BLOCK) {
        if (auto* reward = CommonUtil::getChildByName<engine::Sprite>(this, "sp_reward_block")) {
            reward->setTexture(IconUtil::getToyBlockImageFromType(_rewardColor, kRewardMarkNumber, false));
        }
        CommonUtil::setVisibleByName(this, "node_reward", true);
        return;
    }
    for (int kind = 0; kind < BlockGame::kPlainBlockKinds; ++kind) {
        // Sets all five pictures, not just the wanted one: kind 2 shows "spr_3" and hides the
        // other four, whatever was visible before. A picture the layout did not bind is skipped.
        if (_kindPictures[kind]) _kindPictures[kind]->setVisible(kind == _blockKind);
    }
}

engine::Vec2 BlockGameCapsule::getBlockPosition() const {
    const engine::Node* block = getParent();
    return block ? block->getPosition() : engine::Vec2();
}

bool BlockGameCapsule::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    for (int kind = 0; kind < BlockGame::kPlainBlockKinds; ++kind) {
        if (UI_BIND_MEMBER(target, memberName, node, kKindPictureNames[kind], _kindPictures[kind])) return true;
    }
    return false;
}
