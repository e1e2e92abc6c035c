/*
 * Supplies what AttributePopup leaves open: the layout to read, the button names and the number
 * each button stands for. A press resolved here ends in select(), which runs the opener's callback
 * and then closes.
 */
#include "UI/CommonDecoAttributePopup.h"

#include "UI/LayoutFile.h"

CommonDecoAttributePopup* CommonDecoAttributePopup::createByCCB() {
    return LayoutFile::read<CommonDecoAttributePopup>(kLayoutFile, {{kClassName, CommonDecoAttributePopupLoader::loader()}});
}

engine::SEL_MenuHandler CommonDecoAttributePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const char* selectorName) {
    // onClose is inherited from AttributePopup, so that button closes without running the
    // callback.
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onSelectAll", menu_selector(CommonDecoAttributePopup::onSelectAll)},
                                   {"onSelectDeco", menu_selector(CommonDecoAttributePopup::onSelectDeco)},
                                   {"onSelectRoadAndFence", menu_selector(CommonDecoAttributePopup::onSelectRoadAndFence)},
                                   {"onSelectNature", menu_selector(CommonDecoAttributePopup::onSelectNature)},
                                   {"onClose", menu_selector(CommonDecoAttributePopup::onClose)}});
}

// openWith() starts the timeline before the modal open, so a false result does not mean that
// nothing was played.
bool CommonDecoAttributePopup::open() { return openWith("open"); }

void CommonDecoAttributePopup::onSelectAll(engine::Ref*) { select(kAll); }
void CommonDecoAttributePopup::onSelectDeco(engine::Ref*) { select(kDeco); }
void CommonDecoAttributePopup::onSelectRoadAndFence(engine::Ref*) { select(kRoadAndFence); }
void CommonDecoAttributePopup::onSelectNature(engine::Ref*) { select(kNature); }
