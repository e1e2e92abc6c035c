#pragma once
// One row of the achievement list ("main_quest_challenge_cell.ccbi"): the achievement's title, its
// description naming the goal or what it asks for, four reward slots; no move button. Main thread.
#include "Mission/MissionCell.h"
#include "UI/LayoutLoader.h"
#include "engine/layout/LayerLoader.h"

class AchieveCell : public MissionCell {
public:
    static constexpr const char* kLayoutFile = "main_quest_challenge_cell.ccbi";
    static constexpr const char* kClassName = "AchieveCell";
    static constexpr int kSlots = 4;

    ENGINE_CREATE_FUNC(AchieveCell)
    // A new row with its layout's manager; null when the layout gives none.
    static AchieveCell* createByCCB();

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    AchieveCell() : MissionCell(MissionInfo::ACHIEVE, kSlots) {}

    void drawTexts(const MissionInfo& info, const MissionData& mission) override;
    const char* taskType() const override { return "ACHIEVE"; }
    int rewardReason() const override;

private:
    engine::Label* m_description = nullptr;
};

// Makes the layout class "AchieveCell".
using AchieveCellLoader = LayoutLoader<AchieveCell, engine::LayerLoader>;
