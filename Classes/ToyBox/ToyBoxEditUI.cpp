/*
 * Ties the shared edit bar to the toy box: it picks out the map objects the bar serves and adds
 * the button that opens the toy box's screen.
 */
#include "ToyBox/ToyBoxEditUI.h"

#include "ToyBox/ToyBox.h"
#include "ToyBox/ToyBoxUI.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutSelectorBinding.h"

Building* ToyBoxEditUI::ownBuilding(MapObject* object) const { return dynamic_cast<ToyBox*>(object); }

void ToyBoxEditUI::onInventory(engine::Ref*) {
    auto* toyBox = dynamic_cast<ToyBox*>(getMapObject());
    ToyBoxUI* screen = ToyBoxUI::createByCCB();
    // The box is looked up beforehand and captured by value, so the callback needs nothing more
    // from this bar.
    openScreen(screen, StageTag::kToyBox, [screen, toyBox] { screen->setToyBox(toyBox); });
}

engine::SEL_MenuHandler ToyBoxEditUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    if (engine::SEL_MenuHandler screen =
            UI_BIND_MENU_SELECTORS(target, selectorName, {{"onInventory", menu_selector(ToyBoxEditUI::onInventory)}}))
        return screen;
    return ScreenBuildingEditUI::onResolveCCBCCMenuItemSelector(target, selectorName);
}
