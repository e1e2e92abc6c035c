/*
 * Switches the popup between its tabs and modes and draws them from SocialMgr's lists. selectTab
 * sets the tab and its captions at once, then either asks the server for an empty list, leaving
 * the redraw to the answer, or goes straight to refreshUI. What is drawn follows _tabType, so a
 * change of tab or mode sets it before any refresh. _queuedTimeline carries a tab's animation from
 * selectTab to the next refreshUI, and _deletingUserId carries a sent removal to the redraw after
 * its answer. The edit and search modes set _tabType themselves and ask for no tab list.
 */
#include "Social/SocialListPopupUI.h"

#include <iterator>

#include "Adjust/AdjustCaller.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Hud/StageTownHud.h"
#include "Social/SocialListTable.h"
#include "Social/SocialMgr.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/CommonGuidePopup.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "UI/NewMarkLabel.h"
#include "UI/NewMarkLabelRepeat.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/label/TextMetrics.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr const char* kInvalidTab = "invalid tab type.";
// Serves both as the timeline onSearch runs and as the mark by which it knows that the search mode
// is already on.
constexpr const char* kSearchTimeline = "tab2_search";

struct TabFacts {
    const char* emptyMessageKey;
    const char* descriptionKey;  // null: the label keeps its text
    int caption;                 // 1 to 4
};

// Null for a value outside 1 to 6.
const TabFacts* factsOf(FRIEND_LIST_TAB_TYPE tab) {
    // The rows stand in the enum's order from TAB_FRIENDS on, because the index is the tab's
    // distance from it; a tab inserted in the enum needs its row at the same place. The friends
    // tab and its edit mode share caption 1, the recommended users and the search share caption 2.
    static const TabFacts kFacts[] = {
        {"SOCIAL_FRIEND_EMPTY", nullptr, 1},
        {"SOCIAL_FRIEND_EMPTY", nullptr, 1},
        {"SOCIAL_FRIEND_RECOMMENDATION_EMPTY", "SOCIAL_FRIEND_RECOMMENDATION_TEXT_1", 2},
        {"SEARCH_RESULT_EMPTY", nullptr, 2},
        {"SOCIAL_RECEIVED_FRIEND_REQUEST_EMPTY", "SOCIAL_RECEIVED_FRIEND_REQUEST_TEXT", 3},
        {"SOCIAL_VISITOR_EMPTY", "SOCIAL_VISITOR_TEXT", 4},
    };
    // Value 1 gives index 0 and value 6 gives index 5; 0 gives -1 and 7 gives 6, and the range
    // test turns both into null.
    const int index = static_cast<int>(tab) - static_cast<int>(FRIEND_LIST_TAB_TYPE::TAB_FRIENDS);
    return index >= 0 && index < static_cast<int>(std::size(kFacts)) ? &kFacts[index] : nullptr;
}

// Called only after a request returned true, so a request that was not sent leaves no wait layer
// over the popup. Without a stage it does nothing.
void showWaitLayer() {
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, true);
}

// A count of 0 hides the badge and returns before the number is set or animated; a count of 3
// shows it, sets 3 and plays its animation again on each redraw.
void showBadge(NewMarkLabel* badge, int count) {
    if (!badge) return;
    badge->setVisible(count > 0);
    if (count <= 0) return;
    badge->setCount(count);
    badge->runAnimation();
}

}  // namespace

// With the lists emptied, the next popup's selectTab finds nothing to draw and takes its request
// branch.
SocialListPopupUI::~SocialListPopupUI() {
    if (SocialMgr::hasInstance()) SocialMgr::instance()->clearSocialList();
}

SocialListPopupUI* SocialListPopupUI::createByCCB() {
    // The layout holds nodes of these custom classes, so their loaders are handed to the reader
    // along with the popup's own.
    auto* popup = LayoutScreen::read<SocialListPopupUI, SocialListPopupUILoader>(
        {{"SocialSearchEdit", SocialSearchEditLoader::loader()},
         {SocialListTable::kClassName, SocialListTableLoader::loader()},
         {"NewMarkLabel", NewMarkLabelLoader::loader()},
         {"NewMarkLabelRepeat", NewMarkLabelRepeatLoader::loader()}});
    if (!popup) return nullptr;
    // The badge members are filled while the layout is read, so this can only follow the read.
    // showBadge later plays the badges' animation.
    for (NewMarkLabel* badge : {popup->_newCntSuggested, popup->_newCntVisitors}) {
        if (badge) badge->setAnimationManager(LayoutFile::animationManagerOf(badge));
    }
    return popup;
}

