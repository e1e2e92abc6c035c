/*
 * Grants the current level's rewards on the button press and then ends the level-up. onClose()
 * runs getReward(), which passes each slot to takeAttach() and reports them together, and then
 * close() hands control back to the stage. Calling close() directly grants nothing.
 */
#include "LevelUp/LevelUpRewardPopup.h"

#include <vector>

#include "Adjust/TDManagerHelper.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/GameLog.h"
#include "Setting/StoreReviewPopup.h"
#include "Town/StageTown.h"

namespace {

void showStorageNewMark() {
    if (StageTown* stage = StageTown::instance()) stage->showStorageNewMark(true);
}

}  // namespace

LevelUpRewardPopup* LevelUpRewardPopup::createByCCB() {
    return readWithList<LevelUpRewardPopup, LevelUpRewardPopupLoader>();
}

bool LevelUpRewardPopup::createPopup() {
    // Asked before the layout is read, so a level without rewards loads nothing and the caller can
    // go on to its next step.
    if (!DataMgr::instance()->isTbTownRewardList(InventoryMgr::instance()->getLevel())) return false;
    return addAndOpen(createByCCB(), kClassName);
}

void LevelUpRewardPopup::getReward() {
    // The row is fetched once, before the loop: experience added by one slot cannot switch the
    // remaining slots to another level's row.
    const tbTownRewardInfo* row = DataMgr::instance()->getTbTownRewardList(InventoryMgr::instance()->getLevel());
    if (!row) return;
    std::vector<TDManagerHelper::RewardData> granted;
    for (const tbTownRewardInfo::rewardData& reward : row->rewards) {
        takeAttach(reward);
        granted.emplace_back(reward.type, reward.id, reward.value);
    }
    if (!granted.empty()) TDManagerHelper::trackRewardGet(granted, TDManager::REASON_LEVEL_UP_REWARD);
}

void LevelUpRewardPopup::takeAttach(const tbTownRewardInfo::rewardData& reward) {
    InventoryMgr* inventory = InventoryMgr::instance();
    switch (reward.type) {
        case PRODUCT_ETC:
            if (reward.id == kExpRewardId) {
                inventory->addExp(reward.value);
            } else {
                GAME_FAILED_CHECK("Unknown attach etc type.");
            }
            break;
        case PRODUCT_CURRENCY:
            // For a currency the reward's id is the currency type, not a table id.
            inventory->addCurrency(static_cast<CURRENCY_TYPE>(reward.id), reward.value, 0);
            if (StageTown* stage = StageTown::instance()) stage->refreshHUD(true);
            break;
        case PRODUCT_ITEM:
        // Upgrades are counted in the inventory by id, just like items.
        case PRODUCT_OBJECT_UPGRADE:
            inventory->increaseItemCount(reward.id, reward.value);
            showStorageNewMark();
            break;
        case PRODUCT_OBJECT:
            // An id that is not in the object table stores nothing.
            if (DataMgr::instance()->getTbObject(reward.id)) inventory->storeNewObjects(reward.id, reward.value);
            showStorageNewMark();
            break;
        // Known types that add nothing here; listing them keeps them out of the failed check
        // below.
        case PRODUCT_TOY:
        case PRODUCT_GACHA_MAIL: break;
        default: GAME_FAILED_CHECK("Unknown mail attach type in LevelUpRewardPopup::takeAttach.");
    }
}

bool LevelUpRewardPopup::close() {
    // When the base does not close, the stage's after-level-up step must not run.
    if (!UILayerModal::close()) return false;
    if (StageTown* stage = StageTown::instance()) {
        stage->showHomeHUD();
        stage->onCloseLevelUpUI();
    }
    StoreReviewPopup::showPopupIfNeeded();
    return true;
}

void LevelUpRewardPopup::onClose(engine::Ref*) {
    getReward();
    close();
}
