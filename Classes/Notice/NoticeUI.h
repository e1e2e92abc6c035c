#pragma once
// The notice screen over the town, read from "event_notice_popup.ccbi": a modal popup with the event
// tab and the notice tab. As far as the town opens it: created, opened, switched to a tab, refreshed and
// pointed at an event.
#include "UI/LayoutScreen.h"

class NoticeInfo;

class NoticeUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "event_notice_popup.ccbi";
    static constexpr const char* kClassName = "NoticeUI";
    enum NOTICE_TAB : int { EVENT_TAB = 0, NOTICE_TAB = 1 };

    ENGINE_CREATE_FUNC(NoticeUI)
    // Not yet opened; null (a failed check) when the layout yields no NoticeUI.
    static NoticeUI* createByCCB() { return LayoutScreen::read<NoticeUI>(); }

    void setTab(int tab) { _tab = tab; }
    int getTab() const { return _tab; }
    // Redraws the new marks only.
    void refreshNew() { ++_newRefreshes; }
    int getNewRefreshCount() const { return _newRefreshes; }
    void selectEvent(NoticeInfo* info) { _selected = info; }
    NoticeInfo* getSelectedEvent() const { return _selected; }

protected:
    NoticeUI() = default;

private:
    int _tab = EVENT_TAB;
    int _newRefreshes = 0;
    NoticeInfo* _selected = nullptr;
};

// Makes the layout class "NoticeUI".
using NoticeUILoader = LayoutLoader<NoticeUI, UILayerLoader>;
