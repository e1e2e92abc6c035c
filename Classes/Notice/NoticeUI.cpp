/*
 * Runs the notice popup: reading the layout binds the members, connectWidgets joins the scroll bar
 * to the notice list, and open picks the first tab by whether there are banners. setTab and
 * refresh then show one tab's nodes and reload its list, while selectEvent drives the large
 * picture, the period and the detail buttons. A picture not yet downloaded is polled for by
 * update, which runs each frame only during that wait and works on m_selected. Read marks, banners
 * and notices stay in NoticeMgr; the screen holds just a pointer to the selected banner.
 */
#include "Notice/NoticeUI.h"

#include <string>

#include "Adjust/AdjustCaller.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/GameServices.h"
#include "Frame/STR.h"
#include "Notice/NoticeEventTable.h"
#include "Notice/NoticeInfo.h"
#include "Notice/NoticeMgr.h"
#include "Notice/NoticePopup.h"
#include "Notice/NoticeTable.h"
#include "Town/StageInterface.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "UI/NewMarkLabel.h"
#include "UI/NewMarkLabelRepeat.h"
#include "UI/ScrollBar.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/app/Application.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kJapanesePeriodFontSize = 8.f;
constexpr const char* kSecureScheme = "https://";

// Guards the per-tab arrays: m_tab is -1 until the first setTab, and onTab passes on whatever tag
// the pressed item has.
bool isTab(int tab) { return tab >= 0 && tab < NoticeUI::kTabCount; }

// Either field alone is enough for a detail page.
bool hasDetailPage(const NoticeInfo& info) { return !info.detailImageNameLangId.empty() || !info.detailImage.empty(); }

// The community page leaves the game for the browser only over https.
void openCommunityPage(const std::string& address) {
    if (address.compare(0, std::char_traits<char>::length(kSecureScheme), kSecureScheme) != 0) {
        GameLog::error("The community address is not https; nothing opened.");
        return;
    }
    if (engine::Application* application = engine::Application::getInstance()) application->openURL(address);
}

}  // namespace

// The screen may go while update is still waiting for a picture; without this the scheduler could
// go on calling it.
NoticeUI::~NoticeUI() { unscheduleUpdate(); }

NoticeUI* NoticeUI::createByCCB() {
    NoticeUI* screen =
        LayoutScreen::read<NoticeUI, NoticeUILoader>({{NoticeTable::kClassName, NoticeTableLoader::loader()},
                                                      {NoticeEventTable::kClassName, NoticeEventTableLoader::loader()},
                                                      {"ScrollBar", ScrollBarLoader::loader()},
                                                      {"NewMarkLabel", NewMarkLabelLoader::loader()},
                                                      {"NewMarkLabelRepeat", NewMarkLabelRepeatLoader::loader()}});
    // Only after the read are the members bound and the notice list's view built, and
    // connectWidgets needs both.
    if (screen) screen->connectWidgets();
    return screen;
}

void NoticeUI::connectWidgets() {
    // Comes before the early return below because the new mark does not depend on the scroll bar.
    if (icon_new_notice) icon_new_notice->setAnimationManager(LayoutFile::animationManagerOf(icon_new_notice));
    if (!scrollThumb) return;
    scrollThumb->setAnimationManager(LayoutFile::animationManagerOf(scrollThumb));
    scrollThumb->setBody(scrollBar);
    // From here on each scroll of the list runs the thumb's follow call. The list holds that call,
    // so it need not be kept here.
    if (notice_table_layer)
        notice_table_layer->setOnDidScroll(scrollThumb->followCall(notice_table_layer->getTableView()));
}

// --- open and close ----------------------------------------------------------------------------------------

bool NoticeUI::open() {
    if (!UILayerModal::open()) return false;
    NoticeMgr* notices = NoticeMgr::instance();
    // Has to come before setTab: its refresh reloads the list, and the rows take their height and
    // text from the expanded flags.
    notices->resetExpandAll();
    // A picture whose download failed is fetched again; the rows show it once it is there.
    notices->startDownloadImage();
    if (notices->getBannerCount() < 1) {
        setTab(NOTICE_TAB);
        runTimeline("open_notice_only");
    } else {
        // The tab comes first, so the event list has been reloaded by the time selectEvent passes
        // the selection on to it.
        setTab(EVENT_TAB);
        selectEvent(notices->getBanner(0));
        runTimeline("open_event");
    }
    showCommunityButton();
    AdjustCaller::Instance()->sendGameEvent(kOpenGameEvent);
    return true;
}

bool NoticeUI::close() { return UILayerModal::close(); }

