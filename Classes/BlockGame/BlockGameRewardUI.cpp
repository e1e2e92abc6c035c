/*
 * Builds the popup from its layout and starts its timeline only after the plain open succeeds.
 */
#include "BlockGame/BlockGameRewardUI.h"

#include "UI/LayoutScreen.h"

BlockGameRewardUI* BlockGameRewardUI::createByCCB() { return LayoutScreen::read<BlockGameRewardUI, BlockGameRewardUILoader>(); }

bool BlockGameRewardUI::open() {
    if (!UILayer::open()) return false;
    runTimeline("open");
    return true;
}
