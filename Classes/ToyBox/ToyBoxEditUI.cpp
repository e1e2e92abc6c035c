#include "ToyBox/ToyBoxEditUI.h"

#include "ToyBox/ToyBox.h"
#include "ToyBox/ToyBoxUI.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutSelectorBinding.h"

Building* ToyBoxEditUI::ownBuilding(MapObject* object) const { return dynamic_cast<ToyBox*>(object); }

void ToyBoxEditUI::onInventory(engine::Ref*) {
    auto* toyBox = dynamic_cast<ToyBox*>(getMapObject());
    ToyBoxUI* screen = ToyBoxUI::createByCCB();
    openScreen(screen, StageTag::kToyBox, [screen, toyBox] { screen->setToyBox(toyBox); });
}

engine::SEL_MenuHandler ToyBoxEditUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onOk", menu_selector(ToyBoxEditUI::onOk)},
                                   {"onCancel", menu_selector(ToyBoxEditUI::onCancel)},
                                   {"onFlip", menu_selector(ToyBoxEditUI::onFlip)},
                                   {"onInventory", menu_selector(ToyBoxEditUI::onInventory)},
                                   {"onGem", menu_selector(ToyBoxEditUI::onGem)}});
}
