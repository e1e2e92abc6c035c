#include "CandyFactory/CandyFactoryEditUI.h"

#include "UI/LayoutSelectorBinding.h"

// The factory's layout names its buttons its own way.
engine::SEL_MenuHandler CandyFactoryEditUI::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onBtnOk", menu_selector(CandyFactoryEditUI::onOk)},
                                                         {"onBtnCancel", menu_selector(CandyFactoryEditUI::onCancel)},
                                                         {"onBtnKeep", menu_selector(CandyFactoryEditUI::onKeep)},
                                                         {"onBtnFlip", menu_selector(CandyFactoryEditUI::onFlip)},
                                                         {"onBtnDelete", menu_selector(CandyFactoryEditUI::onDelete)},
                                                         {"onBtnGem", menu_selector(CandyFactoryEditUI::onGem)}});
}
