/*
 * Fills the terms cell with the agreement text for the player's sign-in state. The state is read
 * when the layout has loaded, createByCCB then calls refresh to pick the label and set its text,
 * and getItemRect measures that same label for the table.
 */
#include "LoginZeloTermsView/LoginZeloTermsViewItem.h"

#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Pennant/Classes/PennantManager.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/UITextLabel.h"

LoginZeloTermsViewItem::~LoginZeloTermsViewItem() = default;

LoginZeloTermsViewItem* LoginZeloTermsViewItem::createByCCB() {
    auto* item = LayoutFile::read<LoginZeloTermsViewItem>(
        kLayoutFile, {{"LoginZeloTermsViewItem", LoginZeloTermsViewItemLoader::loader()}});
    if (!item) {
        GAME_FAILED_CHECK("Failed to load LoginZeloTermsViewItem.");
        return nullptr;
    }
    // Comes after the read, which binds the labels and sets the sign-in state, and before the
    // caller measures the cell, whose size depends on the text.
    item->refresh();
    return item;
}

void LoginZeloTermsViewItem::refresh() {
    // Each label is checked by itself, so a layout with only one of them still loads.
    if (m_textBeforeSignIn) m_textBeforeSignIn->setVisible(!m_isSignedIn);
    if (m_textSignedIn) m_textSignedIn->setVisible(m_isSignedIn);
    UITextLabel* label = shownLabel();
    if (!label) return;
    label->setString(STR::getUIText(m_isSignedIn ? "LOGIN_ZELO_AGREEMENT_NOTICE_TEXT" : "LOGIN_ZELO_AGREEMENT_TEXT"));
}

// A label at (10, 20) with a content size of 600 by 2400 gives the rect (10, 20, 600, 2400).
engine::Rect LoginZeloTermsViewItem::getItemRect() const {
    const UITextLabel* label = shownLabel();
    if (!label) return engine::Rect::ZERO;
    const engine::Vec2 origin = label->getPosition();
    const engine::Size size = label->getContentSize();
    return engine::Rect(origin.x, origin.y, size.width, size.height);
}

bool LoginZeloTermsViewItem::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                       engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_text_1", m_textBeforeSignIn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_text_2", m_textSignedIn)) return true;
    return false;
}

void LoginZeloTermsViewItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    m_isSignedIn = PennantManager::instance()->isMessengerSignedIn();
}
