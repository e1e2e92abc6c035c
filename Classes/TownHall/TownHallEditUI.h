#pragma once
// The town hall's edit bar: the default bar's contract, read from its own layout.
#include "MapEdit/MapObjectEditUI.h"

class TownHallEditUI : public MapObjectEditUI {
public:
    static constexpr const char* kLayoutFile = "town_hall_edit_message.ccbi";

    ENGINE_CREATE_FUNC(TownHallEditUI)
    // Null when its layout cannot be read as this class.
    static TownHallEditUI* createByCCB();
protected:
    TownHallEditUI() = default;
};

// Makes the layout class "TownHallEditUI".
using TownHallEditUILoader = LayoutLoader<TownHallEditUI, engine::LayerLoader>;

inline TownHallEditUI* TownHallEditUI::createByCCB() {
    return readBar<TownHallEditUI, TownHallEditUILoader>(kLayoutFile, "TownHallEditUI");
}