// --- open and close ----------------------------------------------------------------------------------------

bool SocialListPopupUI::open() {
    if (!UILayerModal::open()) return false;
    // Started before selectTab, which looks at the running timeline and queues no "tab1" while
    // "open" plays.
    if (getAnimationManager()) runTimeline("open");
    selectTab(FRIEND_LIST_TAB_TYPE::TAB_FRIENDS);
    // The list and the badges appear with the first redraw, normally the friend list's answer.
    for (engine::Node* node : {static_cast<engine::Node*>(_tableLayer), _nodeNoList,
                               static_cast<engine::Node*>(_newCntSuggested), static_cast<engine::Node*>(_newCntVisitors)}) {
        CommonUtil::setVisible(node, false);
    }
    TutorialMgr* tutorial = TutorialMgr::instance();
    if (tutorial->isOpeningCompleted() && !tutorial->isClearStory(kInfoStory)) {
        // The story may end after the popup was closed, so the callback holds a counted reference
        // that keeps the popup alive until it has run.
        engine::RefPtr<SocialListPopupUI> self(this);
        tutorial->excuteStory(kInfoStory, engine::CallFunc::create([self] { self->onInfo(nullptr); }));
    }
    AdjustCaller::Instance()->sendGameEvent(kOpenGameEvent);
    return true;
}

bool SocialListPopupUI::close() { return UILayerModal::close(); }

// --- tabs ---------------------------------------------------------------------------------------------------

void SocialListPopupUI::selectTab(FRIEND_LIST_TAB_TYPE tab) {
    // Set first, because the setters below and refreshSettingButton read the member, not the
    // argument.
    _tabType = tab;
    setTabImage();
    setTabDesc();
    setTabText(tab);
    CommonUtil::setVisible(_nodeNoList, false);
    Comm* comm = Comm::instance();
    // Stays null for the edit and search modes and for an invalid tab; these return inside the
    // switch, so the call further down always has a method to call.
    bool (Comm::*request)() = nullptr;
    switch (tab) {
        case FRIEND_LIST_TAB_TYPE::TAB_FRIENDS: {
            engine::AnimationManager* manager = getAnimationManager();
            const char* running = manager ? manager->getRunningSequenceName() : nullptr;
            // During the opening animation "tab1" is left out, so that the first redraw does not
            // cut "open" short. A press on the friends tab later on finds another timeline, or
            // none, running and queues it.
            if (manager && !(running && std::string(running) == "open")) _queuedTimeline = "tab1";
            refreshSettingButton();
            request = &Comm::friendListGet;
            break;
        }
        case FRIEND_LIST_TAB_TYPE::TAB_RECOMMENDED:
            _queuedTimeline = "tab2";
            request = &Comm::friendRecommendListGet;
            break;
        case FRIEND_LIST_TAB_TYPE::TAB_SUGGESTED:
            _queuedTimeline = "tab3";
            request = &Comm::friendWaitListGet;
            break;
        case FRIEND_LIST_TAB_TYPE::TAB_VISITORS:
            _queuedTimeline = "tab4";
            request = &Comm::visitorListGet;
            break;
        // These modes are entered through setEditMode and onSearch; here they would only get their
        // captions, with no request and no redraw.
        case FRIEND_LIST_TAB_TYPE::TAB_FRIENDS_SETTING:
        case FRIEND_LIST_TAB_TYPE::TAB_SEARCH: return;
        default: GAME_FAILED_CHECK(kInvalidTab); return;
    }
    const std::vector<FriendInfo>* list = FriendListTab::shownList(tab);
    // A list already held is drawn at once without a request. An empty one is asked for again on
    // each selection, so a tab that really has no users sends a request every time it is chosen.
    if (list && list->empty()) {
        // The answer's list setter redraws the popup.
        if ((comm->*request)()) showWaitLayer();
        return;
    }
    refreshUI();
}