void NoticeUI::showCommunityButton() {
    // All three are hidden first, so at most one button shows, whatever the layout or an earlier
    // opening left visible. A country not listed below, such as "US", gets none.
    CommonUtil::setVisible(btn_cafe, false);
    CommonUtil::setVisible(btn_x, false);
    CommonUtil::setVisible(btn_facebook, false);
    const std::string country = EnvMgr::instance()->getCountryCode();
    if (country == "KR") {
        CommonUtil::setVisible(btn_cafe, true);
    } else if (country == "JP") {
        CommonUtil::setVisible(btn_x, true);
    } else if (country == "TW" || country == "TH" || country == "UNK") {
        CommonUtil::setVisible(btn_facebook, true);
    }
}

// --- tabs and marks ------------------------------------------------------------------------------------------

void NoticeUI::setTab(int tab) {
    // On the first call m_tab is -1, so there is no earlier button to enable. From tab 0 to tab 1,
    // button 0 is enabled and button 1 disabled.
    if (tab == m_tab) return;
    // The selected tab's button cannot be pressed.
    if (isTab(m_tab) && btn_tab[m_tab]) CommonUtil::setEnableButton(btn_tab[m_tab], true);
    if (isTab(tab) && btn_tab[tab]) CommonUtil::setEnableButton(btn_tab[tab], false);
    // Set before refresh, which picks the list to reload and the nodes to show by m_tab.
    m_tab = tab;
    refresh();
}

void NoticeUI::refresh() {
    UILayerModal::refresh();
    // Only the shown tab's list is reloaded; the other one catches up when setTab switches to it.
    if (m_tab == EVENT_TAB && event_table_layer) event_table_layer->reload();
    if (m_tab == NOTICE_TAB && notice_table_layer) notice_table_layer->reload();
    for (int tab = 0; tab < kTabCount; ++tab) {
        const bool current = tab == m_tab;
        CommonUtil::setVisible(node_table[tab], current);
        CommonUtil::setVisible(img_bg[tab], current);
        CommonUtil::setVisible(icon_tab_on[tab], current);
        CommonUtil::setVisible(lbl_tab_on[tab], current);
        CommonUtil::setVisible(icon_tab_off[tab], !current);
        CommonUtil::setVisible(lbl_tab_off[tab], !current);
    }
    refreshNew();
}

void NoticeUI::refreshNew() {
    NoticeMgr* notices = NoticeMgr::instance();
    CommonUtil::setVisible(icon_new_event, notices->isExistNewBanner());
    // The result is a number, not a yes or no: above 0 it shows the mark and is also the count
    // printed in it.
    const int unread = notices->isExistNewNotice();
    CommonUtil::setVisible(icon_new_notice, unread > 0);
    if (unread > 0 && icon_new_notice) {
        icon_new_notice->setCount(make_string::formatNumber(unread));
        icon_new_notice->runAnimation();
    }
}

// --- the selected banner -------------------------------------------------------------------------------------

void NoticeUI::selectEvent(NoticeInfo* info) {
    // Selecting the same banner again neither marks it read again nor restarts the wait for its
    // picture. Clearing an empty selection returns here as well.
    if (info == m_selected) return;
    // Has to be set before showBigBanner, whose direct call of update reads the picture name from
    // m_selected.
    m_selected = info;
    NoticeMgr::instance()->setRead(info);
    if (event_table_layer) event_table_layer->selectEvent(info);
    if (!info) {
        unscheduleUpdate();
        CommonUtil::setTexture(img_event_big, kNoBannerImage);
        CommonUtil::setString(lbl_period, "");
        return;
    }
    showBigBanner(*info);
    // The buttons are hidden for a banner without a detail page because onGo does not test for one
    // itself. Both get the same state; showPeriod decides between the dated and the undated node.
    const bool hasDetail = hasDetailPage(*info);
    CommonUtil::setVisible(btn_go_date, hasDetail);
    CommonUtil::setVisible(btn_go_nodate, hasDetail);
    showPeriod(*info, hasDetail);
}

void NoticeUI::showBigBanner(const NoticeInfo& info) {
    // Hidden until the new picture is there, so the previous banner's picture does not stand
    // beside the new selection.
    CommonUtil::setVisible(img_event_big, false);
    if (info.bigImage.empty()) {
        // Ends the wait that the banner selected before may have left running.
        unscheduleUpdate();
        return;
    }
    // The picture may still be on its way from the notice store's worker: looked for now and each frame after.
    scheduleUpdate();
    // A picture already stored shows at once instead of a frame later. The call has to follow
    // scheduleUpdate: update unschedules itself on success, and in the reverse order the polling
    // would go on after the picture is shown.
    update(0.f);
}

