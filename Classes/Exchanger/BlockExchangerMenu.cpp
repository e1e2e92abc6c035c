/*
 * Turns a tap on a colour tab into a highlight change and a call to the combine screen. The seven
 * handlers all go through colorType, which updates the tabs first and then tells the screen.
 * initialize has to run once the layout is read, since it supplies the screen and selects the
 * first colour.
 */
#include "Exchanger/BlockExchangerMenu.h"

#include "Exchanger/BlockExchangerUI.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"

BlockExchangerMenu* BlockExchangerMenu::createByCCB() {
    return LayoutScreen::read<BlockExchangerMenu, BlockExchangerMenuLoader>();
}

void BlockExchangerMenu::initialize(BlockExchangerUI* screen) {
    runTimeline("open");
    // Set before colorType, which would otherwise find no screen and light the red tab without
    // showing its blocks.
    _screen = screen;
    colorType(COLOR_RED);
}

void BlockExchangerMenu::colorType(COLOR_TYPE color) {
    setColorMenu(color);
    // Before initialize there is no screen, and only the highlight changes.
    if (_screen) _screen->onColorType(color);
}

// Changes the highlight without telling the screen. The loop uses the colours as array indexes, so
// red to violet have to stay consecutive and within the seven entries. A colour outside that range
// turns every highlight off.
void BlockExchangerMenu::setColorMenu(COLOR_TYPE color) {
    for (int tab = COLOR_RED; tab <= COLOR_VIOLET; ++tab) CommonUtil::setVisible(_onNodes[tab], tab == color);
}

void BlockExchangerMenu::onRed(engine::Ref*) { colorType(COLOR_RED); }
void BlockExchangerMenu::onOrange(engine::Ref*) { colorType(COLOR_ORANGE); }
void BlockExchangerMenu::onYellow(engine::Ref*) { colorType(COLOR_YELLOW); }
void BlockExchangerMenu::onGreen(engine::Ref*) { colorType(COLOR_GREEN); }
void BlockExchangerMenu::onBlue(engine::Ref*) { colorType(COLOR_BLUE); }
void BlockExchangerMenu::onIndigo(engine::Ref*) { colorType(COLOR_INDIGO); }
void BlockExchangerMenu::onViolet(engine::Ref*) { colorType(COLOR_VIOLET); }

bool BlockExchangerMenu::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_red_on", _onNodes[COLOR_RED])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_orange_on", _onNodes[COLOR_ORANGE])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_yellow_on", _onNodes[COLOR_YELLOW])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_green_on", _onNodes[COLOR_GREEN])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_blue_on", _onNodes[COLOR_BLUE])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_indigo_on", _onNodes[COLOR_INDIGO])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_violet_on", _onNodes[COLOR_VIOLET])) return true;
    // No base class is asked here, so any other name is reported as not bound.
    return false;
}

// The names have to match the selectors in the layout; a new tab needs an entry here, a handler
// and a highlight node.
engine::SEL_MenuHandler BlockExchangerMenu::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onRed", menu_selector(BlockExchangerMenu::onRed)},
                                   {"onOrange", menu_selector(BlockExchangerMenu::onOrange)},
                                   {"onYellow", menu_selector(BlockExchangerMenu::onYellow)},
                                   {"onGreen", menu_selector(BlockExchangerMenu::onGreen)},
                                   {"onBlue", menu_selector(BlockExchangerMenu::onBlue)},
                                   {"onIndigo", menu_selector(BlockExchangerMenu::onIndigo)},
                                   {"onViolet", menu_selector(BlockExchangerMenu::onViolet)}});
}
