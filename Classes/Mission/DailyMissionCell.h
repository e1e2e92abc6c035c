#pragma once
// One row of the daily mission list ("main_quest_daily_cell.ccbi"): the description built around the
// goal or the item or object asked for, three reward slots, and the move button that leads to where the
// mission is done. Main thread.
#include "Mission/MissionCell.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"

class DailyMissionCell : public MissionCell {
public:
    static constexpr const char* kLayoutFile = "main_quest_daily_cell.ccbi";
    static constexpr const char* kClassName = "DailyMissionCell";
    static constexpr int kSlots = 3;
    static constexpr float kCameraSeconds = 0.3f;

    ENGINE_CREATE_FUNC(DailyMissionCell)
    // A new row with its layout's manager; null when the layout gives none.
    static DailyMissionCell* createByCCB();

    // Leads to the mission's place: the camera to the first fitting building, or the friend list; the
    // message "NOT_ABLE_TO_MOVE" where there is none.
    void onMoveBtn(engine::Ref* sender);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    DailyMissionCell() : MissionCell(MissionInfo::DAILY, kSlots) {}

    void drawTexts(const MissionInfo& info, const MissionData& mission) override;
    const char* taskType() const override { return "DAILY"; }
    int rewardReason() const override;
};

// Makes the layout class "DailyMissionCell".
using DailyMissionCellLoader = LayoutLoader<DailyMissionCell, UILayerLoader>;
