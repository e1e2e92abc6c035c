/*
 * Shows one push kind as a row that depends on two stored values: its own switch, chosen by
 * _index, and event push, which decides whether the row is usable. setInfo() sets text, timeline
 * and button afresh, so a row can be filled again for another index. The switch itself is not
 * copied into the row; a tap reads it from EnvMgr and writes it back there.
 */
#include "Setting/OptionMessageItem.h"

#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Setting/SwitchTextures.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"

OptionMessageItem* OptionMessageItem::createByCCB() {
    auto* item =
        LayoutFile::read<OptionMessageItem>(kLayoutFile, {{"OptionMessageItem", OptionMessageItemLoader::loader()}});
    if (!item) GAME_FAILED_CHECK("Failed to load OptionMessageItem.");
    return item;
}

bool OptionMessageItem::rowSwitch() const {
    const EnvMgr* env = EnvMgr::instance();
    // Any index but 0 means the toy factory switch. setInfo() lets only 0 and 1 through, so no
    // third case arises.
    return _index == 0 ? env->getPushCombiComplete() : env->getPushToyFactoryComplete();
}

void OptionMessageItem::setInfo(int index) {
    if (index < 0 || index >= kRowCount) {
        GAME_FAILED_CHECK("Invalid index.");
        return;
    }
    _index = index;
    // The text keys count from 1: index 0 gives "NOTIFICATIONS_PUSH_01" and index 1 gives
    // "NOTIFICATIONS_PUSH_02".
    const std::string key = make_string::format("NOTIFICATIONS_PUSH_%02d", index + 1);
    CommonUtil::setString(_lblItem, STR::getUIText(key));
    // Both labels carry the same name, so it is there whichever of the two timelines runs.
    CommonUtil::setString(_lblItemDisable, STR::getUIText(key));
    const bool eventPush = EnvMgr::instance()->getPushActivate();
    if (getAnimationManager()) runTimeline(eventPush ? "default" : "disable");
    SwitchTextures::toggleCheckBtn(_btnCheck, rowSwitch());
    // While event push is off the row still shows its own switch, but the button cannot change it.
    CommonUtil::setEnableButton(_btnCheck, eventPush);
}

void OptionMessageItem::onBtnCheck(engine::Ref*) {
    if (!_btnCheck) return;
    SoundMgr::instance()->playEff("ui_tab_touch.mp3", false);
    EnvMgr* env = EnvMgr::instance();
    // The new state is worked out before the write, because rowSwitch() would give the flipped
    // value afterwards.
    const bool on = !rowSwitch();
    if (_index == 0) {
        env->setPushCombiComplete(on);
    } else {
        env->setPushToyFactoryComplete(on);
    }
    SwitchTextures::toggleCheckBtn(_btnCheck, on);
}

bool OptionMessageItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_item", _lblItem)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_item_disable", _lblItemDisable)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_check", _btnCheck)) return true;
    return false;
}

engine::SEL_MenuHandler OptionMessageItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"on_btn_check", menu_selector(OptionMessageItem::onBtnCheck)}});
}