void NoticeUI::showPeriod(const NoticeInfo& info, bool hasDetail) {
    // Both ends are needed: with a start but an end of 0 the banner counts as undated, and the
    // period label keeps its old text.
    const bool hasPeriod = info.eventStartTime != 0 && info.eventEndTime != 0;
    CommonUtil::setVisible(node_date, hasPeriod);
    CommonUtil::setVisible(node_no_date, !hasPeriod);
    if (!hasPeriod || !lbl_period) return;
    lbl_period->setHorizontalAlignment(hasDetail ? engine::TextHAlignment::LEFT : engine::TextHAlignment::CENTER);
    lbl_period->setString(TimeUtil::toTimeString(info.eventStartTime, false) + " ~ " +
                          TimeUtil::toTimeString(info.eventEndTime, false));
}

void NoticeUI::update(float) {
    // Tests the banner selected now, so after a change of selection the wait goes on for the new
    // picture and the old one is not shown.
    if (!m_selected || !NoticeInfo::isPictureThere(m_selected->bigImage)) return;
    unscheduleUpdate();
    CommonUtil::showPicture(img_event_big, m_selected->bigImage);
    CommonUtil::setVisible(img_event_big, true);
}

// --- handlers ------------------------------------------------------------------------------------------------

void NoticeUI::onClose(engine::Ref*) { close(); }

void NoticeUI::onTab(engine::Ref* sender) {
    if (auto* item = dynamic_cast<engine::MenuItem*>(sender)) setTab(item->getTag());
}

void NoticeUI::onGo(engine::Ref*) {
    if (m_tab != EVENT_TAB || !m_selected) return;
    // Ids 5 to 7 end here even when there is no stage, so they do not fall through to the detail
    // popup.
    if (opensCurrencyShop(m_selected->noticeId)) {
        if (StageInterface* stage = StageInterface::instance()) stage->openCurrencyShopUI(CURRENCY_NONE);
        return;
    }
    NoticePopup* popup = NoticePopup::createByCCB();
    if (!popup || !GameServices::addOverTown(popup, ZLayer::kPopup)) return;
    // The popup gets its banner before it opens, and only once it has been added over the town.
    popup->setInfo(m_selected);
    popup->open();
}

void NoticeUI::onComm(engine::Ref*) {
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("COMMUNITY_POPUP"), MsgBox::TYPE_OK_CANCEL);
    if (!box) return;
    // The address of the country at the time of asking.
    const std::string address = STR::getUIText("COMMUNITY_LINK_" + EnvMgr::instance()->getCountryCode());
    // The address is captured by value, since the box is answered after this method has returned.
    // Only the first selector is given, so cancelling opens nothing.
    box->setSelector(engine::CallFunc::create([address] { openCommunityPage(address); }), nullptr);
    if (GameServices::addOverTown(box, ZLayer::kTop)) box->open();
}

// --- layout --------------------------------------------------------------------------------------------------

bool NoticeUI::bindTabMember(engine::Ref* target, const char* memberName, engine::Node* node) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        // The layout counts tabs from 1 and the arrays from 0: "btn_tab2" goes to btn_tab[1].
        const std::string number = std::to_string(tab + 1);
        if (UI_BIND_MEMBER(target, memberName, node, ("node_table" + number).c_str(), node_table[tab])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("img_bg" + number).c_str(), img_bg[tab])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("btn_tab" + number).c_str(), btn_tab[tab])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("icon_tab_on" + number).c_str(), icon_tab_on[tab])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("icon_tab_off" + number).c_str(), icon_tab_off[tab])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("lbl_tab_on" + number).c_str(), lbl_tab_on[tab])) return true;
        if (UI_BIND_MEMBER(target, memberName, node, ("lbl_tab_off" + number).c_str(), lbl_tab_off[tab])) return true;
    }
    return false;
}

bool NoticeUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "notice_table_layer", notice_table_layer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "event_table_layer", event_table_layer)) return true;
    if (bindTabMember(target, memberName, node)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollThumb", scrollThumb)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollBar", scrollBar)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_period", lbl_period)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_event_big", img_event_big)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_date", node_date)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_no_date", node_no_date)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_new_event", icon_new_event)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon_new_notice", icon_new_notice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_cafe", btn_cafe)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_x", btn_x)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_facebook", btn_facebook)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_go_date", btn_go_date)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_go_nodate", btn_go_nodate)) return true;
    // Names not matched above belong to the modal base, which has members of its own to bind.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler NoticeUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(NoticeUI::onClose)},
                                   {"onTab", menu_selector(NoticeUI::onTab)},
                                   {"onGo", menu_selector(NoticeUI::onGo)},
                                   {"onComm", menu_selector(NoticeUI::onComm)}});
}

// Runs once the layout's members are bound, so lbl_period is null here only if the layout has
// none.
void NoticeUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (lbl_period && STR::g_locale == "ja") lbl_period->setSystemFontSize(kJapanesePeriodFontSize);
}
