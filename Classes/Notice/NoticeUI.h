#pragma once
// The notice screen over the town, read from "event_notice_popup.ccbi": a modal popup with the event
// tab and the notice tab. As far as the town opens it: created, opened and switched to a tab.
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

class NoticeUI : public UILayerModal {
public:
    static constexpr const char* kLayoutFile = "event_notice_popup.ccbi";
    enum NOTICE_TAB : int { EVENT_TAB = 0, NOTICE_TAB = 1 };

    ENGINE_CREATE_FUNC(NoticeUI)
    // Not yet opened; null (a failed check) when the layout yields no NoticeUI.
    static NoticeUI* createByCCB();

    void setTab(int tab) { _tab = tab; }
    int getTab() const { return _tab; }

protected:
    NoticeUI() = default;

private:
    int _tab = EVENT_TAB;
};

// Makes the layout class "NoticeUI".
using NoticeUILoader = LayoutLoader<NoticeUI, UILayerLoader>;
