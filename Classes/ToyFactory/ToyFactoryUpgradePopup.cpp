#include "ToyFactory/ToyFactoryUpgradePopup.h"

#include "UI/BypassMenu.h"
#include "UI/LayoutFile.h"

ToyFactoryUpgradePopup* ToyFactoryUpgradePopup::createByCCB() {
    return LayoutFile::read<ToyFactoryUpgradePopup>(
        kLayoutFile,
        {{"ToyFactoryUpgradePopup", ToyFactoryUpgradePopupLoader::loader()}, {"BypassMenu", BypassMenuLoader::loader()}});
}

void ToyFactoryUpgradePopup::setObject(ToyFactory* factory) {
    if (factory) _factory = factory;
}

void ToyFactoryUpgradePopup::onClose(engine::Ref*) { close(); }

engine::SEL_MenuHandler ToyFactoryUpgradePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(ToyFactoryUpgradePopup::onClose)}});
}
