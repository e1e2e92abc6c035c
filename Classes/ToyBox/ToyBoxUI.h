#pragma once
// The toy box's list screen, as far as the town refreshes and closes it.
#include "UI/LayoutScreen.h"

class ToyBox;

class ToyBoxUI : public PlainScreen {
public:
    // The toy box the screen shows; null while none is open.
    static inline ToyBox* ms_toyBox = nullptr;
    static ToyBox* getToyBox() { return ms_toyBox; }
    // The toy box the screen shows (the edit bar's screen button).
    void setToyBox(ToyBox* toyBox);

    static constexpr const char* kLayoutFile = "toy_box_scroll.ccbi";
    static constexpr const char* kClassName = "ToyBoxUI";

    ENGINE_CREATE_FUNC(ToyBoxUI)
    // Not yet opened; null (a failed check) when the layout yields no ToyBoxUI.
    static ToyBoxUI* createByCCB() { return LayoutScreen::read<ToyBoxUI>(); }
    // The next refresh keeps the scroll, respectively shows the new slot.
    void setScrollHold() { _scrollHold = true; }
    void setExpandSlot() { _expandSlot = true; }
    bool isScrollHold() const { return _scrollHold; }
    bool isExpandSlot() const { return _expandSlot; }

protected:
    ToyBoxUI() = default;

private:
    bool _scrollHold = false;
    bool _expandSlot = false;
};

// Makes the layout class "ToyBoxUI".
using ToyBoxUILoader = LayoutLoader<ToyBoxUI, UILayerLoader>;
