/*
 * Fills the card from a stored copy of one player's profile and passes its button presses to the
 * stage and the social manager. setProfileInfo has to come before the card opens, because refresh
 * and the choice of timeline read that copy. The user id, the guide town check and the friend
 * status decide between the four modes. Friend requests leave the buttons as they are until an
 * answer arrives through refreshFriendStatus, which stores the new relation and redraws that part.
 * The delete question and the toy chooser hold a counted reference to the card, since their
 * callbacks run later.
 */
#include "Profile/ProfilePopup.h"

#include <algorithm>
#include <cstddef>

#include "Adjust/TDManager.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "PortraitMgr.h"
#include "Profile/ProfileInvitationPopup.h"
#include "Social/SocialMgr.h"
#include "Town/StageTown.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

// Names this card as the origin when a visit starts and when a friend request or acceptance is
// tracked.
const char* const kInflowPath = "ProfilePopup";
// Lower bound of the gauge's width in setExpGauge, so that a level just begun still shows a short
// bar.
constexpr float kMinGaugeWidth = 11.f;
// Marks the figure inside _nodeToy, so that showToyFigure can find and replace it.
constexpr int kToyFigureTag = 1;
constexpr int kToyballInfoMode = 1;
// From these counts on, the visitor labels show a fixed text with a plus. A total of 999999 is
// still formatted as a number, 1000000 becomes "999,999+"; for today the step lies between 9999
// and 10000.
constexpr int64_t kVisitorsTotalShown = 1000000;
constexpr int kVisitorsTodayShown = 10000;

// A row of three nodes with the gaps 1, 1 and 0, centred on x 0.
void centreRow(engine::Node* first, engine::Node* second, engine::Node* third) {
    // The row is laid out from the nodes as they are at this moment, so callers set the label
    // texts before they call.
    NodeSortInfo row(NodeSortDir::Right);
    row.addNodeWithGap(first, 1.f);
    row.addNodeWithGap(second, 1.f);
    row.addNodeWithGap(third, 0.f);
    NodeSortUtil::nodeSortToCenterWithGap(0.f, row);
}

// An OK (and cancel) box over every popup of the stage; nothing without the stage.
void openMessageBox(const char* textKey, MsgBox::TYPE type, int zLayer, engine::CallFunc* onOk) {
    StageTown* stage = StageTown::instance();
    MsgBox* box = stage ? MsgBox::createWithFormat(STR::getUIText(textKey), type) : nullptr;
    if (!box) return;
    // Only one action is passed on; the other slot stays null, so cancelling the delete question
    // sends nothing. With a null onOk the box merely informs.
    box->setSelector(onOk, nullptr);
    stage->addScreen(box, zLayer);
    box->open();
}

}  // namespace

ProfilePopup* ProfilePopup::createByCCB() { return LayoutScreen::read<ProfilePopup, ProfilePopupLoader>(); }

// --- the profile shown -----------------------------------------------------------------------------------

void ProfilePopup::setProfileInfo(const Json::Value& profile) {
    _profile.deserialize(profile);
    _userId = _profile.status.userId;
}

// Compares with the login id, which is the player's own. EnvMgr's getUserId is a different value:
// showMode uses it for the town on screen.
bool ProfilePopup::isMine() const { return _userId == EnvMgr::instance()->getLoginId(); }

// --- open and refresh --------------------------------------------------------------------------------------

