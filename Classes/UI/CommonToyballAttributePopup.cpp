/*
 * Builds the colour popup from its layout and turns a press on a colour button into one select()
 * call with that button's COLOR_TYPE. The layout names its handlers as strings, which are resolved
 * here to the onSelect methods. Those methods ignore their sender, so the colour depends only on
 * which handler the layout named.
 */
#include "UI/CommonToyballAttributePopup.h"

#include "UI/LayoutFile.h"

CommonToyballAttributePopup* CommonToyballAttributePopup::createByCCB() {
    // Registers the loader under kClassName so that a node of that class in the layout is built as
    // this popup; without the entry the reader would have no loader for the subclass.
    return LayoutFile::read<CommonToyballAttributePopup>(kLayoutFile,
                                                         {{kClassName, CommonToyballAttributePopupLoader::loader()}});
}

engine::SEL_MenuHandler CommonToyballAttributePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                   const char* selectorName) {
    // The strings must equal the selector names stored in the layout. Renaming a method is
    // harmless, but changing a string here alone cuts its button off.
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onSelectR", menu_selector(CommonToyballAttributePopup::onSelectR)},
                                   {"onSelectO", menu_selector(CommonToyballAttributePopup::onSelectO)},
                                   {"onSelectY", menu_selector(CommonToyballAttributePopup::onSelectY)},
                                   {"onSelectG", menu_selector(CommonToyballAttributePopup::onSelectG)},
                                   {"onSelectB", menu_selector(CommonToyballAttributePopup::onSelectB)},
                                   {"onSelectI", menu_selector(CommonToyballAttributePopup::onSelectI)},
                                   {"onSelectV", menu_selector(CommonToyballAttributePopup::onSelectV)},
                                   {"onSelectAll", menu_selector(CommonToyballAttributePopup::onSelectAll)},
                                   {"onClose", menu_selector(CommonToyballAttributePopup::onClose)}});
}

// _vertical is read at each open, so setVertical() on a popup already showing doesn't rearrange
// it.
bool CommonToyballAttributePopup::open() { return openWith(_vertical ? "vertical_screen" : "open"); }

void CommonToyballAttributePopup::onSelectR(engine::Ref*) { select(COLOR_RED); }
void CommonToyballAttributePopup::onSelectO(engine::Ref*) { select(COLOR_ORANGE); }
void CommonToyballAttributePopup::onSelectY(engine::Ref*) { select(COLOR_YELLOW); }
void CommonToyballAttributePopup::onSelectG(engine::Ref*) { select(COLOR_GREEN); }
void CommonToyballAttributePopup::onSelectB(engine::Ref*) { select(COLOR_BLUE); }
void CommonToyballAttributePopup::onSelectI(engine::Ref*) { select(COLOR_INDIGO); }
void CommonToyballAttributePopup::onSelectV(engine::Ref*) { select(COLOR_VIOLET); }
void CommonToyballAttributePopup::onSelectAll(engine::Ref*) { select(COLOR_ALL); }
