#pragma once
// The invite-friend event popup, as far as the town refreshes it and takes its reward.
#include "UI/LayoutScreen.h"

class InviteFriendEventUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "event_invite_popup.ccbi";
    static constexpr const char* kClassName = "InviteFriendEventUI";

    ENGINE_CREATE_FUNC(InviteFriendEventUI)
    // Not yet opened; null (a failed check) when the layout yields no InviteFriendEventUI.
    static InviteFriendEventUI* createByCCB() { return LayoutScreen::read<InviteFriendEventUI>(); }
    void getReward() { ++_rewardsTaken; }
    int getRewardCount() const { return _rewardsTaken; }

protected:
    InviteFriendEventUI() = default;

private:
    int _rewardsTaken = 0;
};

// Makes the layout class "InviteFriendEventUI".
using InviteFriendEventUILoader = LayoutLoader<InviteFriendEventUI, UILayerLoader>;