void ProfilePopup::refresh() {
    // The mode comes first, as it starts the opening timeline and prepares the buttons; the
    // figures of the profile are then written into the nodes.
    showMode();
    CommonUtil::setTexture(_spPortrait, PortraitMgr::instance()->getPortrait(_profile.imageUrl.c_str(), false));
    // The guide town's nickname is looked up in the UI texts, while a player's nickname is shown
    // as received.
    const std::string name = isGuideTown() ? STR::getUIText(_profile.nickname) : _profile.nickname;
    CommonUtil::setString(_lblName, name, true, 0.f, 1);
    CommonUtil::setString(_lblLevel, "Lv." + std::to_string(_profile.status.level));
    // The same condition as in refreshFriendBookmark: the guide town gets no bookmark button even
    // when its status is that of a friend.
    if (!isGuideTown() && isFriend()) showBookmark(_profile.bookmarked);
    setExpGauge();
    setCollectionUI();
    setVisitorUI();
    setRepresentToyUI(_profile.representToy.toy_id, _profile.representToy.toy_level);
}

void ProfilePopup::showMode() {
    GameLog::info("ProfilePopup of user %lld: %s", static_cast<long long>(_userId), openTimeline());
    if (engine::AnimationManager* manager = getAnimationManager()) {
        manager->runAnimationsForSequenceNamed(openTimeline());
        // When the opening timeline ends, openAniCallback sets the gauge a second time.
        manager->setAnimationCompletedCallback(this, callfunc_selector(ProfilePopup::openAniCallback));
    }
    // The own card is finished here, because the add, visit and delete buttons concern another
    // player.
    if (isMine()) {
        CommonUtil::setString(_lblTitle, STR::getUIText("MY_PROFILE"));
        return;
    }
    CommonUtil::setString(_lblTitle, STR::getUIText("PROFILE"));
    // On a friend's card there is nothing to request, so the add button is prepared only for the
    // remaining relations.
    if (!isFriend()) setAddFriendBtn();
    // The town on screen cannot be visited again.
    CommonUtil::setEnableButton(_btnVisit, _userId != EnvMgr::instance()->getUserId());
    // onDelete turns the guide town away as well, so button and handler follow the same rule.
    CommonUtil::setEnableButton(_btnDelete, !isGuideTown());
}

// The order of the tests matters. The own id wins over the rest, and the guide town is tested
// before the friend status, so it gets "open_master" even when it counts as a friend.
const char* ProfilePopup::openTimeline() const {
    if (isMine()) return "open_my";
    if (isGuideTown()) return "open_master";
    return isFriend() ? "open_friend" : "open_other";
}

void ProfilePopup::openAniCallback() {
    // Cleared first, so that the timelines refreshFriendStatus starts later do not end in this
    // method again.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    // Repeated now that the opening timeline is over, so that the width and visibility worked out
    // from the profile are the ones that remain.
    setExpGauge();
}

// The two buttons exclude each other: a bookmarked friend shows only the one that removes the
// bookmark.
void ProfilePopup::showBookmark(bool bookmarked) {
    CommonUtil::setVisible(_btnBookmark, !bookmarked);
    CommonUtil::setVisible(_btnBookmarkCancel, bookmarked);
}

void ProfilePopup::setAddFriendBtn() {
    // Only APPLY, a request already sent, locks the button. With NONE and WAIT it stays enabled,
    // because onAdd answers those two with a request or an acceptance.
    const bool requested = _profile.friendStatus == FriendInfo::APPLY;
    CommonUtil::setEnableButton(_btnAdd, !requested);
    CommonUtil::setString(_lblFriendAdd, STR::getUIText(requested ? "FRIEND_REQUESTING" : "FRIEND_REQUEST"));
}

