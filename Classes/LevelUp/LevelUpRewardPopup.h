#pragma once
// The rewards of the new town level ("level_up_reward_compensation.ccbi"). Its button grants them to the
// inventory (no server action: the server grants its own), reports them and ends the level-up, offering
// the store review at every tenth level. Main thread.
#include "Data/TbTownRecords.h"
#include "LevelUp/LevelUpPopup.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"

class LevelUpRewardPopup : public LevelUpPopup {
public:
    static constexpr const char* kLayoutFile = "level_up_reward_compensation.ccbi";
    static constexpr const char* kClassName = "LevelUpRewardPopup";
    // Experience is the ETC reward of this id.
    static constexpr int kExpRewardId = 1;

    ENGINE_CREATE_FUNC(LevelUpRewardPopup)
    // Not yet opened; null (a failed check) when the layout yields no LevelUpRewardPopup.
    static LevelUpRewardPopup* createByCCB();
    // Opened on the stage when the current level has a reward row with a slot; true when it is open.
    static bool createPopup();

    // Every slot of the current level's row, in order, and one analytics event of them.
    static void getReward();
    // One slot; experience comes silently (no fly-in, no level check).
    static void takeAttach(const tbTownRewardInfo::rewardData& reward);

    // Shows the home HUD, ends the level-up and offers the store review.
    bool close() override;
    // Grants the rewards, then closes: the press removes the popup, so they are granted once.
    void onClose(engine::Ref* sender) override;

protected:
    LevelUpRewardPopup() : LevelUpPopup(LevelUpTable::TABLE_REWARD) {}
};

// Makes the layout class "LevelUpRewardPopup".
using LevelUpRewardPopupLoader = LayoutLoader<LevelUpRewardPopup, UILayerLoader>;
