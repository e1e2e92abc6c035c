/*
 * Builds a box from its layout file or takes one from a pool, stamps its cell on it and plays its
 * timelines. success() hooks the completion callback before its timeline starts, and that callback
 * takes the box off its block.
 */
#include "BlockGame/BlockGameBox.h"

#include "UI/LayoutFile.h"
#include "UI/LayoutNodePool.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Selectors.h"
#include "engine/layout/AnimationManager.h"

BlockGameBox* BlockGameBox::createByCCB(BlockGame::BlockPos pos) { return setUp(readLayout(), pos); }

BlockGameBox* BlockGameBox::createByCCB(LayoutNodePool<BlockGameBox>& pool, BlockGame::BlockPos pos) {
    return setUp(pool.take(), pos);
}

BlockGameBox* BlockGameBox::readLayout() {
    return LayoutFile::read<BlockGameBox>(kLayoutFile, {{kClassName, BlockGameBoxLoader::loader()}});
}

BlockGameBox* BlockGameBox::setUp(BlockGameBox* box, BlockGame::BlockPos pos) {
    if (box) box->setPos(pos);
    return box;
}

void BlockGameBox::idle() { runTimeline(kIdleTimeline); }

void BlockGameBox::success() {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    manager->setAnimationCompletedCallback(this, callfunc_selector(BlockGameBox::onSuccessEnded));
    runTimeline(kSuccessTimeline);
}

void BlockGameBox::onSuccessEnded() {
    // The parent may hold the last reference, so self keeps the box alive until this handler
    // returns.
    engine::RefPtr<BlockGameBox> self(this);
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    removeFromParent();
}