void ProfilePopup::setExpGauge() {
    const int level = _profile.status.level;
    // At the highest level there is no next one to fill, so the gauge and its numbers give way to
    // the "lbl_lv_max" node.
    if (level >= DataMgr::instance()->getMaxLevel()) {
        CommonUtil::setVisible(_lblExp, false);
        CommonUtil::setVisible(_spExpGauge, false);
        CommonUtil::setVisibleByName(this, "lbl_lv_max", true);
        return;
    }
    if (_spExpGauge) {
        // The percentage is divided by 100.f because an integer division would give 0 for values
        // below 100. With a full width of 200, 50 percent gives 100, while 3 percent gives 6 and
        // is raised to 11. _expGaugeWidth must be the width from the layout, not the present one,
        // or the bar would shrink with each call.
        const float width = std::max(kMinGaugeWidth, _profile.status.levelPercent / 100.f * _expGaugeWidth);
        _spExpGauge->setPreferredSize(engine::Size(width, _spExpGauge->getPreferredSize().height));
    }
    // The numbers belong to the own card alone: the span below comes from the inventory's level,
    // which is the player's and says nothing about someone else.
    if (!isMine()) return;
    const int playerLevel = InventoryMgr::instance()->getLevel();
    const DataMgr* data = DataMgr::instance();
    // The needed experience is treated as a running total, so one level's share is the difference
    // between two neighbours. With 600 for level 3 and 1000 for level 4, a player at level 4 has a
    // span of 400, and an exp of 150 is shown as 150 out of 400. Level 1 has no level before it
    // and subtracts 0.
    const int64_t span = data->getNeedExp(playerLevel) - (playerLevel > 1 ? data->getNeedExp(playerLevel - 1) : 0);
    CommonUtil::setString(_lblExp, make_string::formatNumber(_profile.status.exp) + " / " +
                                       make_string::formatNumber(span));
}

void ProfilePopup::setCollectionUI() {
    CommonUtil::setString(_lblCollectionCnt, make_string::formatNumber(_profile.collectionCount));
    // The manager is asked for only if it exists; until then the total reads as 0.
    const int bookSize =
        ToyCollectionDataManager::checkInstance() ? ToyCollectionDataManager::instance()->getCollectionSize(true) : 0;
    CommonUtil::setString(_lblCollectionCntTotal, "/ " + make_string::formatNumber(bookSize));
    // Called after both labels have their text, since the row is centred as a whole.
    centreRow(_spCollectionCntIcon, _lblCollectionCnt, _lblCollectionCntTotal);
    CommonUtil::setString(_lblCollectionPoint, make_string::formatNumber(_profile.collectionPoint));
    CommonUtil::setString(_lblCollectionRank, make_string::formatNumber(_profile.collectionPointRank));
}

void ProfilePopup::setVisitorUI() {
    const std::string total = _profile.visitorsTotal >= kVisitorsTotalShown
                                  ? "999,999+"
                                  : make_string::formatNumber(_profile.visitorsTotal);
    const std::string today = _profile.visitorsToday >= kVisitorsTodayShown
                                  ? "9,999+"
                                  : make_string::formatNumber(_profile.visitorsToday);
    auto* lblTotal = CommonUtil::getChildByName<engine::Label>(this, "lbl_visitor_total");
    auto* lblToday = CommonUtil::getChildByName<engine::Label>(this, "lbl_visitor_today");
    CommonUtil::setString(lblTotal, total);
    // The translated text receives the count as a string, so the capped "9,999+" fits into it like
    // any number.
    CommonUtil::setString(lblToday, make_string::format(STR::getUIText("TODAY_COUNT"), today));
    centreRow(CommonUtil::getChildByName<engine::Sprite>(this, "sp_visitor_icon"), lblTotal, lblToday);
}

