#pragma once
// The toy box's edit bar: the default bar's contract, read from its own layout.
#include "MapEdit/MapObjectEditUI.h"

class ToyBoxEditUI : public MapObjectEditUI {
public:
    static constexpr const char* kLayoutFile = "toy_box_edit_message.ccbi";

    ENGINE_CREATE_FUNC(ToyBoxEditUI)
    // Null when its layout cannot be read as this class.
    static ToyBoxEditUI* createByCCB();
protected:
    ToyBoxEditUI() = default;
};

// Makes the layout class "ToyBoxEditUI".
using ToyBoxEditUILoader = LayoutLoader<ToyBoxEditUI, engine::LayerLoader>;

inline ToyBoxEditUI* ToyBoxEditUI::createByCCB() {
    return readBar<ToyBoxEditUI, ToyBoxEditUILoader>(kLayoutFile, "ToyBoxEditUI");
}
