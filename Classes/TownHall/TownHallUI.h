#pragma once
// The town hall's list screen, as far as the town refreshes and closes it.
#include "UI/LayoutScreen.h"

class TownHall;

class TownHallUI : public PlainScreen {
public:
    // The town hall the screen shows; null while none is open.
    static inline TownHall* ms_townHall = nullptr;
    static TownHall* getTownHall() { return ms_townHall; }
    // The town hall the screen shows (the edit bar's screen button).
    void setTownHall(TownHall* townHall);

    static constexpr const char* kLayoutFile = "town_hall_edit.ccbi";
    static constexpr const char* kClassName = "TownHallUI";

    ENGINE_CREATE_FUNC(TownHallUI)
    // Not yet opened; null (a failed check) when the layout yields no TownHallUI.
    static TownHallUI* createByCCB() { return LayoutScreen::read<TownHallUI>(); }
    void tableOffsetToEnd(bool animated) { _offsetToEnd = animated ? 2 : 1; }
    // 0 never moved, 1 moved at once, 2 moved with the animation.
    int getOffsetToEnd() const { return _offsetToEnd; }

protected:
    TownHallUI() = default;

private:
    int _offsetToEnd = 0;
};

// Makes the layout class "TownHallUI".
using TownHallUILoader = LayoutLoader<TownHallUI, UILayerLoader>;
