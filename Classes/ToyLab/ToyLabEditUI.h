#pragma once
// The toy lab's edit bar; it has no gem button: the default bar's contract, read from its own layout.
#include "MapEdit/MapObjectEditUI.h"

class ToyLabEditUI : public MapObjectEditUI {
public:
    static constexpr const char* kLayoutFile = "toy_lab_edit_message.ccbi";
    static constexpr const char* kClassName = "ToyLabEditUI";

    ENGINE_CREATE_FUNC(ToyLabEditUI)
    // Null when its layout cannot be read as this class.
    static ToyLabEditUI* createByCCB();
protected:
    ToyLabEditUI() = default;
};

// Makes the layout class "ToyLabEditUI".
using ToyLabEditUILoader = LayoutLoader<ToyLabEditUI, engine::LayerLoader>;

inline ToyLabEditUI* ToyLabEditUI::createByCCB() {
    return readBar<ToyLabEditUI, ToyLabEditUILoader>();
}
