#include "Social/SocialSearchEdit.h"

#include <algorithm>

#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "UI/FontUtil.h"
#include "engine/sprites/Scale9Sprite.h"

namespace {

const engine::Color3B kTextColor(150, 58, 4);
const engine::Color3B kPlaceholderColor(230, 190, 157);

bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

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
    const engine::Size size = getContentSize();
    engine::EditBox* box = engine::EditBox::create(size, engine::Scale9Sprite::create(kBackground));
    if (!box) return;
    box->setPosition(engine::Vec2(size.width / 2.f, size.height / 2.f));
    const std::string font = FontUtil::getFontNameFromLocale(STR::g_locale, true);
    box->setFont(font, kFontSize);
    box->setFontColor(kTextColor);
    box->setPlaceHolder(STR::getUIText("SOCIAL_FRIEND_RECOMMENDATION_TEXT_2"));
    box->setPlaceholderFont(font, kFontSize);
    box->setPlaceholderFontColor(kPlaceholderColor);
    box->setMaxLength(kMaxLength);
    box->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    box->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    addChild(box);
    box->setDelegate(this);
    _editBox = box;
}

void SocialSearchEdit::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    SoundMgr::instance()->playEff("town_naming.mp3", false);
    std::string cleaned = text;
    cleaned.erase(std::remove_if(cleaned.begin(), cleaned.end(), isAsciiSpace), cleaned.end());
    if (box && cleaned != text) box->setText(cleaned);
    if (_delegate) _delegate->onEditBoxTextChanged(cleaned);
}
