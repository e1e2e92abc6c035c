#pragma once
// The hall of fame of the settlement events, as far as the town opens it.
#include "UI/LayoutScreen.h"

class RankingLegendsHallUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "ranking_legends_hall_popup.ccbi";
    static constexpr const char* kClassName = "RankingLegendsHallUI";

    ENGINE_CREATE_FUNC(RankingLegendsHallUI)
    // Not yet opened; null (a failed check) when the layout yields no RankingLegendsHallUI.
    static RankingLegendsHallUI* createByCCB() { return LayoutScreen::read<RankingLegendsHallUI>(); }

protected:
    RankingLegendsHallUI() = default;
};

// Makes the layout class "RankingLegendsHallUI".
using RankingLegendsHallUILoader = LayoutLoader<RankingLegendsHallUI, UILayerLoader>;