void SocialListPopupUI::refreshUI() {
    // Comes with the redraw because the removal's answer changes the friend list, which leads
    // SocialMgr to call refreshUI.
    showDeleteCompleteOnceAnswered();
    CommonUtil::setVisible(_tableLayer, true);
    refreshNewCnt();
    const TabFacts* facts = factsOf(_tabType);
    if (!facts) GAME_FAILED_CHECK(kInvalidTab);
    const std::vector<FriendInfo>* list = FriendListTab::shownList(_tabType);
    const bool empty = list && list->empty();
    // Outside the search mode the keyboard and the clear-text button have no field to serve. This
    // is also how they go away when the player leaves the search by another tab.
    if (_tabType != FRIEND_LIST_TAB_TYPE::TAB_SEARCH) {
        if (_editSearch) _editSearch->closeKeyboard();
        CommonUtil::setVisible(_btnDeleteText, false);
    }
    CommonUtil::setVisible(_nodeNoList, empty);
    // An invalid tab has failed the check above but the redraw goes on, here with an empty
    // message.
    CommonUtil::setString(_lblNoMessage, facts ? STR::getUIText(facts->emptyMessageKey) : "");
    if (_tabType == FRIEND_LIST_TAB_TYPE::TAB_FRIENDS || _tabType == FRIEND_LIST_TAB_TYPE::TAB_FRIENDS_SETTING) {
        layOutFriendCount();
    }
    if (_tableLayer) _tableLayer->reload(_tabType);
    // Cleared once run, so that later redraws of the same tab, such as those after a list change,
    // do not replay the switch animation.
    if (!_queuedTimeline.empty()) {
        CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), _queuedTimeline.c_str());
        _queuedTimeline.clear();
    }
}

// Both texts are set before the row is centred, since the labels' widths follow their texts. With
// 12 friends of at most 50 the labels read "12" and "/ 50".
void SocialListPopupUI::layOutFriendCount() {
    CommonUtil::setString(_lblFriendCnt, std::to_string(SocialMgr::instance()->getFriendListSize()));
    CommonUtil::setString(_lblFriendCntMax, "/ " + std::to_string(DataMgr::instance()->getFriendMaxCount()));
    NodeSortInfo row(NodeSortDir::Right);
    row.addNodeWithGap(_spFriendCntIcon, 3.5f);
    row.addNodeWithGap(_lblFriendCnt, 1.f);
    row.addNodeWithGap(_lblFriendCntMax, 0.f);
    NodeSortUtil::nodeSortToCenterWithGap(0.f, row);
}

void SocialListPopupUI::showDeleteCompleteOnceAnswered() {
    // While SocialMgr still has this user pending, the answer is outstanding and the id is kept
    // for a later redraw.
    if (_deletingUserId == 0 || SocialMgr::instance()->getPendingUserId() == _deletingUserId) return;
    // Success is read from the list itself: a friend still in it was not removed, and then no
    // message appears.
    const bool deleted = !FriendListTab::findUser(FRIEND_LIST_TAB_TYPE::TAB_FRIENDS, _deletingUserId);
    // Cleared before the early return, so one removal is reported at most once, and a failed one
    // is dropped as well.
    _deletingUserId = 0;
    StageTown* stage = StageTown::instance();
    if (!deleted || !stage) return;
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("DELETE_COMPLETE_POPUP_TEXT"), MsgBox::TYPE_OK);
    if (box && stage->addScreen(box, ZLayer::kPopup)) box->open();
}

void SocialListPopupUI::refreshCell(long userId) {
    if (_tableLayer) _tableLayer->refreshCell(userId);
}

// The town's HUD shows its own mark for social news, so it is refreshed together with the two
// badges.
void SocialListPopupUI::refreshNewCnt() {
    const SocialMgr* social = SocialMgr::instance();
    showBadge(_newCntSuggested, social->getNewSuggestedCount());
    showBadge(_newCntVisitors, social->getNewVisitorCount());
    StageTown* stage = StageTown::instance();
    if (stage && stage->getHud()) stage->getHud()->refreshSocialNew();
}

// At most one of the two buttons shows: the setting button on the friends tab, the complete button
// in its edit mode.
void SocialListPopupUI::refreshSettingButton() {
    CommonUtil::setVisible(_btnSetting, _tabType == FRIEND_LIST_TAB_TYPE::TAB_FRIENDS);
    CommonUtil::setVisible(_btnComplete, _tabType == FRIEND_LIST_TAB_TYPE::TAB_FRIENDS_SETTING);
}

