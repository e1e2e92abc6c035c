#include "MigrationPopup/MigrationLoginPopup.h"

#include "UI/LayoutScreen.h"

MigrationLoginPopup::~MigrationLoginPopup() = default;

MigrationLoginPopup* MigrationLoginPopup::createByCCB() {
    return LayoutScreen::read<MigrationLoginPopup, MigrationLoginPopupLoader>();
}

bool MigrationLoginPopup::open() { return UILayerModal::open(); }

engine::SEL_MenuHandler MigrationLoginPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    return LayoutSelectorResolver::onResolveCCBCCMenuItemSelector(target, selectorName);
}