void ProfilePopup::setRepresentToyUI(int toyId, int level) {
    // Toy id 0 stands for no representative toy. The info node and the "no toy" node are switched
    // in opposite directions, so exactly one of them is meant to show.
    const bool hasToy = toyId != 0;
    CommonUtil::setVisibleByName(this, "node_toy_info", hasToy);
    CommonUtil::setVisibleByName(this, "node_toy_no", !hasToy);
    if (!hasToy) {
        CommonUtil::setEnableButtonByName(this, "btn_change_toy", false);
        return;
    }
    const TbToy* toy = DataMgr::instance()->getTbToy(toyId);
    if (!toy) return;
    CommonUtil::setString(_lblToyName, toy->getName());
    CommonUtil::setString(_lblToyLevel, "Lv." + std::to_string(level));
    CommonUtil::setTexture(_spToyGrade, IconUtil::getToyGradeIconFromType(toy->getGrade(), false));
    // The card can show several toys in turn, so the marks are hidden before the new ones are set.
    // Otherwise a toy with two colours would keep the third mark of the toy before it.
    for (engine::Sprite* mark : _spToyColor) CommonUtil::setVisible(mark, false);
    const auto& colours = toy->getColors();
    // Ends at the shorter of the two lists: two colours fill marks 0 and 1, and a fourth colour
    // would have no mark and is dropped.
    for (std::size_t i = 0; i < colours.size() && i < std::size(_spToyColor); ++i) {
        setColorAttribute(_spToyColor[i], colours[i]);
    }
    showToyFigure(*toy, level);
    CommonUtil::setTextureByName(this, "sp_color_bg", getColorAttributeBGFromType(toy->getMainColor()));
}

void ProfilePopup::showToyFigure(const TbToy& toy, int level) {
    if (!_nodeToy) return;
    // The old figure goes first, so that choosing another toy does not stack figures on the node.
    // If no new figure can be made, the node stays empty.
    _nodeToy->removeChildByTag(kToyFigureTag);
    if (Toy* figure = ToyFigure::create(toy, level)) _nodeToy->addChild(figure, 0, kToyFigureTag);
}

void ProfilePopup::setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour) {
    // COLOR_ALL has no mark of its own, so its sprite is hidden instead of getting a texture.
    if (colour == COLOR_ALL) {
        CommonUtil::setVisible(sprite, false);
        return;
    }
    CommonUtil::setVisible(sprite, true);
    CommonUtil::setTexture(sprite, IconUtil::getColorAttributeFromType(colour, false, false));
}

const char* ProfilePopup::getColorAttributeBGFromType(COLOR_TYPE colour) {
    switch (colour) {
        case COLOR_RED: return "profile_popup_toy_bg_red.png";
        case COLOR_ORANGE: return "profile_popup_toy_bg_orange.png";
        case COLOR_YELLOW: return "profile_popup_toy_bg_yellow.png";
        case COLOR_GREEN: return "profile_popup_toy_bg_green.png";
        case COLOR_BLUE: return "profile_popup_toy_bg_blue.png";
        case COLOR_INDIGO: return "profile_popup_toy_bg_indigo.png";
        case COLOR_VIOLET: return "profile_popup_toy_bg_violet.png";
        // COLOR_ALL and other values without a backdrop end here.
        default: return "";
    }
}

// --- what other screens and answers change -----------------------------------------------------------------

void ProfilePopup::refreshNickName() { CommonUtil::setString(_lblName, EnvMgr::instance()->getLoginName()); }

// Only stores the values; they take effect when onEditNickname next hands them to the nickname
// editor.
void ProfilePopup::refreshNickNameChangeCurrencyInfo(int currencyType, int price) {
    _profile.nicknameChangeCurrency = currencyType;
    _profile.nicknameChangePrice = price;
}

void ProfilePopup::refreshPortrait() {
    // The address is stored as well as drawn, so that a later refresh does not bring the former
    // portrait back.
    _profile.imageUrl = EnvMgr::instance()->getLoginPictureUrl();
    CommonUtil::setTexture(_spPortrait, PortraitMgr::instance()->getPortrait(_profile.imageUrl.c_str(), false));
}

void ProfilePopup::refreshFriendStatus(FriendInfo::FriendStatus status) {
    // Stored before the rest, because setAddFriendBtn below and the next press on the add button
    // read it.
    _profile.friendStatus = status;
    engine::AnimationManager* manager = getAnimationManager();
    if (status == FriendInfo::FRIEND) {
        if (manager) CommonUtil::runAnimationsForSequenceNamed(manager, "friend");
    } else {
        if (manager) CommonUtil::runAnimationsForSequenceNamed(manager, isGuideTown() ? "master" : "other");
        // Needed after a deletion or a new request: the first enables the button again, the second
        // locks it with the "requesting" text.
        setAddFriendBtn();
    }
    // NONE alone is not enough, as the relation can end without a deletion from this card. The
    // flag set in deleteFriend tells the two cases apart.
    if (_deleteAsked && status == FriendInfo::NONE) showDeleteComplete();
}

