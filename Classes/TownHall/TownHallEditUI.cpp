/*
 * Connects the edit bar to the town hall: it recognises its own building, opens the slot screen
 * and resolves the button's selector.
 */
#include "TownHall/TownHallEditUI.h"

#include "TownHall/TownHall.h"
#include "TownHall/TownHallUI.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutSelectorBinding.h"

Building* TownHallEditUI::ownBuilding(MapObject* object) const { return dynamic_cast<TownHall*>(object); }

void TownHallEditUI::onTown(engine::Ref*) {
    auto* townHall = dynamic_cast<TownHall*>(getMapObject());
    TownHallUI* screen = TownHallUI::createByCCB();
    // The hall is handed over in the callback, and is null when the edited object is not a
    // TownHall.
    openScreen(screen, StageTag::kTownHall, [screen, townHall] { screen->setTownHall(townHall); });
}

engine::SEL_MenuHandler TownHallEditUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // The bar's own selector is tried first; other names go to the shared edit bar.
    if (engine::SEL_MenuHandler screen =
            UI_BIND_MENU_SELECTORS(target, selectorName, {{"onTown", menu_selector(TownHallEditUI::onTown)}}))
        return screen;
    return ScreenBuildingEditUI::onResolveCCBCCMenuItemSelector(target, selectorName);
}
