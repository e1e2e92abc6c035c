#pragma once
// One reward tier of the settlement popup's tier list ("event_settler_popup_item.ccbi"): the need, the
// reward's icon, amount and name, and the state (short of the need, waiting to be claimed, claimed). The
// row keeps its event's id and its tier's index and looks both up on every use; its state is the one it
// was drawn with until the list reloads. A tap on a waiting row makes the popup claim every waiting tier.
// Main thread.
#include <cstddef>
#include <cstdint>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

struct Reward;
class SettlementEvent;
class SettlementEventMissionStampAni;

class SettlementEventMissionItem : public engine::Layer,
                                   public LayoutSelectorResolver,
                                   public engine::MemberVariableAssigner,
                                   public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "event_settler_popup_item.ccbi";
    static constexpr const char* kClassName = "SettlementEventMissionItem";

    enum RewardState : int32_t { SHORT = 0, WAITING = 1, CLAIMED = 2 };

    ENGINE_CREATE_FUNC(SettlementEventMissionItem)
    // A new row with its layout's manager; null when the layout yields none.
    static SettlementEventMissionItem* createByCCB();

    // The row of that event's tier; the state as the event stands now.
    void setInfo(int eventId, std::size_t tier, RewardState state, bool last);
    RewardState getState() const { return _state; }
    std::size_t getTier() const { return _tier; }
    // Draws the row from the event's tier; a tier no longer there leaves the row as it was.
    void refresh();
    // After `delay` seconds: "done", the stamp, and the reward's icon flying to the mail button.
    void showRewardEffect(float delay);

    // --- handlers --------------------------------------------------------------------------------------
    void onTab(engine::Ref* sender);

    // --- layout ----------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    SettlementEventMissionItem() = default;

private:
    // The row's tier's reward as the event holds it now; null once the event or tier is gone.
    const Reward* findReward() const;
    void showReward(const Reward& reward);
    void stamp();

    int _eventId = 0;
    std::size_t _tier = 0;
    RewardState _state = SHORT;
    bool _last = false;
    SettlementEventMissionStampAni* _stampAni = nullptr;
};

// Makes the layout class "SettlementEventMissionItem".
using SettlementEventMissionItemLoader = LayoutLoader<SettlementEventMissionItem, engine::LayerLoader>;