// The current tab's button is disabled, so it cannot be pressed again. Only selectTab calls this,
// so the friends button stays disabled in the edit mode and the recommended one during a search.
void SocialListPopupUI::setTabImage() {
    CommonUtil::setEnableButton(_btnFriend, _tabType != FRIEND_LIST_TAB_TYPE::TAB_FRIENDS);
    CommonUtil::setEnableButton(_btnRecommended, _tabType != FRIEND_LIST_TAB_TYPE::TAB_RECOMMENDED);
    CommonUtil::setEnableButton(_btnSuggested, _tabType != FRIEND_LIST_TAB_TYPE::TAB_SUGGESTED);
    CommonUtil::setEnableButton(_btnVisitors, _tabType != FRIEND_LIST_TAB_TYPE::TAB_VISITORS);
}

void SocialListPopupUI::setTabDesc() {
    const TabFacts* facts = factsOf(_tabType);
    const bool described = _tabType == FRIEND_LIST_TAB_TYPE::TAB_RECOMMENDED ||
                           _tabType == FRIEND_LIST_TAB_TYPE::TAB_SUGGESTED || _tabType == FRIEND_LIST_TAB_TYPE::TAB_VISITORS;
    if (facts && facts->descriptionKey && described) {
        CommonUtil::setString(_lblTabDesc, STR::getUIText(facts->descriptionKey));
    }
}

// Every caption is switched off first, so the previous tab needs no remembering; an invalid tab
// leaves all four off.
void SocialListPopupUI::setTabText(FRIEND_LIST_TAB_TYPE tab) {
    for (int caption = 0; caption < kTabCaptions; ++caption) {
        CommonUtil::setVisible(_lblTabOn[caption], false);
        CommonUtil::setVisible(_lblTabOff[caption], true);
    }
    const TabFacts* facts = factsOf(tab);
    if (!facts) return;
    // Captions count from 1 and the arrays from 0: the visitors' caption 4 is element 3.
    CommonUtil::setVisible(_lblTabOn[facts->caption - 1], true);
    CommonUtil::setVisible(_lblTabOff[facts->caption - 1], false);
}

// --- handlers ------------------------------------------------------------------------------------------------

void SocialListPopupUI::onClose(engine::Ref*) { close(); }

void SocialListPopupUI::onTabFriends(engine::Ref*) { selectTab(FRIEND_LIST_TAB_TYPE::TAB_FRIENDS); }

void SocialListPopupUI::onTabRecommended(engine::Ref*) { selectTab(FRIEND_LIST_TAB_TYPE::TAB_RECOMMENDED); }

void SocialListPopupUI::onTabSuggested(engine::Ref*) { selectTab(FRIEND_LIST_TAB_TYPE::TAB_SUGGESTED); }

void SocialListPopupUI::onTabVisitors(engine::Ref*) { selectTab(FRIEND_LIST_TAB_TYPE::TAB_VISITORS); }

void SocialListPopupUI::onSetting(engine::Ref*) { setEditMode(FRIEND_LIST_TAB_TYPE::TAB_FRIENDS_SETTING); }

void SocialListPopupUI::onComplete(engine::Ref*) { setEditMode(FRIEND_LIST_TAB_TYPE::TAB_FRIENDS); }

// Bypasses selectTab, so no request is sent and no timeline queued; the list is reloaded from its
// top in the new mode. Both refresh calls read _tabType, which is why it is set first.
void SocialListPopupUI::setEditMode(FRIEND_LIST_TAB_TYPE tab) {
    _tabType = tab;
    refreshUI();
    refreshSettingButton();
}

void SocialListPopupUI::onSearch(engine::Ref*) {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return;
    // The test is on the last completed timeline, not the running one: a press while the search
    // timeline still plays starts the mode afresh and clears the field, and only a press after its
    // end searches.
    if (manager->getLastCompletedSequenceName() != kSearchTimeline) {
        // The recommended users stay until the search's answer.
        _tabType = FRIEND_LIST_TAB_TYPE::TAB_SEARCH;
        runTimeline(kSearchTimeline);
        if (_editSearch) {
            _editSearch->clearText();
            _editSearch->openKeyboard();
        }
        for (JellButton* button : {_btnSearch, _btnSearchClose}) {
            if (button) button->revertScale();
        }
        return;
    }
    search();
}

