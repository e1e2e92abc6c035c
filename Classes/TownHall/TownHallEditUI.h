#pragma once
// The town hall's edit bar: placing, flipping, the finish-now offer and the town hall's slot screen.
#include "MapEdit/ScreenBuildingEditUI.h"

class TownHallEditUI : public ScreenBuildingEditUI {
public:
    static constexpr const char* kLayoutFile = "town_hall_edit_message.ccbi";
    static constexpr const char* kClassName = "TownHallEditUI";

    ENGINE_CREATE_FUNC(TownHallEditUI)
    // Null when its layout cannot be read as this class.
    static TownHallEditUI* createByCCB();

    // The town hall's screen at tag 28; the edit ends.
    void onTown(engine::Ref* sender);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    TownHallEditUI() = default;
    Building* ownBuilding(MapObject* object) const override;
};

// Makes the layout class "TownHallEditUI".
using TownHallEditUILoader = LayoutLoader<TownHallEditUI, engine::LayerLoader>;

inline TownHallEditUI* TownHallEditUI::createByCCB() {
    return readBar<TownHallEditUI, TownHallEditUILoader>();
}
