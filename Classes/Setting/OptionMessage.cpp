/*
 * Runs the push switches and keeps three places in step for each: the popup's own flag, the
 * button's picture and the value in EnvMgr. onNodeLoaded() fills the first two from EnvMgr, and
 * each tap then updates all three and reloads the list, whose rows depend on event push. The close
 * button, OK and a tap on the background all end in sendAndClose(), which sends the settings
 * before closing.
 */
#include "Setting/OptionMessage.h"

#include <string>

#include "Comm/Comm.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Setting/OptionMessageItem.h"
#include "Setting/OptionMessageTable.h"
#include "Setting/SwitchTextures.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"

namespace {

void tapped(const char* logLine) {
    GameLog::info("%s", logLine);
    SoundMgr::instance()->playEff("ui_tab_touch.mp3", false);
}

}  // namespace

OptionMessage* OptionMessage::createByCCB() {
    OptionMessage* popup = LayoutScreen::read<OptionMessage, OptionMessageLoader>(
        {{"OptionMessageTable", OptionMessageTableLoader::loader()},
         {"OptionMessageItem", OptionMessageItemLoader::loader()}});
    // A popup without an animation manager is still returned; it just runs no timeline.
    if (popup && popup->getAnimationManager()) {
        popup->runTimeline(EnvMgr::instance()->getCountryCode() == "KR" ? "korea_time" : "default");
    }
    return popup;
}

void OptionMessage::refresh() {
    if (_table) _table->reload();
}

// No values are passed along. The tap handlers here and in the rows have already stored each
// change in EnvMgr by the time a close gets here.
void OptionMessage::sendMessageOption() { Comm::instance()->setUserPushConfig(); }

// --- switches ----------------------------------------------------------------------------------------------

void OptionMessage::setEventPush(bool on) {
    // Flag, picture and stored value change together here. The setter does not touch night push,
    // so the handlers have to keep the rule between the two.
    _eventPush = on;
    SwitchTextures::toggleBtn(_btnEventPush, on);
    EnvMgr::instance()->setPushActivate(on);
}

void OptionMessage::setNightPush(bool on) {
    _nightPush = on;
    SwitchTextures::toggleBtn(_btnNightEventPush, on);
    EnvMgr::instance()->setPushNightActivate(on);
}

// Night push follows event push both ways.
void OptionMessage::onBtnEventPush(engine::Ref*) {
    tapped("OptionMessage::onEventPushBtn");
    // The order matters, as the second call reads the flag the first has just flipped. From event
    // on and night off, a tap turns event off and sets night to off again; from both off, it turns
    // both on.
    setEventPush(!_eventPush);
    setNightPush(_eventPush);
    refresh();
}

// Night push on needs event push on; night off leaves it.
void OptionMessage::onBtnNightEventPush(engine::Ref*) {
    tapped("OptionMessage::onNightEventPushBtn");
    // The check below sees the flipped flag. From both off, a tap turns both on; from both on, it
    // turns only night off and event push stays on.
    setNightPush(!_nightPush);
    if (_nightPush) setEventPush(true);
    refresh();
}

void OptionMessage::onBtnGlobalMessagePush(engine::Ref*) {
    tapped("OptionMessage::onBtnGlobalMessagePush");
    // Independent of the other two switches, so neither of them is adjusted here.
    _globalMessage = !_globalMessage;
    SwitchTextures::toggleBtn(_btnGlobalMessagePush, _globalMessage);
    EnvMgr::instance()->setPushGlobalMessage(_globalMessage);
    refresh();
}

// --- closing: the switches are sent on every close, changed or not -----------------------------------------

void OptionMessage::sendAndClose(const char* logLine) {
    GameLog::info("%s", logLine);
    // Sending comes first because close() can destroy the popup.
    sendMessageOption();
    close();
}

void OptionMessage::onBtnClose(engine::Ref*) { sendAndClose("OptionMessage::onBtnClose"); }

void OptionMessage::onBtnOk(engine::Ref*) { sendAndClose("OptionMessage::onBtnOk"); }

void OptionMessage::onBg() { sendAndClose("OptionMessage::onBg"); }

// --- layout ------------------------------------------------------------------------------------------------

bool OptionMessage::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "btn_eventpush", _btnEventPush)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_nighteventpush", _btnNightEventPush)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_globalmessagepush", _btnGlobalMessagePush)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_nighteventpush", _lblNightEventPush)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "table_message_items", _table)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler OptionMessage::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"on_btn_close", menu_selector(OptionMessage::onBtnClose)},
                                   {"on_btn_ok", menu_selector(OptionMessage::onBtnOk)},
                                   {"on_btn_eventpush", menu_selector(OptionMessage::onBtnEventPush)},
                                   {"on_btn_nighteventpush", menu_selector(OptionMessage::onBtnNightEventPush)},
                                   {"on_btn_globalmessagepush", menu_selector(OptionMessage::onBtnGlobalMessagePush)}});
}

void OptionMessage::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (_lblNightEventPush) {
        // Two texts share the label, one per line. The std::string around the first makes + join
        // strings even where getUIText() gives a plain character pointer.
        CommonUtil::setString(_lblNightEventPush, std::string(STR::getUIText("NOTIFICATIONS_SWITCH_NIGHT")) + "\n" +
                                                      STR::getUIText("NOTIFICATIONS_SWITCH_TIME"));
    }
    const EnvMgr* env = EnvMgr::instance();
    // Flags and pictures are set directly, since setEventPush() and setNightPush() would write the
    // values just read back to EnvMgr.
    _eventPush = env->getPushActivate();
    _nightPush = env->getPushNightActivate();
    _globalMessage = env->getPushGlobalMessage();
    SwitchTextures::toggleBtn(_btnEventPush, _eventPush);
    SwitchTextures::toggleBtn(_btnNightEventPush, _nightPush);
    SwitchTextures::toggleBtn(_btnGlobalMessagePush, _globalMessage);
}
