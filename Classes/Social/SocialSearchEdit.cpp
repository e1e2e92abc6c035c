/*
 * Wraps a one-line engine input box as a layout node, passing each text change on, cleaned, to one
 * optional listener; the box exists only from onNodeLoaded on, so the other methods check for it.
 */
#include "Social/SocialSearchEdit.h"

#include "Frame/STR.h"
#include "UI/FontUtil.h"
#include "UI/OneLineEditBox.h"

namespace {

const engine::Color3B kPlaceholderColor(230, 190, 157);

}  // namespace

std::string SocialSearchEdit::getText() const { return _editBox ? _editBox->getText() : std::string(); }

void SocialSearchEdit::clearText() {
    if (_editBox) _editBox->setText("");
}

void SocialSearchEdit::openKeyboard() {
    if (_editBox) _editBox->openKeyboard();
}

void SocialSearchEdit::closeKeyboard() {
    if (_editBox) _editBox->closeKeyboard();
}

void SocialSearchEdit::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    engine::EditBox* box = OneLineEditBox::create(this, kFontSize);
    // Without a box the field stays inert: getText gives an empty string.
    if (!box) return;
    box->setPlaceHolder(STR::getUIText("SOCIAL_FRIEND_RECOMMENDATION_TEXT_2"));
    box->setPlaceholderFont(FontUtil::getFontNameFromLocale(STR::g_locale, true), kFontSize);
    box->setPlaceholderFontColor(kPlaceholderColor);
    // Makes this node the receiver of the box's editBoxTextChanged calls.
    box->setDelegate(this);
    _editBox = box;
}

void SocialSearchEdit::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    // The listener gets the returned text, not the raw argument.
    const std::string cleaned = OneLineEditBox::cleanTypedText(box, text);
    if (_delegate) _delegate->onEditBoxTextChanged(cleaned);
}
