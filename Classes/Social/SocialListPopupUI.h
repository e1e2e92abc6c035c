#pragma once
// The friends popup: the friends (with a delete mode), the users the server recommends (with a search),
// the friend requests received and the town's visitors. A tab's list is asked of the server only while
// SocialMgr holds none; closing the popup empties every list.
//
// SocialMgr redraws the open popup (the one under the stage's tag) after every change of its lists
// (refreshUI) and after an answer about one user (refreshCell).
#include <string>

#include "Social/FriendListTabType.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class SocialListPopupUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "social_list_popup.ccbi";
    static constexpr const char* kClassName = "SocialListPopupUI";

    ENGINE_CREATE_FUNC(SocialListPopupUI)
    ~SocialListPopupUI() override;

    // Neither added nor open; null (a failed check) when the layout yields no SocialListPopupUI.
    static SocialListPopupUI* createByCCB();

    // --- open and close -----------------------------------------------------------------------------------
    bool open() override;
    bool close() override;

    // --- layout ---------------------------------------------------------------------------------------------
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // --- what SocialMgr calls -------------------------------------------------------------------------------
    // Redraws the current tab from SocialMgr's lists: the list (first row at the top), the empty-list
    // message, the friend count, the badges; runs the tab timeline a selectTab queued.
    void refreshUI();
    // Redraws the entries of that user in place; the scroll position stays.
    void refreshCell(long userId);

    FRIEND_LIST_TAB_TYPE getTabType() const { return _tabType; }

protected:
    SocialListPopupUI() = default;

private:
    FRIEND_LIST_TAB_TYPE _tabType = TAB_NONE;
};

// Makes the layout class "SocialListPopupUI".
using SocialListPopupUILoader = LayoutLoader<SocialListPopupUI, UILayerLoader>;
