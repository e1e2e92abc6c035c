#include "Title/GuestLoginAlarm.h"

#include <string>

#include "Frame/STR.h"
#include "GamePot/Classes/GamePotManager.h"
#include "Title/GuestLoginAlarmLoader.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"

GuestLoginAlarm* GuestLoginAlarm::createByCCB() {
    GuestLoginAlarm* alarm =
        LayoutFile::read<GuestLoginAlarm>(kLayoutFile, {{"GuestLoginAlarm", GuestLoginAlarmLoader::loader()}});
    if (alarm) alarm->setAnimationManager(LayoutFile::animationManagerOf(alarm));
    return alarm;
}

bool GuestLoginAlarm::open() { return UILayerModal::open(); }

bool GuestLoginAlarm::close() { return UILayerModal::close(); }

void GuestLoginAlarm::onOk(engine::Ref*) {
    GamePotManager::instance()->login(GamePotManager::GUEST);
    close();
}

void GuestLoginAlarm::onCancel(engine::Ref*) { close(); }

bool GuestLoginAlarm::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "text", _text)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_yes", _strYes)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "str_no", _strNo)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler GuestLoginAlarm::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    if (target != this || !selectorName) return nullptr;
    const std::string name = selectorName;
    if (name == "onOk") return menu_selector(GuestLoginAlarm::onOk);
    if (name == "onCancel") return menu_selector(GuestLoginAlarm::onCancel);
    return nullptr;
}

engine::SEL_ControlHandler GuestLoginAlarm::onResolveCCBCCControlSelector(engine::Ref*, const char*) { return nullptr; }

void GuestLoginAlarm::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(_text, STR::getUIText("GUEST_LOGIN_TEXT"));
    CommonUtil::setString(_strYes, STR::getUIText("YES"));
    CommonUtil::setString(_strNo, STR::getUIText("NO"));
}
