/*
 * Shows the player's friend code and copies the code or the invitation address on a button press.
 * The layout binds its buttons to the handlers by name, and both copy handlers end in
 * copyToPasteBoard with their own text and confirmation key. EnvMgr supplies the texts at the
 * moment of the press, so nothing is stored here.
 */
#include "Profile/ProfileInvitationPopup.h"

#include "Adjust/ApiCaller.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"

ProfileInvitationPopup* ProfileInvitationPopup::createByCCB() {
    return LayoutScreen::read<ProfileInvitationPopup, ProfileInvitationPopupLoader>();
}

void ProfileInvitationPopup::refresh() { CommonUtil::setStringByName(this, "lbl_code", EnvMgr::instance()->getFriendCode()); }

void ProfileInvitationPopup::onClose(engine::Ref*) { close(); }

void ProfileInvitationPopup::onCopyCode(engine::Ref*) {
    copyToPasteBoard(EnvMgr::instance()->getFriendCode(), "COPY_INVITATION_URL_TEXT");
}

void ProfileInvitationPopup::onCopyURL(engine::Ref*) {
    copyToPasteBoard(EnvMgr::instance()->getInviteFriendURL(), "INVITE_URL_COPYED_TEXT");
}

void ProfileInvitationPopup::copyToPasteBoard(const std::string& text, const char* confirmKey) {
    // The copy comes first and does not depend on the stage; without one only the confirmation is
    // left out.
    ApiCaller::instance()->sendToPasteBoard(text);
    StageTown* stage = StageTown::instance();
    MsgBox* box = stage ? MsgBox::createWithFormat(STR::getUIText(confirmKey), MsgBox::TYPE_OK) : nullptr;
    if (!box) return;
    box->open();
    stage->addScreen(box, ZLayer::kMessage);
}

// The names must match those in the layout file, otherwise a button finds no handler.
engine::SEL_MenuHandler ProfileInvitationPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(ProfileInvitationPopup::onClose)},
                                   {"onCopyCode", menu_selector(ProfileInvitationPopup::onCopyCode)},
                                   {"onCopyURL", menu_selector(ProfileInvitationPopup::onCopyURL)}});
}
