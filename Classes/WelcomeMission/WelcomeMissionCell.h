#pragma once
// One row of the welcome programme's window ("main_welcome_mission_cell.ccbi"): the mission's icon, title,
// gauge and up to three reward slots; its reward button pays a complete mission, its move button leads to
// where the mission is done (a building on the map, a shop tab, the friends list, the set book) or says
// there is no such place. The row keeps only the mission's id and finds the mission again on every use.
// Main thread.
#include <array>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine
struct WelcomeMission;

class WelcomeMissionCell : public engine::Layer,
                           public LayoutSelectorResolver,
                           public engine::MemberVariableAssigner,
                           public engine::NodeLoaderListener,
                           public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "main_welcome_mission_cell.ccbi";
    static constexpr const char* kClassName = "WelcomeMissionCell";
    static constexpr int kSlots = 3;
    // Each reward's fly-in starts this much after the one before it.
    static constexpr float kFlightStep = 0.5f;
    // A gauge at most this wide draws no bar.
    static constexpr float kEmptyGauge = 0.001f;
    static constexpr float kMapScrollSeconds = 0.3f;

    ENGINE_CREATE_FUNC(WelcomeMissionCell)
    // A new row with its layout's timelines; null when the layout gives none.
    static WelcomeMissionCell* createByCCB();

    // Draws the mission of the player's group with that id; a mission the event lacks is a failed check
    // and the row keeps what it showed.
    void setData(int missionId);
    int getMissionId() const { return m_missionId; }
    // The entrance timeline of the mission's state.
    void showOpenAni();

    // --- handlers --------------------------------------------------------------------------------------
    // A complete, unpaid mission: every reward paid with its fly-in, the mission handed to the manager.
    void onRewardBtn(engine::Ref* sender);
    // To where the mission is done, closing the window; the cannot-move message when there is no such place.
    void onMoveBtn(engine::Ref* sender);

    // --- layout ------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    WelcomeMissionCell() = default;

private:
    struct Slot {
        engine::Node* node = nullptr;
        engine::Sprite* icon = nullptr;
        engine::Label* amount = nullptr;
    };
    // The row's mission in the running programme; null without either.
    WelcomeMission* mission() const;
    void drawSlots(const WelcomeMission& mission);
    void drawGauge(const WelcomeMission& mission);
    // Where reward i's fly-in starts: its slot's icon, or the row's centre past the slots.
    engine::Vec2 flightStart(int index) const;
    // The share of the player's missions rewarded, in whole percent.
    static int completeRate();

    int m_missionId = 0;
    engine::Sprite* m_icon = nullptr;
    engine::Label* m_title = nullptr;
    std::array<Slot, kSlots> m_slots{};
    engine::Scale9Sprite* m_gauge = nullptr;
    engine::Label* m_gaugeText = nullptr;
    float m_fullGaugeWidth = 0.f;
};

// Makes the layout class "WelcomeMissionCell".
using WelcomeMissionCellLoader = LayoutLoader<WelcomeMissionCell, UILayerLoader>;
