/*
 * Draws one user of a friends list and turns the entry's buttons into requests. The entry stores
 * only a user id and a tab and looks the user's record up again for each drawing step and each
 * press, so it holds no pointer that could outlast the list. A fill is setInfo followed by
 * refresh, which picks a timeline and then sets texts, pictures and buttons for the tab. The
 * handlers check the record as it is at the press, then pass the id to SocialMgr or the stage;
 * deleting first asks through a message box.
 */
#include "Social/SocialListItem.h"

#include <string>

#include "Adjust/TDManager.h"
#include "Data/DataMgr.h"
#include "Data/TbSocialRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "PortraitMgr.h"
#include "Social/FriendInfo.h"
#include "Social/SocialListPopupUI.h"
#include "Social/SocialMgr.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr const char* kInvalidTab = "invalid tab type.";
constexpr const char* kVisitSource = "SocialList";

void showNotice(const char* key) {
    // Without a stage there is nowhere to show the message and the call does nothing.
    if (StageInterface* stage = StageInterface::instance()) stage->showMessage(STR::getUIText(key), MsgBox::TYPE_OK, "", 0.f);
}

// Below the friend limit; the message box says so otherwise.
bool hasRoomForAFriend() {
    // The comparison is strict because the request would add one more: with a limit of 50, a list
    // of 49 passes and a list of 50 brings up the message.
    if (SocialMgr::instance()->getFriendListSize() < static_cast<std::size_t>(DataMgr::instance()->getFriendMaxCount())) {
        return true;
    }
    showNotice("CANNOT_ACCEPT_FRIEND_POPUP_TEXT");
    return false;
}

// The guide town has looks of its own on the friends, setting and visitors tabs; the other tabs
// ignore the flag. Recommended and search share "tab2". Null marks a tab without a timeline, which
// refresh reports.
const char* timelineFor(FRIEND_LIST_TAB_TYPE tab, bool guideTown) {
    switch (tab) {
        case FRIEND_LIST_TAB_TYPE::TAB_FRIENDS: return guideTown ? "tab1_master" : "tab1_normal";
        case FRIEND_LIST_TAB_TYPE::TAB_FRIENDS_SETTING:
            return guideTown ? "tab1_master_setting_mode" : "tab1_setting_mode";
        case FRIEND_LIST_TAB_TYPE::TAB_RECOMMENDED:
        case FRIEND_LIST_TAB_TYPE::TAB_SEARCH: return "tab2";
        case FRIEND_LIST_TAB_TYPE::TAB_SUGGESTED: return "tab3";
        case FRIEND_LIST_TAB_TYPE::TAB_VISITORS: return guideTown ? "tab4_master" : "tab4";
        default: return nullptr;
    }
}

}  // namespace

SocialListItem* SocialListItem::createByCCB() {
    auto* item = LayoutFile::read<SocialListItem>(kLayoutFile, {{kClassName, SocialListItemLoader::loader()}});
    if (!item) GAME_FAILED_CHECK("SocialListItem loading failed.");
    return item;
}

// --- what the row sets -----------------------------------------------------------------------------------

void SocialListItem::setInfo(const FriendInfo* info, FRIEND_LIST_TAB_TYPE tab) {
    // Id 0 stands for no user, so a null record empties the entry instead of keeping the last
    // user's id.
    _userId = info ? info->userId : 0;
    _tabType = tab;
}

const FriendInfo* SocialListItem::getFriendInfo() const {
    // Null comes back for an empty entry and also when the tab's list no longer holds the user, so
    // callers have to check it each time.
    return _userId != 0 ? FriendListTab::findUser(_tabType, _userId) : nullptr;
}

// --- drawing ---------------------------------------------------------------------------------------------

