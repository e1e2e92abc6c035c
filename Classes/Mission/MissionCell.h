#pragma once
// What a row of the mission window's two lists shares: the mission icon, the reward slots, the progress
// gauge and text, the three states with their timelines, and the taking of a reward with its fly-ins and
// analytics. The row keeps only the mission's id and finds the mission again on every use, since the
// mission manager replaces and sorts its lists. Main thread.
#include <array>
#include <string>

#include "Data/MissionInfo.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine
class MissionData;

class MissionCell : public engine::Layer,
                    public LayoutSelectorResolver,
                    public engine::MemberVariableAssigner,
                    public engine::NodeLoaderListener,
                    public LayoutAnimated {
public:
    static constexpr int kMaxSlots = 4;
    static constexpr float kFlightStep = 0.5f;
    // A gauge at most this wide draws no bar.
    static constexpr float kEmptyGauge = 0.001f;

    // Binds the row to a mission of its list and draws it; a mission gone from the list is a failed check.
    void setData(int missionId);
    int getMissionId() const { return m_missionId; }
    // The opening timeline of the row's state.
    void showOpenAni();
    // A ready mission's reward: fly-ins from the slots, every currency and experience credited, the mission
    // handed to the manager, the row shown received. Anything else does nothing.
    void onRewardBtn(engine::Ref* sender);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    MissionCell(MissionInfo::MISSION_INFO_TYPE kind, int slots);

    // The list's texts of the mission.
    virtual void drawTexts(const MissionInfo& info, const MissionData& mission) = 0;
    // The analytics' task type and reason of a taken reward.
    virtual const char* taskType() const = 0;
    virtual int rewardReason() const = 0;

    MissionData* mission() const;
    // The description of the mission's text key, its one argument chosen by the mission's type; false when
    // the named item or object is unknown (the label then keeps its text).
    bool describe(const MissionInfo& info, const MissionData& mission, std::string& text) const;

    MissionInfo::MISSION_INFO_TYPE m_kind;
    engine::Label* m_title = nullptr;

private:
    struct Slot {
        engine::Node* node = nullptr;
        engine::Sprite* icon = nullptr;
        engine::Label* amount = nullptr;
    };
    void drawSlots(const MissionInfo& info);
    void drawGauge(const MissionData& mission);
    // Flies reward i in from its slot after the delay; false when it has no start point.
    bool flyIn(const Reward& reward, int index, float delay);
    static const char* stateTimeline(const MissionData& mission, bool opening);

    int m_slots;
    int m_missionId = 0;
    engine::Sprite* m_icon = nullptr;
    engine::Scale9Sprite* m_gauge = nullptr;
    engine::Label* m_gaugeText = nullptr;
    std::array<Slot, kMaxSlots> m_slotNodes{};
    float m_fullGaugeWidth = 0.f;
};
