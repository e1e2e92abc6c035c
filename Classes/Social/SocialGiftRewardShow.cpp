/*
 * Keeps the reward passed to setReward in three fields, because the same type, id and amount are
 * needed twice: at once for the icon and label, and again in close for the effect in the town. A
 * touch lock and two one-shot timers pace the show, and a tap, the timer or a direct call all end
 * in close. The open state guards both ends, so neither the start nor the closing effects run
 * twice.
 */
#include "Social/SocialGiftRewardShow.h"

#include "Frame/SoundMgr.h"
#include "Social/SocialGiftUI.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/base/Selectors.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr const char* kRewardSound = "mokko_reward_gain.mp3";
constexpr const char* kCurrencyReward = "CURRENCY";

}  // namespace

SocialGiftRewardShow* SocialGiftRewardShow::createByCCB() {
    return LayoutScreen::read<SocialGiftRewardShow, SocialGiftRewardShowLoader>();
}

bool SocialGiftRewardShow::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "count", _count)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void SocialGiftRewardShow::setReward(const std::string& type, int id, int amount) {
    _rewardType = type;
    _rewardId = id;
    _rewardAmount = amount;
    // The icon and label must already be bound by the layout, so this follows createByCCB.
    CommonUtil::setTexture(_icon, IconUtil::getFromType(type, id, nullptr, false));
    const char* prefix = type == kCurrencyReward ? "+" : "x";
    CommonUtil::setString(_count, prefix + make_string::formatNumber(amount));
}

// --- open and close --------------------------------------------------------------------------------------

bool SocialGiftRewardShow::open() {
    // A refused open leaves the lock, the timers and the sound of the running show alone.
    if (!UILayerModal::open()) return false;
    _touchLocked = true;
    scheduleOnce(schedule_selector(SocialGiftRewardShow::onTouchEnable), kTouchLockSeconds);
    // Without its timelines the show stays until it is tapped.
    if (getAnimationManager()) {
        runTimeline("open");
        scheduleOnce(schedule_selector(SocialGiftRewardShow::onClose), kAutoCloseSeconds);
    }
    SoundMgr::instance()->playEff(kRewardSound, false);
    return true;
}

void SocialGiftRewardShow::onTouchEnable(float) { _touchLocked = false; }

void SocialGiftRewardShow::onClose(float) { close(); }

void SocialGiftRewardShow::onBg() {
    if (!_touchLocked) UILayerModal::onBg();
}

bool SocialGiftRewardShow::close() {
    // The fly-in, the mail and the gift screen's close happen once, whichever way the show closes.
    if (!isOpen()) return false;
    // A tap at 2 s closes the show before its 3 s timer, which must not fire afterwards.
    unschedule(schedule_selector(SocialGiftRewardShow::onTouchEnable));
    unschedule(schedule_selector(SocialGiftRewardShow::onClose));
    if (StageTown* stage = StageTown::instance()) {
        stage->showMailNew(true);
        if (_icon && _icon->getParent()) {
            // The icon's position is relative to its parent, so the parent converts it to world
            // space, before the base close.
            const engine::Vec2 from = _icon->getParent()->convertToWorldSpace(_icon->getPosition());
            stage->showMyTownEffect(from, _rewardType, _rewardId, _rewardAmount, 0.f);
        }
        if (auto* gift = dynamic_cast<SocialGiftUI*>(stage->getChildByTag(StageTag::kSocialGift))) gift->autoClose();
    }
    return UILayerModal::close();
}
