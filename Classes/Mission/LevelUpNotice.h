#pragma once
// The notice of a new town level, read from "levelup_popup.ccbi": a modal popup shown with open().
#include "UI/LayoutScreen.h"

class LevelUpNotice : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "levelup_popup.ccbi";
    static constexpr const char* kClassName = "LevelUpNotice";

    ENGINE_CREATE_FUNC(LevelUpNotice)
    // Not yet opened; null (a failed check) when the layout yields no LevelUpNotice.
    static LevelUpNotice* createByCCB() { return LayoutScreen::read<LevelUpNotice>(); }

protected:
    LevelUpNotice() = default;
};

// Makes the layout class "LevelUpNotice".
using LevelUpNoticeLoader = LayoutLoader<LevelUpNotice, UILayerLoader>;
