/*
 * Runs the warning shown before a guest login. The layout reader binds the three labels and the
 * two button handlers by name, onNodeLoaded then fills in the localised texts, and both buttons
 * end in close().
 */
#include "Title/GuestLoginAlarm.h"

#include "Frame/STR.h"
#include "GamePot/Classes/GamePotManager.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"

GuestLoginAlarm* GuestLoginAlarm::createByCCB() {
    return LayoutScreen::read<GuestLoginAlarm, GuestLoginAlarmLoader>();
}

bool GuestLoginAlarm::open() { return UILayerModal::open(); }

bool GuestLoginAlarm::close() { return UILayerModal::close(); }

void GuestLoginAlarm::onOk(engine::Ref*) {
    // The outcome of the login is neither waited for nor checked here: the warning closes right
    // after the request.
    GamePotManager::instance()->login(GamePotManager::GUEST);
    close();
}

void GuestLoginAlarm::onCancel(engine::Ref*) { close(); }

bool GuestLoginAlarm::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "text", _text)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_yes", _strYes)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_no", _strNo)) return true;
    // Names other than these three are left to the base class to claim.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler GuestLoginAlarm::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(GuestLoginAlarm::onOk)},
                                                         {"onCancel", menu_selector(GuestLoginAlarm::onCancel)}});
}

void GuestLoginAlarm::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Writes through the members bound above, so the binding has to come first.
    CommonUtil::setString(_text, STR::getUIText("GUEST_LOGIN_TEXT"));
    CommonUtil::setString(_strYes, STR::getUIText("YES"));
    CommonUtil::setString(_strNo, STR::getUIText("NO"));
}
