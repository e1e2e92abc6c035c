/*
 * Decides whether the current level has a map object worth listing, opens the popup if so, and on
 * closing hands over to the reward popup or ends the level-up.
 */
#include "LevelUp/LevelUpUnlockPopup.h"

#include <algorithm>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbTownRecords.h"
#include "LevelUp/LevelUpRewardPopup.h"
#include "Town/StageTown.h"

LevelUpUnlockPopup* LevelUpUnlockPopup::createByCCB() {
    return readWithList<LevelUpUnlockPopup, LevelUpUnlockPopupLoader>();
}

bool LevelUpUnlockPopup::hasListableUnlock(int level) {
    DataMgr* data = DataMgr::instance();
    if (!data->isTbTownUnlockList(level)) return false;
    const tbTownUnlockInfo* row = data->getTbTownUnlockList(level);
    if (!row) return false;
    for (const tbTownUnlockInfo::objectCountInfo& count : row->objectCounts) {
        // Raised counts and new objects are separate lists; one listable entry in either is
        // enough.
        if (LevelUpTable::isListableObject(count.objectId)) return true;
    }
    return std::any_of(row->objects.begin(), row->objects.end(), LevelUpTable::isListableObject);
}

bool LevelUpUnlockPopup::createPopup() {
    if (!hasListableUnlock(InventoryMgr::instance()->getLevel())) return false;
    return addAndOpen(createByCCB(), kClassName);
}

bool LevelUpUnlockPopup::close() {
    // When the base class refuses to close, none of the hand-over below runs.
    if (!UILayerModal::close()) return false;
    StageTown* stage = StageTown::instance();
    if (stage) stage->showHomeHUD();
    // createPopup is tested first, so the reward popup is tried even without a stage.
    if (!LevelUpRewardPopup::createPopup() && stage) stage->onCloseLevelUpUI();
    return true;
}

void LevelUpUnlockPopup::onClose(engine::Ref*) { close(); }
