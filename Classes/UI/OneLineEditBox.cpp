/*
 * Makes a single-line input box that fills a holder node, and strips whitespace from what the
 * player types. The box becomes the holder's child; a null holder gives null.
 */
#include "UI/OneLineEditBox.h"

#include <algorithm>

#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "UI/FontUtil.h"
#include "engine/extensions/EditBox.h"
#include "engine/sprites/Scale9Sprite.h"

namespace {

const char* const kBackground = "dummy_blank.png";
const char* const kTypingSound = "town_naming.mp3";
const engine::Color3B kTextColor(150, 58, 4);

// Lists the ASCII whitespace itself, so the result does not hang on the C locale and the bytes of
// multi-byte UTF-8 characters stay untouched.
bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

namespace OneLineEditBox {

engine::EditBox* create(engine::Node* holder, float fontSize) {
    if (!holder) return nullptr;
    const engine::Size size = holder->getContentSize();
    engine::EditBox* box = engine::EditBox::create(size, engine::Scale9Sprite::create(kBackground));
    if (!box) return nullptr;
    // Positions are relative to the holder: a 200 by 40 holder puts the box at (100, 20).
    box->setPosition(engine::Vec2(size.width / 2.f, size.height / 2.f));
    box->setFont(FontUtil::getFontNameFromLocale(STR::g_locale, true), fontSize);
    box->setFontColor(kTextColor);
    box->setMaxLength(kMaxLength);
    box->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    box->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    holder->addChild(box);
    return box;
}

std::string cleanTypedText(engine::EditBox* box, const std::string& text) {
    SoundMgr::instance()->playEff(kTypingSound, false);
    std::string cleaned = text;
    cleaned.erase(std::remove_if(cleaned.begin(), cleaned.end(), isAsciiSpace), cleaned.end());
    // Written back only when something was removed: "a b" becomes "ab", while "ab" leaves the box
    // alone.
    if (box && cleaned != text) box->setText(cleaned);
    return cleaned;
}

}  // namespace OneLineEditBox
