#pragma once
// The notice screen ("event_notice_popup.ccbi"): a modal popup with the event
// tab (the banners of the notice store beside the selected one in large, with
// its event period and a button to its detail) and the notice tab (the
// notices), the tabs' new marks, the community button of the player's country
// and a close button. The stage finds it by its tag to pass on row selections
// and new-mark refreshes. Main thread.
#include <array>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Layer;
class MenuItem;
class Sprite;
}  // namespace engine
class NewMarkLabel;
class NoticeEventTable;
class NoticeInfo;
class NoticeTable;
class ScrollBar;

class NoticeUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "event_notice_popup.ccbi";
    static constexpr const char* kClassName = "NoticeUI";
    enum NOTICE_TAB : int { EVENT_TAB = 0, NOTICE_TAB = 1 };
    static constexpr int kTabCount = 2;
    // The attribution event of the screen's opening.
    static constexpr int kOpenGameEvent = 15;
    // The banner picture shown while no banner is selected.
    static constexpr const char* kNoBannerImage = "event_popup_banner_admin_main.png";
    // The banners that lead to the currency shop instead of a detail page.
    static bool opensCurrencyShop(int noticeId) { return noticeId >= 5 && noticeId <= 7; }

    ENGINE_CREATE_FUNC(NoticeUI)
    ~NoticeUI() override;
    // Not yet opened; null (a failed check) when the layout yields no NoticeUI.
    static NoticeUI* createByCCB();

    // --- open and close
    // -----------------------------------------------------------------------------------
    // On the event tab with the first banner selected (and read), or on the
    // notice tab without banners.
    bool open() override;
    bool close() override;

    // --- tabs, marks and the selected banner
    // -------------------------------------------------------------- The tab's
    // content shown and its button disabled; the current tab again changes
    // nothing.
    void setTab(int tab);
    int getTab() const { return m_tab; }
    // The current tab's list reloaded, the tab states and the new marks.
    void refresh() override;
    void refreshNew();
    // Shows the banner in large and marks it read; null clears the selection.
    void selectEvent(NoticeInfo* info);
    NoticeInfo* getSelectedEvent() const { return m_selected; }
    NoticeEventTable* getEventTable() const { return event_table_layer; }
    NoticeTable* getNoticeTable() const { return notice_table_layer; }

    // --- handlers
    // -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onTab(engine::Ref* sender);
    // The selected banner's detail page, or the currency shop for the shop's
    // banners; event tab only.
    void onGo(engine::Ref* sender);
    // Asks before the country's community page opens in the browser.
    void onComm(engine::Ref* sender);
    // Shows the awaited big banner once its file is there.
    void update(float dt) override;

    // --- layout
    // ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    NoticeUI() = default;

private:
    bool bindTabMember(engine::Ref* target, const char* memberName, engine::Node* node);
    void connectWidgets();
    void showCommunityButton();
    void showBigBanner(const NoticeInfo& info);
    void showPeriod(const NoticeInfo& info, bool hasDetail);

    int m_tab = -1;
    NoticeInfo* m_selected = nullptr;  // into the notice store's banner list
    NoticeTable* notice_table_layer = nullptr;
    NoticeEventTable* event_table_layer = nullptr;
    std::array<engine::Node*, kTabCount> node_table{};
    std::array<engine::Sprite*, kTabCount> img_bg{};
    std::array<engine::MenuItem*, kTabCount> btn_tab{};
    std::array<engine::Sprite*, kTabCount> icon_tab_on{};
    std::array<engine::Sprite*, kTabCount> icon_tab_off{};
    std::array<engine::Label*, kTabCount> lbl_tab_on{};
    std::array<engine::Label*, kTabCount> lbl_tab_off{};
    ScrollBar* scrollThumb = nullptr;
    engine::Sprite* scrollBar = nullptr;
    engine::Label* lbl_period = nullptr;
    engine::Sprite* img_event_big = nullptr;
    engine::Node* node_date = nullptr;
    engine::Node* node_no_date = nullptr;
    engine::Layer* icon_new_event = nullptr;
    NewMarkLabel* icon_new_notice = nullptr;
    engine::MenuItem* btn_cafe = nullptr;
    engine::MenuItem* btn_x = nullptr;
    engine::MenuItem* btn_facebook = nullptr;
    engine::MenuItem* btn_go_date = nullptr;
    engine::MenuItem* btn_go_nodate = nullptr;
};

// Makes the layout class "NoticeUI".
using NoticeUILoader = LayoutLoader<NoticeUI, UILayerLoader>;
