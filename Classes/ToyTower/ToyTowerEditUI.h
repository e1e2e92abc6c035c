#pragma once
// The toy tower's edit bar: the default bar's contract, read from its own layout.
#include "MapEdit/MapObjectEditUI.h"

class ToyTowerEditUI : public MapObjectEditUI {
public:
    static constexpr const char* kLayoutFile = "toy_tower_edit_message.ccbi";
    static constexpr const char* kClassName = "ToyTowerEditUI";

    ENGINE_CREATE_FUNC(ToyTowerEditUI)
    // Null when its layout cannot be read as this class.
    static ToyTowerEditUI* createByCCB();
protected:
    ToyTowerEditUI() = default;
};

// Makes the layout class "ToyTowerEditUI".
using ToyTowerEditUILoader = LayoutLoader<ToyTowerEditUI, engine::LayerLoader>;

inline ToyTowerEditUI* ToyTowerEditUI::createByCCB() {
    return readBar<ToyTowerEditUI, ToyTowerEditUILoader>();
}
