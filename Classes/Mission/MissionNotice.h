#pragma once
// The toast over the town when a daily mission or an achievement first becomes claimable: its title and
// icon, then "open" (daily) or "open_detail" (any other) of its layout, queued with the other toasts.
// It takes no touches.
#include "Mission/MissionToast.h"
#include "UI/LayoutScreen.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class MissionData;

class MissionNotice : public MissionToast,
                      public engine::MemberVariableAssigner,
                      public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "main_quest_mission_show.ccbi";
    static constexpr const char* kClassName = "MissionNotice";

    ENGINE_CREATE_FUNC(MissionNotice)
    // Not yet added; null (a failed check) when the layout yields no MissionNotice.
    static MissionNotice* createByCCB();

    // Title and icon of the mission; null changes nothing. Only the id is kept.
    void setMissionData(MissionData* data);
    int getMissionId() const { return m_missionId; }
    void run() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    MissionNotice() = default;

private:
    engine::Label* lbl_title = nullptr;
    engine::Sprite* icon = nullptr;
    int m_missionId = 0;  // 0 until a mission is given
};

// Makes the layout class "MissionNotice".
using MissionNoticeLoader = LayoutLoader<MissionNotice, engine::LayerLoader>;
