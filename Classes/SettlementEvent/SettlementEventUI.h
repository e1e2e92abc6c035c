#pragma once
// The settlement (toy-collect) event popup, read from "event_settler_popup.ccbi": a modal popup.
// As far as the HUD's event box opens it: created and opened.
#include "UI/LayoutScreen.h"

class SettlementEventUI : public UILayerModal {
public:
    static constexpr const char* kLayoutFile = "event_settler_popup.ccbi";
    static constexpr const char* kClassName = "SettlementEventUI";

    ENGINE_CREATE_FUNC(SettlementEventUI)
    // Not yet opened; null (a failed check) when the layout yields no SettlementEventUI.
    static SettlementEventUI* createByCCB() { return LayoutScreen::read<SettlementEventUI>(); }

protected:
    SettlementEventUI() = default;
};

// Makes the layout class "SettlementEventUI".
using SettlementEventUILoader = LayoutLoader<SettlementEventUI, UILayerLoader>;
