#pragma once
// The reward of one invitation step: a currency with its amount, an object's or item's icon, or a toy's
// figure with its grade, and its state's timeline (waiting, claimable, received). A tap on a claimable
// step claims every claimable step of the popup. Main thread.
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class InviteFriendEvent;
struct Reward;
class TbToy;

class InviteFriendEventRewardItem : public engine::Layer,
                                    public LayoutAnimated,
                                    public engine::MemberVariableAssigner,
                                    public LayoutSelectorResolver {
public:
    static constexpr int kToyTag = 1;

    ENGINE_CREATE_FUNC(InviteFriendEventRewardItem)

    // Shows the valid event's step (0 to 4) and its state; nothing without a valid event or past its steps.
    void setInfo(int step);
    int getStep() const { return m_step; }

    // --- handlers --------------------------------------------------------------------------------------
    // Claims, when the step is reached and not yet received.
    void onClick(engine::Ref* sender);

    // --- layout ----------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    InviteFriendEventRewardItem() = default;

private:
    // False when a toy's figure did not load: the item then runs no state timeline.
    bool showReward(const Reward& reward);
    void showCurrency(const Reward& reward);
    void showIcon(const std::string& picture);
    bool showToy(const TbToy* toy);
    void runStateTimeline(const InviteFriendEvent& event, const Reward& reward);

    engine::Sprite* m_iconCurrency = nullptr;
    engine::Label* m_lblCurrencyCount = nullptr;
    engine::Sprite* m_iconItem = nullptr;
    engine::Sprite* m_grade = nullptr;
    engine::Node* m_nodeToy = nullptr;
    int m_step = -1;
};

// Makes the layout class "InviteFriendEventRewardItem".
using InviteFriendEventRewardItemLoader = LayoutLoader<InviteFriendEventRewardItem, engine::LayerLoader>;
