#pragma once
// The friends popup: the friends (with a delete mode), the users the server recommends (with a search),
// the friend requests received and the town's visitors. A tab's list is asked of the server only while
// SocialMgr holds none; closing the popup empties every list.
//
// SocialMgr redraws the open popup (the one under the stage's tag) after every change of its lists
// (refreshUI) and after an answer about one user (refreshCell).
#include <cstdint>
#include <string>

#include "Social/FriendListTabType.h"
#include "Social/SocialSearchEdit.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class JellButton;
class NewMarkLabel;
class SocialListTable;

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

class SocialListPopupUI : public UILayerModal,
                          public LayoutSelectorResolver,
                          public engine::NodeLoaderListener,
                          public SocialSearchEditDelegate {
public:
    static constexpr const char* kLayoutFile = "social_list_popup.ccbi";
    static constexpr const char* kClassName = "SocialListPopupUI";
    static constexpr const char* kInfoLayoutFile = "social_popup_info.ccbi";
    static constexpr int kTabCaptions = 4;
    // Fewer code points than this send no search.
    static constexpr int kSearchMinLength = 2;
    static constexpr int kInfoStory = 10007;
    static constexpr int kOpenGameEvent = 12;

    ENGINE_CREATE_FUNC(SocialListPopupUI)
    // Empties SocialMgr's friend lists: each opening asks the server again.
    ~SocialListPopupUI() override;

    // Neither added nor open; null (a failed check) when the layout yields no SocialListPopupUI.
    static SocialListPopupUI* createByCCB();

    // --- open and close -----------------------------------------------------------------------------------
    // The friends tab, its list asked when SocialMgr has none; false when already open.
    bool open() override;
    bool close() override;

    // --- what SocialMgr calls -------------------------------------------------------------------------------
    // Redraws the current tab from SocialMgr's lists: the list (first row at the top), the empty-list
    // message, the friend count, the badges; runs the tab timeline a selectTab queued.
    void refreshUI();
    // Redraws the entries of that user in place; the scroll position stays.
    void refreshCell(long userId);
    // An entry sent that friend's removal: the redraw after its answer tells the player it was done.
    void noteFriendDeleteAsked(int64_t userId) { _deletingUserId = userId; }

    // --- tabs ------------------------------------------------------------------------------------------------
    void selectTab(FRIEND_LIST_TAB_TYPE tab);
    FRIEND_LIST_TAB_TYPE getTabType() const { return _tabType; }
    void refreshNewCnt();
    void refreshSettingButton();
    void setTabImage();
    void setTabDesc();
    void setTabText(FRIEND_LIST_TAB_TYPE tab);
    SocialListTable* getTable() const { return _tableLayer; }
    SocialSearchEdit* getSearchEdit() const { return _editSearch; }

    // --- handlers --------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onTabFriends(engine::Ref* sender);
    void onTabRecommended(engine::Ref* sender);
    void onTabSuggested(engine::Ref* sender);
    void onTabVisitors(engine::Ref* sender);
    void onSetting(engine::Ref* sender);
    void onComplete(engine::Ref* sender);
    // The first press shows the search mode; the next ones search for the field's text.
    void onSearch(engine::Ref* sender);
    void onSearchClose(engine::Ref* sender);
    void onDeleteText(engine::Ref* sender);
    void onInfo(engine::Ref* sender);
    void onEditBoxTextChanged(const std::string& text) override;

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    SocialListPopupUI() = default;

private:
    // Enters the edit mode (TAB_FRIENDS_SETTING) or leaves it (TAB_FRIENDS).
    void setEditMode(FRIEND_LIST_TAB_TYPE tab);
    void search();
    void layOutFriendCount();
    // Once the removal's answer took the pending user and the friend has left the list.
    void showDeleteCompleteOnceAnswered();

    FRIEND_LIST_TAB_TYPE _tabType = FRIEND_LIST_TAB_TYPE::TAB_NONE;
    std::string _queuedTimeline;  // run by the next refreshUI
    int64_t _deletingUserId = 0;  // a removal sent, its answer not yet shown

    SocialSearchEdit* _editSearch = nullptr;
    SocialListTable* _tableLayer = nullptr;
    engine::Node* _nodeNoList = nullptr;
    engine::Label* _lblNoMessage = nullptr;
    engine::Sprite* _spFriendCntIcon = nullptr;
    engine::Label* _lblFriendCnt = nullptr;
    engine::Label* _lblFriendCntMax = nullptr;
    engine::Label* _lblTabDesc = nullptr;
    engine::MenuItem* _btnFriend = nullptr;
    engine::MenuItem* _btnRecommended = nullptr;
    engine::MenuItem* _btnSuggested = nullptr;
    engine::MenuItem* _btnVisitors = nullptr;
    engine::MenuItem* _btnSetting = nullptr;
    engine::MenuItem* _btnComplete = nullptr;
    engine::MenuItem* _btnDeleteText = nullptr;
    JellButton* _btnSearch = nullptr;
    JellButton* _btnSearchClose = nullptr;
    NewMarkLabel* _newCntSuggested = nullptr;
    NewMarkLabel* _newCntVisitors = nullptr;
    engine::Label* _lblTabOn[kTabCaptions] = {};
    engine::Label* _lblTabOff[kTabCaptions] = {};
};

// Makes the layout class "SocialListPopupUI".
using SocialListPopupUILoader = LayoutLoader<SocialListPopupUI, UILayerLoader>;