void SocialListItem::refresh() {
    const FriendInfo* info = getFriendInfo();
    // Without a record the guide town flag is false, so an empty entry gets the tab's normal
    // timeline.
    const char* timeline = timelineFor(_tabType, info && info->isGuideTown());
    // An unknown tab is reported but does not stop the drawing; the steps below still run. An
    // entry without a manager skips the timeline in silence.
    if (!timeline) GAME_FAILED_CHECK(kInvalidTab);
    else if (getAnimationManager()) runTimeline(timeline);
    setNickname();
    setLevel();
    setDate();
    setProfileImage();
    // Bookmark buttons are set on the friends tab alone; the setting tab, though it also shows
    // friends, leaves them to its timeline.
    if (_tabType == FRIEND_LIST_TAB_TYPE::TAB_FRIENDS) refreshBookmarkBtnState();
    if (_tabType == FRIEND_LIST_TAB_TYPE::TAB_RECOMMENDED || _tabType == FRIEND_LIST_TAB_TYPE::TAB_SEARCH ||
        _tabType == FRIEND_LIST_TAB_TYPE::TAB_VISITORS) {
        refreshFriendBtnState();
    }
    if (_tabType == FRIEND_LIST_TAB_TYPE::TAB_VISITORS) setReceiveGiftImage();
    // Unlike the setters above, which change nothing without a record, this one hides the mark
    // then.
    CommonUtil::setVisible(_spVisited, info && info->visited);
}

void SocialListItem::setNickname() {
    const FriendInfo* info = getFriendInfo();
    if (!_lblName || !info) return;
    const bool unlimited =
        _tabType == FRIEND_LIST_TAB_TYPE::TAB_SUGGESTED || _tabType == FRIEND_LIST_TAB_TYPE::TAB_VISITORS;
    // The width is set on every fill, because an entry may be reused on another tab. Suggested
    // users and visitors get 0, which lifts the limit; the rest get back the layout's width, saved
    // in onNodeLoaded.
    _lblName->setDimensions(unlimited ? 0.f : _nameWidth, _lblName->getDimensions().height);
    // For the guide town the nickname field holds a text key, so it is looked up; a player's
    // nickname is shown as it is.
    const std::string name = info->isGuideTown() ? STR::getUIText(info->nickname) : info->nickname;
    CommonUtil::setString(_lblName, name, true, 0.f, 1);
}

void SocialListItem::setLevel() {
    if (const FriendInfo* info = getFriendInfo()) CommonUtil::setString(_lblLevel, std::to_string(info->level));
}

void SocialListItem::setDate() {
    const FriendInfo* info = getFriendInfo();
    if (!info) return;
    if (info->isGuideTown()) {
        // The guide town has no login time to show; the blank text also clears the date of a user
        // shown here earlier.
        CommonUtil::setString(_lblDate, "");
        return;
    }
    // The difference is taken in 64 bits and only then narrowed, so it is the gap that must fit 32
    // bits, not the times: a current time of 1,700,003,600 and a last login at 1,700,000,000 give
    // 3600.
    const int64_t since = EnvMgr::instance()->getCurrentTime() - info->lastLoginTime;
    CommonUtil::setString(_lblDate, TimeUtil::toBeforeString(static_cast<int32_t>(since)));
}

void SocialListItem::setProfileImage() {
    const FriendInfo* info = getFriendInfo();
    if (!info) return;
    CommonUtil::setVisible(_spProfileNo, false);
    const bool guideTown = info->isGuideTown();
    // Exactly one of the two pictures is visible. Both are set each time, so an entry that changes
    // from the guide town to a player, or back, does not keep the wrong one.
    CommonUtil::setVisible(_spProfile, !guideTown);
    CommonUtil::setVisible(_spProfileGuideTown, guideTown);
    // A portrait is requested for players only; the guide town's picture comes from the layout.
    if (!guideTown) CommonUtil::setTexture(_spProfile, PortraitMgr::instance()->getPortrait(info->imageUrl.c_str(), false));
}