void SocialListPopupUI::search() {
    if (!_editSearch) return;
    // Hides the message of an earlier search without results while a new one is made.
    CommonUtil::setVisible(_nodeNoList, false);
    const std::string text = _editSearch->getText();
    // Counts code points, not bytes: a single Hangul syllable takes 3 bytes in UTF-8 but counts as
    // 1 and is refused, while two of them pass.
    if (engine::TextMetrics::codePoints(text).size() < static_cast<std::size_t>(kSearchMinLength)) {
        if (StageInterface* stage = StageInterface::instance()) {
            stage->showMessage(STR::getUIText("SEARCH_2_CHARACTER_NEEDED"), MsgBox::TYPE_OK, "", 0.f);
        }
        return;
    }
    if (Comm::instance()->friendSearch(text.c_str())) showWaitLayer();
}

void SocialListPopupUI::onSearchClose(engine::Ref*) {
    _tabType = FRIEND_LIST_TAB_TYPE::TAB_RECOMMENDED;
    // Run directly instead of queued. Once it completes, "tab2" is the last completed timeline, so
    // the next press on the search button opens the search mode again instead of searching.
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), "tab2");
    refreshUI();
}

// Hides the button itself, so the result does not depend on whether clearText reports a text
// change.
void SocialListPopupUI::onDeleteText(engine::Ref*) {
    if (_editSearch) _editSearch->clearText();
    CommonUtil::setVisible(_btnDeleteText, false);
}

// The sender is not used, which lets open pass null when the story ends.
void SocialListPopupUI::onInfo(engine::Ref*) { CommonGuidePopup::openOverTown(kInfoLayoutFile); }

void SocialListPopupUI::onEditBoxTextChanged(const std::string& text) { CommonUtil::setVisible(_btnDeleteText, !text.empty()); }

// --- layout -------------------------------------------------------------------------------------------------

bool SocialListPopupUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Each name must match the one in the layout. A member whose name the layout lacks stays null,
    // which is why the methods above test their nodes or go through CommonUtil.
    if (UI_BIND_MEMBER(target, memberName, node, "edit_search", _editSearch)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", _tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_no_list", _nodeNoList)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_no_message", _lblNoMessage)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_friend_cnt_icon", _spFriendCntIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_friend_cnt", _lblFriendCnt)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_friend_cnt_max", _lblFriendCntMax)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_tab_desc", _lblTabDesc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_friend", _btnFriend)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_recommended", _btnRecommended)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_suggested", _btnSuggested)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_visitors", _btnVisitors)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_setting", _btnSetting)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_complete", _btnComplete)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_delete_text", _btnDeleteText)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_search", _btnSearch)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_search_close", _btnSearchClose)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "new_cnt_suggested", _newCntSuggested)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "new_cnt_visitors", _newCntVisitors)) return true;
    for (int caption = 0; caption < kTabCaptions; ++caption) {
        // The layout numbers its captions from 1: "lbl_tab_on_1" fills _lblTabOn[0] and
        // "lbl_tab_off_4" fills _lblTabOff[3].
        const std::string number = std::to_string(caption + 1);
        if (UI_BIND_MEMBER(target, memberName, node, ("lbl_tab_on_" + number).c_str(), _lblTabOn[caption])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("lbl_tab_off_" + number).c_str(), _lblTabOff[caption])) return true;
    }
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler SocialListPopupUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(SocialListPopupUI::onClose)},
                                   {"onTabFriends", menu_selector(SocialListPopupUI::onTabFriends)},
                                   {"onTabRecommended", menu_selector(SocialListPopupUI::onTabRecommended)},
                                   {"onTabSuggested", menu_selector(SocialListPopupUI::onTabSuggested)},
                                   {"onTabVisitors", menu_selector(SocialListPopupUI::onTabVisitors)},
                                   {"onSetting", menu_selector(SocialListPopupUI::onSetting)},
                                   {"onComplete", menu_selector(SocialListPopupUI::onComplete)},
                                   {"onSearch", menu_selector(SocialListPopupUI::onSearch)},
                                   {"onSearchClose", menu_selector(SocialListPopupUI::onSearchClose)},
                                   {"onDeleteText", menu_selector(SocialListPopupUI::onDeleteText)},
                                   {"onInfo", menu_selector(SocialListPopupUI::onInfo)}});
}

void SocialListPopupUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Waits until the layout has filled _editSearch; the field then reports its text changes to
    // onEditBoxTextChanged.
    if (_editSearch) _editSearch->setDelegate(this);
}
