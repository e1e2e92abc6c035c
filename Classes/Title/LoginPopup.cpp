/*
 * Turns the account popup's buttons into login requests to GamePotManager, one login type per
 * button. The layout reader binds labels and handlers by name and onNodeLoaded fills in the texts;
 * open() then picks the timeline for the country. Two choices may put another popup on the running
 * scene first: Apple on a system that fails the version check, and guest, which has to be
 * confirmed in GuestLoginAlarm.
 */
#include "Title/LoginPopup.h"

#include "Adjust/ApiCaller.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "GamePot/Classes/GamePotManager.h"
#include "Title/GuestLoginAlarm.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"

namespace {

// Adds an autoreleased popup above everything of the running scene and opens it.
void openOnRunningScene(UILayerModal* popup, const char* caller) {
    // A popup that could not be created is dropped without a log line; a missing scene is logged
    // with the caller's name.
    if (!popup) return;
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        GameLog::error("RunningScene is nullptr in %s.", caller);
        return;
    }
    // Being a child of the scene keeps the autoreleased popup alive, so it is added before it is
    // opened.
    running->addChild(popup);
    popup->open();
}

}  // namespace

LoginPopup* LoginPopup::createByCCB() {
    // The key is the class name as the layout file spells it, which differs from the C++ name
    // LoginPopup.
    return LayoutFile::read<LoginPopup>(kLayoutFile, {{"LoginAccountPopup", LoginPopupLoader::loader()}});
}

bool LoginPopup::open() {
    // When the base does not open, no timeline is started and the caller gets false.
    if (!UILayerModal::open()) return false;
    const char* timeline = EnvMgr::instance()->getCountryCode() == "KR" ? "IOS_KR" : "IOS_GL";
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), timeline);
    // Whatever the timeline showed, this popup offers no guest login.
    CommonUtil::setVisibleByName(this, kGuestButtonName, false);
    return true;
}

bool LoginPopup::close() { return UILayerModal::close(); }

void LoginPopup::onZeloLogin(engine::Ref*) { GamePotManager::instance()->login(GamePotManager::THIRDPARTYSDK); }

void LoginPopup::onGoogleLogin(engine::Ref*) { GamePotManager::instance()->login(GamePotManager::GOOGLE); }

void LoginPopup::onAppleLogin(engine::Ref*) {
    // If the version check fails, no login is requested and the player gets a message with only an
    // OK button.
    if (ApiCaller::getInstance()->osVersionGreaterThan(13, 0)) {
        GamePotManager::instance()->login(GamePotManager::APPLE);
        return;
    }
    openOnRunningScene(MsgBox::createWithFormat(STR::getUIText("APPLE_LOGIN_UNDER_IOS13"), MsgBox::TYPE_OK),
                       "LoginPopup::onAppleLogin");
}

void LoginPopup::onGuestLogin(engine::Ref*) {
    // Nothing is logged in yet: the request is made by GuestLoginAlarm::onOk. The warning becomes
    // a child of the scene, not of this popup.
    openOnRunningScene(GuestLoginAlarm::createByCCB(), "LoginPopup::onGuestLogin");
}

void LoginPopup::onClose(engine::Ref*) { close(); }

// Bound to the layout's "on_board" selector and left empty, so a tap on the board neither logs in
// nor closes.
void LoginPopup::onBoard(engine::Ref*) {}

bool LoginPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "zelo_label", _zeloLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "google_label", _googleLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "naver_label", _naverLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "apple_label", _appleLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "guest_label", _guestLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "desc", _desc)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler LoginPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    // The left-hand names belong to the layout and need not match the methods: "onCancel" leads to
    // onClose.
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onZeloLogin", menu_selector(LoginPopup::onZeloLogin)},
                                                         {"onGoogleLogin", menu_selector(LoginPopup::onGoogleLogin)},
                                                         {"onAppleLogin", menu_selector(LoginPopup::onAppleLogin)},
                                                         {"onGuestLogin", menu_selector(LoginPopup::onGuestLogin)},
                                                         {"onCancel", menu_selector(LoginPopup::onClose)},
                                                         {"on_board", menu_selector(LoginPopup::onBoard)}});
}

void LoginPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setStringByName(this, "lbl_title", STR::getUIText("LINK_ACCOUNT"));
    CommonUtil::setString(_desc, STR::getUIText("LINK_ACCOUNT_TEXT_MAIN"));
    CommonUtil::setString(_zeloLabel, STR::getUIText("LOGIN_ZELO"));
    CommonUtil::setString(_googleLabel, STR::getUIText("LOGIN_GOOGLE"));
    CommonUtil::setString(_naverLabel, STR::getUIText("LOGIN_NAVER"));
    CommonUtil::setString(_appleLabel, STR::getUIText("LOGIN_APPLE"));
    CommonUtil::setString(_guestLabel, STR::getUIText("LOGIN_GUEST"));
}
