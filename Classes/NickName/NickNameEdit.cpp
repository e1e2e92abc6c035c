/*
 * Passes the name field's calls on to an input box that is made when the layout has loaded the
 * node, and receives that box's editing events as its delegate.
 */
#include "NickName/NickNameEdit.h"

#include "UI/OneLineEditBox.h"

std::string NickNameEdit::getNickName() const { return _editBox ? _editBox->getText() : std::string(); }

void NickNameEdit::setNickName(const std::string& name) {
    if (_editBox) _editBox->setText(name);
}

void NickNameEdit::openKeyboard() {
    if (_editBox) _editBox->openKeyboard();
}

void NickNameEdit::closeKeyboard() {
    if (_editBox) _editBox->closeKeyboard();
}

void NickNameEdit::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    engine::EditBox* box = OneLineEditBox::create(this, kFontSize);
    // _editBox then stays null, which the four forwarding methods above check for.
    if (!box) return;
    box->setDelegate(this);
    _editBox = box;
}

void NickNameEdit::editBoxEditingDidBegin(engine::EditBox*) {
    if (_delegate) _delegate->onEditBegin();
}

void NickNameEdit::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    OneLineEditBox::cleanTypedText(box, text);
}
