#pragma once
// The stamp card's reward, shown for a moment: its icon and amount, "open" and a sound. For 1 s it takes
// every tap and does nothing with it (the gift screen beneath gets none either); then a tap beside the
// board closes it, as does the 3 s close when the layout has its timelines. Closing
// flies the icon to the HUD, asks for the mail again (the reward comes as mail) and lets the gift screen
// close itself. The gift screen makes it (SocialGiftUI::showReward) and adds it over the town at z 7.
// Main thread.
#include <string>

#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class SocialGiftRewardShow : public UILayerModal {
public:
    static constexpr const char* kLayoutFile = "social_stamp_reward.ccbi";
    static constexpr const char* kClassName = "SocialGiftRewardShow";
    static constexpr float kTouchLockSeconds = 1.f;
    static constexpr float kAutoCloseSeconds = 3.f;

    ENGINE_CREATE_FUNC(SocialGiftRewardShow)
    // Neither added nor open; null (a failed check) when the layout yields no SocialGiftRewardShow.
    static SocialGiftRewardShow* createByCCB();

    // The reward kind ("CURRENCY", "ITEM", ...), its id and amount: the icon, and "+1,000" for a currency,
    // "x3" for anything else.
    void setReward(const std::string& type, int id, int amount);

    // --- open and close -----------------------------------------------------------------------------------
    // False, starting nothing again, when already open.
    bool open() override;
    // The schedules cancelled, then the fly-in, the mail asked again and the gift screen's own close.
    bool close() override;
    void onTouchEnable(float dt);
    void onClose(float dt);
    // A tap beside the board closes the show once the first second is over.
    void onBg() override;
    bool isTouchLocked() const { return _touchLocked; }

    // --- layout -------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    SocialGiftRewardShow() = default;

private:
    std::string _rewardType;
    int _rewardId = 0;
    int _rewardAmount = 0;
    bool _touchLocked = false;
    engine::Sprite* _icon = nullptr;
    engine::Label* _count = nullptr;
};

// Makes the layout class "SocialGiftRewardShow".
using SocialGiftRewardShowLoader = LayoutLoader<SocialGiftRewardShow, UILayerLoader>;