void SocialListItem::refreshBookmarkBtnState() {
    const FriendInfo* info = getFriendInfo();
    if (!info) return;
    const bool canBookmark = !info->isGuideTown();
    // A player shows exactly one of the two buttons, depending on the bookmark; the guide town
    // shows neither.
    CommonUtil::setVisible(_btnBookmark, canBookmark && !info->bookmarked);
    CommonUtil::setVisible(_btnBookmarkCancel, canBookmark && info->bookmarked);
}

void SocialListItem::refreshFriendBtnState() {
    const FriendInfo* info = getFriendInfo();
    if (!info) return;
    if (info->status == FriendInfo::FRIEND) {
        // The add button is hidden for friends: the gift mark takes its place.
        if (_spGiftBg && _btnFriendAdd) _spGiftBg->setPositionX(_btnFriendAdd->getPositionX());
    } else if (_spGiftBg) {
        // Back to the layout's place: an entry that showed a friend before has its mark moved to
        // the add button's position, and would keep it there for the next user.
        _spGiftBg->setPositionX(_giftBgX);
    }
    // The three tests are on one status, so at most one button shows: add for NONE, apply for
    // APPLY, accept for WAIT. A FRIEND shows none of them.
    CommonUtil::setVisible(_btnFriendAdd, info->status == FriendInfo::NONE);
    CommonUtil::setVisible(_btnFriendApply, info->status == FriendInfo::APPLY);
    CommonUtil::setVisible(_btnFriendAccept, info->status == FriendInfo::WAIT);
}

void SocialListItem::setReceiveGiftImage() {
    const FriendInfo* info = getFriendInfo();
    if (!info) return;
    const GiftInfo* gift = SocialMgr::instance()->getReceiveMyTownGiftInfoFromUserId(info->userId);
    if (!gift) {
        // Hidden explicitly, since the entry may have shown a visitor with a gift before.
        CommonUtil::setVisible(_spGiftBg, false);
        return;
    }
    // A gift box the table does not know leaves the mark as it was.
    const SocialGiftInfo* box = DataMgr::instance()->getSocialGiftInfo(gift->giftBoxId);
    if (!box) return;
    CommonUtil::setVisible(_spGiftBg, true);
    // A refused name blanks the picture: the row may have shown another visitor's box before.
    CommonUtil::setTexture(_spGift, box->imageFile());
}

// --- buttons ---------------------------------------------------------------------------------------------

void SocialListItem::onProfile(engine::Ref*) {
    if (!getFriendInfo()) return;
    SoundMgr::instance()->playEff("ui_button.mp3", false);
    if (StageTown* stage = StageTown::instance()) stage->openProfilePopupUserId(_userId);
}

void SocialListItem::onVisit(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    // The source name tells the visit where it was started from; the add and accept handlers give
    // the same one to the tracking.
    if (getFriendInfo() && stage) stage->visitFriendTown(_userId, kVisitSource);
}

void SocialListItem::onBookmark(engine::Ref*) {
    const FriendInfo* info = getFriendInfo();
    // The state is tested again at the press, because the record may have changed since the button
    // was drawn; a user already bookmarked sends no second request.
    if (info && !info->isGuideTown() && !info->bookmarked) SocialMgr::instance()->reqFriendBookmarkAdd(_userId);
}

void SocialListItem::onBookmarkCancel(engine::Ref*) {
    const FriendInfo* info = getFriendInfo();
    if (info && !info->isGuideTown() && info->bookmarked) SocialMgr::instance()->reqFriendBookmarkRemove(_userId);
}

void SocialListItem::onAdd(engine::Ref*) {
    // The record is checked first, so an empty entry never brings up the message about the friend
    // limit.
    if (!getFriendInfo() || !hasRoomForAFriend()) return;
    TDManager::instance()->trackApplyFriend(_userId, kVisitSource);
    SocialMgr::instance()->reqFriendApply(_userId);
}

