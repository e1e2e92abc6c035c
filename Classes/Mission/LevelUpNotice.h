#pragma once
// The notice of a new town level, read from "levelup_popup.ccbi": a modal popup shown with open().
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

class LevelUpNotice : public UILayerModal {
public:
    static constexpr const char* kLayoutFile = "levelup_popup.ccbi";

    ENGINE_CREATE_FUNC(LevelUpNotice)
    // Not yet opened; null (a failed check) when the layout yields no LevelUpNotice.
    static LevelUpNotice* createByCCB();

protected:
    LevelUpNotice() = default;
};

// Makes the layout class "LevelUpNotice".
using LevelUpNoticeLoader = LayoutLoader<LevelUpNotice, UILayerLoader>;
