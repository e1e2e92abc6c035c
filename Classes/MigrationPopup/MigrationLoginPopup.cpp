/*
 * Runs the account link popup: the layout is read, its labels are bound and then filled, and open
 * plays the timeline that fits the popup's kind and the player's country. The kind therefore has
 * to be set between createByCCB and open. Of the provider buttons only the Zelo one reaches
 * PennantManager. Cancel and the backdrop both end in close, but the backdrop waits for running
 * timelines.
 */
#include "MigrationPopup/MigrationLoginPopup.h"

#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Pennant/Classes/PennantManager.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"

MigrationLoginPopup::~MigrationLoginPopup() = default;

MigrationLoginPopup* MigrationLoginPopup::createByCCB() {
    return LayoutScreen::read<MigrationLoginPopup, MigrationLoginPopupLoader>();
}

bool MigrationLoginPopup::open() {
    // A refused modal open plays no timeline, and the caller gets false.
    if (!UILayerModal::open()) return false;
    runTimeline(timelineOfType());
    return true;
}

const char* MigrationLoginPopup::timelineOfType() const {
    // The country matters for kind 1 only: kind 1 with "KR" gives "AOS_KR" and kind 1 with "US"
    // gives "AOS_GL", while kind 2, or the initial 0, gives "ZELO_ACCOUNT_LINK" in every country.
    if (m_type != kAccountLink) return "ZELO_ACCOUNT_LINK";
    return PennantManager::instance()->getCountryCode() == "KR" ? "AOS_KR" : "AOS_GL";
}

// --- buttons ----------------------------------------------------------------------------------------------

void MigrationLoginPopup::onZeloLogin(engine::Ref*) { PennantManager::instance()->pennantAuthZELOLogin(); }

void MigrationLoginPopup::onGoogleLogin(engine::Ref*) { GameLog::info("MigrationLoginPopup::onGoogleLogin"); }

void MigrationLoginPopup::onAppleLogin(engine::Ref*) { GameLog::info("MigrationLoginPopup::onAppleLogin"); }

// Unlike the backdrop, this has no timeline check, so it calls close even during the opening
// animation.
void MigrationLoginPopup::onCancel(engine::Ref*) { close(); }

// Menu selectors need a handler that takes the sender; forwarding to onBg puts the button under
// the same timeline check.
void MigrationLoginPopup::onBgButton(engine::Ref*) { onBg(); }

void MigrationLoginPopup::onBg() {
    // The provider buttons are still coming in.
    if (isAnyTimelineRunning()) return;
    close();
}

// --- layout -----------------------------------------------------------------------------------------------

bool MigrationLoginPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "desc", desc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_login_l", lbl_login_l)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_login_n", lbl_login_n)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_login_g", lbl_login_g)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_login_a", lbl_login_a)) return true;
    // Names not claimed above go to the modal base, which binds its own members.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler MigrationLoginPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onZeloLogin", menu_selector(MigrationLoginPopup::onZeloLogin)},
                                   {"onGoogleLogin", menu_selector(MigrationLoginPopup::onGoogleLogin)},
                                   {"onAppleLogin", menu_selector(MigrationLoginPopup::onAppleLogin)},
                                   {"onCancel", menu_selector(MigrationLoginPopup::onCancel)},
                                   {"onBg", menu_selector(MigrationLoginPopup::onBgButton)},
                                   {"on_board", menu_selector(MigrationLoginPopup::onBoard)}});
}

// The kind is still unset while the layout loads, so every label gets its text whichever timeline
// runs later.
void MigrationLoginPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(desc, STR::getUIText("LINK_ACCOUNT_TEXT"));
    CommonUtil::setString(lbl_login_l, STR::getUIText("LOGIN_ZELO"));
    CommonUtil::setString(lbl_login_n, STR::getUIText("LOGIN_NAVER"));
    CommonUtil::setString(lbl_login_g, STR::getUIText("LOGIN_GOOGLE"));
    CommonUtil::setString(lbl_login_a, STR::getUIText("LOGIN_APPLE"));
}
