#pragma once
// The toy box's edit bar: placing, flipping, the finish-now offer and the toy box's screen.
#include "MapEdit/ScreenBuildingEditUI.h"

class ToyBoxEditUI : public ScreenBuildingEditUI {
public:
    static constexpr const char* kLayoutFile = "toy_box_edit_message.ccbi";
    static constexpr const char* kClassName = "ToyBoxEditUI";

    ENGINE_CREATE_FUNC(ToyBoxEditUI)
    // Null when its layout cannot be read as this class.
    static ToyBoxEditUI* createByCCB();

    // The toy box's screen at tag 27; the edit ends.
    void onInventory(engine::Ref* sender);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyBoxEditUI() = default;
    Building* ownBuilding(MapObject* object) const override;
};

// Makes the layout class "ToyBoxEditUI".
using ToyBoxEditUILoader = LayoutLoader<ToyBoxEditUI, engine::LayerLoader>;

inline ToyBoxEditUI* ToyBoxEditUI::createByCCB() {
    return readBar<ToyBoxEditUI, ToyBoxEditUILoader>();
}
