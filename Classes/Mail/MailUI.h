#pragma once
// The mail box, as far as the town opens and refreshes it.
#include "UI/LayoutScreen.h"

class MailUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "mail_ui.ccbi";
    static constexpr const char* kClassName = "MailUI";

    ENGINE_CREATE_FUNC(MailUI)
    // Not yet opened; null (a failed check) when the layout yields no MailUI.
    static MailUI* createByCCB() { return LayoutScreen::read<MailUI>(); }
    // Reloads the list, keeping its scroll.
    void refreshExisting() { ++_existingRefreshes; }
    int getExistingRefreshCount() const { return _existingRefreshes; }

protected:
    MailUI() = default;

private:
    int _existingRefreshes = 0;
};

// Makes the layout class "MailUI".
using MailUILoader = LayoutLoader<MailUI, UILayerLoader>;
