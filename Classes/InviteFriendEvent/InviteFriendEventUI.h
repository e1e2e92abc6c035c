#pragma once
// The friend-invitation event popup: the invited count, a gauge along the five step marks, each step's
// reward in its state, the time left and the link to copy. Tapping a reached reward claims every reached
// step not yet received; the server sends the rewards as mail. It reads the valid invitation event again
// on every use, so an event that ends or is replaced leaves it nothing stale. Main thread.
#include <array>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine
class IconLabel;
class InviteFriendEvent;
class InviteFriendEventRewardItem;
class InviteFriendMark;

class InviteFriendEventUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "event_invite_popup.ccbi";
    static constexpr const char* kClassName = "InviteFriendEventUI";
    static constexpr int kSlots = 5;

    ENGINE_CREATE_FUNC(InviteFriendEventUI)
    ~InviteFriendEventUI() override;
    // Neither added nor open; null (a failed check) when the layout yields no InviteFriendEventUI.
    static InviteFriendEventUI* createByCCB();

    // --- open and refresh ------------------------------------------------------------------------------
    // Up without a valid event is false: the popup then shows no event and does not count down.
    // Otherwise the event's fresh user data is asked for and the countdown starts.
    bool open() override;
    void refresh() override;
    // Each second: the time left of the event opened; once it is over the popup says so and closes.
    void update(float dt) override;
    // Claims every reached step not yet received: one reward check, the rewards' fly-ins a second apart.
    void getReward();

    // --- handlers --------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    // The player's invitation link to the paste board.
    void onCopyUrl(engine::Ref* sender);

    // --- layout ----------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    InviteFriendEventUI() = default;

private:
    void refreshSlots(const InviteFriendEvent& event);
    void refreshGauge(const InviteFriendEvent& event);
    void showRemainTime(const InviteFriendEvent& event);

    engine::Label* m_lblTitle = nullptr;
    engine::Label* m_lblDesc = nullptr;
    engine::Label* m_lblInviteFriend = nullptr;
    engine::Label* m_lblCount = nullptr;
    engine::Label* m_lblUrl = nullptr;
    IconLabel* m_lblRemainTime = nullptr;
    std::array<engine::Label*, kSlots> m_lblNum{};
    engine::Scale9Sprite* m_gauge = nullptr;
    std::array<InviteFriendEventRewardItem*, kSlots> m_rewards{};
    std::array<InviteFriendMark*, kSlots> m_marks{};
    int m_openedEventId = 0;
};

// Makes the layout class "InviteFriendEventUI".
using InviteFriendEventUILoader = LayoutLoader<InviteFriendEventUI, UILayerLoader>;
