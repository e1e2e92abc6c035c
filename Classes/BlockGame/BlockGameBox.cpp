#include "BlockGame/BlockGameBox.h"

#include "UI/LayoutFile.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Selectors.h"
#include "engine/layout/AnimationManager.h"

BlockGameBox* BlockGameBox::createByCCB(BlockGame::BlockPos pos) {
    auto* box = LayoutFile::read<BlockGameBox>(kLayoutFile, {{kClassName, BlockGameBoxLoader::loader()}});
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
    engine::RefPtr<BlockGameBox> self(this);
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    removeFromParent();
}