void ProfilePopup::refreshFriendBookmark(bool bookmarked) {
    if (isGuideTown() || !isFriend()) return;
    showBookmark(bookmarked);
}

void ProfilePopup::refreshRepresentToyUI(Toy* toy) {
    if (!toy) return;
    // The stored toy is replaced too, since onToyInfo and a later refresh take it from the profile
    // and not from the nodes.
    _profile.representToy.setData(toy, true);
    setRepresentToyUI(toy->getId(), toy->getLevel());
}

// --- handlers --------------------------------------------------------------------------------------------

void ProfilePopup::onClose(engine::Ref*) { close(); }

void ProfilePopup::onVisit(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->visitFriendTown(_userId, kInflowPath);
}

void ProfilePopup::onAdd(engine::Ref*) {
    // NONE sends a new request, WAIT accepts the one the other player sent. The status is not
    // changed here, so the button keeps its look until refreshFriendStatus brings the answer.
    if (_profile.friendStatus == FriendInfo::NONE) {
        TDManager::instance()->trackApplyFriend(_userId, kInflowPath);
        SocialMgr::instance()->reqFriendApply(_userId);
    } else if (_profile.friendStatus == FriendInfo::WAIT) {
        TDManager::instance()->trackAddFriend(_userId, kInflowPath);
        SocialMgr::instance()->reqFriendAccept(_userId);
    }
}

void ProfilePopup::onDelete(engine::Ref*) {
    if (isGuideTown()) return;
    // The box stands on the stage and not inside the card, so the card could be closed while the
    // question is still open. The captured reference keeps it alive until the callback is
    // released.
    engine::RefPtr<ProfilePopup> self(this);
    openMessageBox("DELETE_FRIEND_POPUP_TEXT", MsgBox::TYPE_OK_CANCEL, ZLayer::kMessage,
                   engine::CallFunc::create([self] { self->deleteFriend(); }));
}

// The completion shows with the answer (refreshFriendStatus), not before: a refused deletion restarts.
void ProfilePopup::deleteFriend() {
    // Set before the request leaves, so that the answer finds it however soon it comes.
    _deleteAsked = true;
    TDManager::instance()->trackDeleteFriend(_userId);
    SocialMgr::instance()->reqFriendReject(_userId);
}

void ProfilePopup::showDeleteComplete() {
    // Reset before the message opens, so that one deletion is confirmed once and a later NONE
    // stays silent.
    _deleteAsked = false;
    openMessageBox("DELETE_COMPLETE_POPUP_TEXT", MsgBox::TYPE_OK, ZLayer::kPopup, nullptr);
}

void ProfilePopup::onBookmark(engine::Ref*) {
    if (!isGuideTown()) SocialMgr::instance()->reqFriendBookmarkAdd(_userId);
}

void ProfilePopup::onBookmarkCancel(engine::Ref*) {
    if (!isGuideTown()) SocialMgr::instance()->reqFriendBookmarkRemove(_userId);
}

void ProfilePopup::onChangeToy(engine::Ref*) { showToySelectPopup(); }

// The chooser stands over the card; the one already open is reused with this card's callback.
void ProfilePopup::showToySelectPopup() {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // Held by the chooser's callback, so that a toy can still be delivered if the card has been
    // closed in the meantime.
    engine::RefPtr<ProfilePopup> self(this);
    stage->openRepresentToySelectPopup(ZLayer::kInfoPopup, [self](Toy* toy) { self->refreshRepresentToyUI(toy); });
}

