#pragma once
// The toast over the town when a welcome mission reaches its goal: the mission's title over the layout's
// own icon, then "open", queued with the mission toasts. It takes no touches.
#include "Mission/MissionToast.h"
#include "UI/LayoutScreen.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
struct WelcomeMission;

class WelcomeMissionNotice : public MissionToast,
                             public engine::MemberVariableAssigner,
                             public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "main_welcome_mission_show.ccbi";
    static constexpr const char* kClassName = "WelcomeMissionNotice";

    ENGINE_CREATE_FUNC(WelcomeMissionNotice)
    // Not yet added; null (a failed check) when the layout yields no WelcomeMissionNotice.
    static WelcomeMissionNotice* createByCCB();

    // Null changes nothing; otherwise the mission's title. The icon keeps the layout's picture; only the
    // id is kept.
    void setWelcomeMissionData(WelcomeMission* mission);
    // The mission announced; 0 before a mission is given.
    int getMissionId() const { return m_missionId; }
    // "open", whatever the mission; a toast without a mission closes.
    void run() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    WelcomeMissionNotice() = default;

private:
    engine::Label* lbl_title = nullptr;
    engine::Sprite* icon = nullptr;
    int m_missionId = 0;
};

// Makes the layout class "WelcomeMissionNotice".
using WelcomeMissionNoticeLoader = LayoutLoader<WelcomeMissionNotice, engine::LayerLoader>;
