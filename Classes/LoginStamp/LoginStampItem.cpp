/*
 * Shows one day of a login stamp event and plays its stamping. setInfo has to come first: it keeps
 * the day's reward, picks the look from the login count and the day's flags, and draws the
 * picture. That picture sits in the item itself, or for today's stamp in a nested icon inside
 * _iconHolder. complete then plays the stamp and moves the picture back, and showReward sends the
 * reward effect across the stage and marks new mail.
 */
#include "LoginStamp/LoginStampItem.h"

#include "Event/EventRecords.h"
#include "Frame/STR.h"
#include "Hud/StageTownHud.h"
#include "LoginStamp/LoginStampItemIcon.h"
#include "Mail/MailMgr.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// The day a reached flag marks last: the one to stamp today; 0 when none is reached.
int todaysDay(const LoginStampEvent& event) {
    // Entries are read in list order and the last flagged one wins: with days 1, 2 and 3 flagged
    // the result is 3.
    int day = 0;
    for (const LoginStampReward& entry : event.rewards) {
        if (entry.is_reward) day = entry.id;
    }
    return day;
}

}  // namespace

void LoginStampItem::setInfo(LoginStampEvent* event, int index) {
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (!event || index < 0 || static_cast<std::size_t>(index) >= event->rewards.size()) return;
    const LoginStampReward& entry = event->rewards[static_cast<std::size_t>(index)];
    // Points into the event's own list, so the event must outlive this item and its rewards must
    // not be moved while the item is in use.
    _reward = &entry;
    _day = entry.id;
    CommonUtil::setString(_name, std::to_string(_day) + STR::getUIText("DAY"));
    const std::string amount = make_string::formatNumber(entry.reward.value);
    CommonUtil::setString(_count, amount);
    CommonUtil::setString(_countLast, amount);
    // login_cnt counts from 1 and index from 0: with a count of 5, the entry at index 4 gets the
    // last look.
    if (index == event->login_cnt - 1) {
        last();
    } else {
        normal();
    }
    bool isToday = false;
    // A collected day is tested first, so it shows as ended even when it is also today's.
    if (entry.is_get) {
        end();
    } else if (entry.is_reward && entry.id == todaysDay(*event)) {
        today();
        isToday = true;
    }
    refreshIcon(isToday);
}

engine::Sprite* LoginStampItem::pictureNodeOf(engine::Sprite* icon, engine::Sprite* other) const {
    // Currency goes to the first sprite and other rewards to the second. The caller passes the
    // pair, so the same rule serves the item and its nested icon.
    return _reward && _reward->reward.type == "CURRENCY" ? icon : other;
}

void LoginStampItem::refreshIcon(bool today) {
    if (!_reward) return;
    engine::Sprite* picture = pictureNodeOf(_icon, _iconOther);
    if (today) {
        // Today's picture is drawn by the nested icon, so both of the item's own sprites are
        // hidden.
        CommonUtil::setVisible(_icon, false);
        CommonUtil::setVisible(_iconOther, false);
    } else {
        setIcon(picture, picture == _icon ? _iconOther : _icon);
    }
    if (!_iconHolder) return;
    // Looked up only for today. On other days, or when the tagged child is missing or of another
    // type, the result is null and the holder is hidden.
    auto* nested = today ? dynamic_cast<LoginStampItemIcon*>(_iconHolder->getChildByTag(kIconTag)) : nullptr;
    _iconHolder->setVisible(nested != nullptr);
    if (!nested) return;
    engine::Sprite* nestedPicture = pictureNodeOf(nested->getIcon(), nested->getIconOther());
    setIcon(nestedPicture, nestedPicture == nested->getIcon() ? nested->getIconOther() : nested->getIcon());
}

void LoginStampItem::setIcon(engine::Sprite* show, engine::Sprite* hide) {
    if (!_reward) return;
    if (show) {
        show->setVisible(true);
        // The picture is loaded only for the sprite being shown; the other is just hidden.
        CommonUtil::showPicture(show, IconUtil::getFromType(_reward->reward.type, _reward->reward.id, nullptr, true));
    }
    CommonUtil::setVisible(hide, false);
}

void LoginStampItem::runEffect(const char* name) {
    // Without a player the effect is skipped, and complete still refreshes the picture.
    if (_effectPlayer) _effectPlayer->runAnimationsForSequenceNamed(name);
}

void LoginStampItem::complete() {
    runEffect("stamping");
    // The day no longer counts as today, so the picture returns to the item's own sprite and the
    // holder is hidden.
    refreshIcon(false);
}

void LoginStampItem::showReward() {
    if (!_icon) return;
    const engine::Size size = _icon->getContentSize();
    // The effect runs on the stage, so the icon's centre is converted to world space: for a 60 by
    // 40 icon, the point (30, 20).
    const engine::Vec2 from = _icon->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    StageTown* stage = StageTown::instance();
    if (!stage || !_reward) return;
    stage->showEffect(from, _reward->reward.type, static_cast<long>(_reward->reward.id), _reward->reward.value, true, 0.f);
    // Reached only with both a stage and a reward, so the mail count and the mark on the HUD
    // follow the effect.
    MailMgr::instance()->addUnknownMail();
    if (StageTownHud* hud = stage->getHud()) hud->showMailNewMark(true);
}

bool LoginStampItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "name", _name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_icon", _iconHolder)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_other", _iconOther)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "count", _count)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "count_last", _countLast)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_effect", _effectLayer)) return true;
    return false;
}