void SocialListItem::onAccept(engine::Ref*) {
    // Accepting adds a friend just as applying may, so it passes the same limit check before it is
    // tracked and requested.
    if (!getFriendInfo() || !hasRoomForAFriend()) return;
    TDManager::instance()->trackAddFriend(_userId, kVisitSource);
    SocialMgr::instance()->reqFriendAccept(_userId);
}

void SocialListItem::onReject(engine::Ref*) {
    // No limit check here, as a rejection adds nobody to the list.
    if (getFriendInfo()) SocialMgr::instance()->reqFriendReject(_userId);
}

void SocialListItem::onDelete(engine::Ref*) {
    const FriendInfo* info = getFriendInfo();
    // The guide town cannot be deleted, so the question is not even asked for it.
    if (!info || info->isGuideTown()) return;
    StageTown* stage = StageTown::instance();
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("DELETE_FRIEND_POPUP_TEXT"), MsgBox::TYPE_OK_CANCEL);
    if (!box || !stage) return;
    // The entry may be reused for another user before OK: the box keeps the id shown now.
    engine::RefPtr<SocialListItem> self(this);
    const int64_t userId = _userId;
    // The callback holds a reference to the entry, which keeps it alive while the box is open, and
    // its own copy of the id: if user 7 is shown now and the entry is refilled with user 9, OK
    // still deletes 7. Cancel has no callback and changes nothing.
    box->setSelector(engine::CallFunc::create([self, userId] { self->deleteFriend(userId); }), nullptr);
    // The box is opened only if the stage has taken it.
    if (stage->addScreen(box, ZLayer::kMessage)) box->open();
}

// Uses the id passed in and not the member, which may belong to another user by the time OK is
// pressed.
void SocialListItem::deleteFriend(int64_t userId) {
    StageTown* stage = StageTown::instance();
    // The cast gives null if the child under that tag is missing or of another type; the popup is
    // then not told, but the deletion goes ahead.
    if (auto* popup = stage ? dynamic_cast<SocialListPopupUI*>(stage->getChildByTag(StageTag::kSocialList)) : nullptr) {
        // The popup is told before the request is made, so it already knows the id when the
        // request goes out.
        popup->noteFriendDeleteAsked(userId);
    }
    TDManager::instance()->trackDeleteFriend(userId);
    // Deleting a friend uses the same request as rejecting one.
    SocialMgr::instance()->reqFriendReject(userId);
}

// --- layout ----------------------------------------------------------------------------------------------

bool SocialListItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level", _lblLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_date", _lblDate)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_profile", _spProfile)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_profile_no", _spProfileNo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_profile_guide_town", _spProfileGuideTown)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_gift_bg", _spGiftBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_gift", _spGift)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_bookmark", _btnBookmark)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_bookmark_cancel", _btnBookmarkCancel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_friend_add", _btnFriendAdd)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_friend_apply", _btnFriendApply)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_friend_accept", _btnFriendAccept)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_visited", _spVisited)) return true;
    return false;
}

engine::SEL_MenuHandler SocialListItem::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onProfile", menu_selector(SocialListItem::onProfile)},
                                   {"onVisit", menu_selector(SocialListItem::onVisit)},
                                   {"onBookmark", menu_selector(SocialListItem::onBookmark)},
                                   {"onBookmarkCancel", menu_selector(SocialListItem::onBookmarkCancel)},
                                   {"onAdd", menu_selector(SocialListItem::onAdd)},
                                   {"onAccept", menu_selector(SocialListItem::onAccept)},
                                   {"onReject", menu_selector(SocialListItem::onReject)},
                                   {"onDelete", menu_selector(SocialListItem::onDelete)}});
}

// Saves the layout's own values before any fill changes them: refreshFriendBtnState moves the gift
// mark and setNickname alters the label's width, and both return to what is stored here. Read
// after a fill, the position could be the add button's and the width 0.
void SocialListItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (_spGiftBg) _giftBgX = _spGiftBg->getPositionX();
    if (_lblName) _nameWidth = _lblName->getDimensions().width;
}