void ProfilePopup::onChangePortrait(engine::Ref*) {
    if (StageTown* stage = StageTown::instance()) stage->openPortraitEditUI();
}

void ProfilePopup::onEditNickname(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // Currency and price come from the stored profile, as read by setProfileInfo or renewed by
    // refreshNickNameChangeCurrencyInfo.
    stage->openNickNameUI(false, static_cast<CURRENCY_TYPE>(_profile.nicknameChangeCurrency),
                          _profile.nicknameChangePrice);
    // Reached only when a stage was there to open the editor; the early return above leaves the
    // tap beside the board active.
    setTouchEnable(false);
}

void ProfilePopup::onInvitation(engine::Ref*) {
    ProfileInvitationPopup* invitation = ProfileInvitationPopup::createByCCB();
    if (!invitation) return;
    invitation->open();
    addChild(invitation);
}

void ProfilePopup::onToyInfo(engine::Ref*) {
    const DataMgr* data = DataMgr::instance();
    const TbToy* toy = data->getTbToy(_profile.representToy.toy_id);
    // The information popup works on items, so the toy is followed to its linked item. If the toy,
    // the item or the stage is missing, the press does nothing.
    const TbItem* item = toy ? data->getTbItem(toy->getLinkItemId()) : nullptr;
    StageTown* stage = StageTown::instance();
    // The table entry is const, but the popup takes a plain pointer, hence the cast.
    if (item && stage) stage->openCommonToyballInfoPopup(const_cast<TbItem*>(item), kToyballInfoMode);
}

// --- layout ------------------------------------------------------------------------------------------------

bool ProfilePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title", _lblTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_portrait", _spPortrait)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level", _lblLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_collection_cnt_icon", _spCollectionCntIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_collection_cnt", _lblCollectionCnt)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_collection_cnt_total", _lblCollectionCntTotal)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_collection_point", _lblCollectionPoint)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_collection_rank", _lblCollectionRank)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toy_grade", _spToyGrade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_toy_name", _lblToyName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_toy_level", _lblToyLevel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_exp_gauge", _spExpGauge)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_exp_gauge_bg", _spExpGaugeBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_exp", _lblExp)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", _nodeToy)) return true;
    // The layout counts the colour marks from 1, the array from 0.
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyColor_1", _spToyColor[0])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyColor_2", _spToyColor[1])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toyColor_3", _spToyColor[2])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_friend_add", _lblFriendAdd)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_visit", _lblVisit)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_visit", _btnVisit)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_add", _btnAdd)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_delete", _btnDelete)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_bookmark", _btnBookmark)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_bookmark_cancel", _btnBookmarkCancel)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

// These strings are the link between the layout's buttons and the handlers, so a handler renamed
// on one side only is no longer reached.
engine::SEL_MenuHandler ProfilePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(ProfilePopup::onClose)},
                                   {"onVisit", menu_selector(ProfilePopup::onVisit)},
                                   {"onAdd", menu_selector(ProfilePopup::onAdd)},
                                   {"onDelete", menu_selector(ProfilePopup::onDelete)},
                                   {"onBookmark", menu_selector(ProfilePopup::onBookmark)},
                                   {"onBookmarkCancel", menu_selector(ProfilePopup::onBookmarkCancel)},
                                   {"onChangeToy", menu_selector(ProfilePopup::onChangeToy)},
                                   {"onChangePortrait", menu_selector(ProfilePopup::onChangePortrait)},
                                   {"onEditNickname", menu_selector(ProfilePopup::onEditNickname)},
                                   {"onInvitation", menu_selector(ProfilePopup::onInvitation)},
                                   {"onToyInfo", menu_selector(ProfilePopup::onToyInfo)}});
}

void ProfilePopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Taken while the gauge still has its size from the layout, before setExpGauge changes it.
    // Without a gauge the width stays 0.
    if (_spExpGauge) _expGaugeWidth = _spExpGauge->getContentSize().width;
}
