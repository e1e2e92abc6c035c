#include "engine/extensions/EditBox.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"

namespace engine {

namespace {

// The text starts a little inside the frame.
constexpr float kTextInset = 5.f;

// One keyboard for the whole program, as on a phone. Not retained: a box lets go of it when it goes.
EditBox* keyboardOwner = nullptr;

bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

Label* makeLineLabel(const Size& boxSize) {
    Label* label = Label::create();
    if (!label) return nullptr;
    label->setAnchorPoint(Vec2(0.f, 0.5f));
    label->setPosition(Vec2(kTextInset, boxSize.height / 2.f));
    return label;
}

}  // namespace

EditBox* EditBox::create(const Size& size, Scale9Sprite* background) {
    auto* box = new (std::nothrow) EditBox();
    if (box && box->initWithSizeAndBackground(size, background)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

bool EditBox::initWithSizeAndBackground(const Size& size, Scale9Sprite* background) {
    if (!Node::init()) return false;
    setContentSize(size);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    if (background) {
        background->setPreferredSize(size);
        background->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
        addChild(background);
    }
    _textLabel = makeLineLabel(size);
    _placeholderLabel = makeLineLabel(size);
    if (!_textLabel || !_placeholderLabel) return false;
    _placeholderLabel->setTextColor(Color4B(Color3B::GRAY, 255));
    addChild(_textLabel);
    addChild(_placeholderLabel);
    showText();
    listenForTaps();
    return true;
}

EditBox::~EditBox() {
    if (keyboardOwner == this) keyboardOwner = nullptr;
}

void EditBox::listenForTaps() {
    EventDispatcher* dispatcher = getEventDispatcher();
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    if (!dispatcher || !listener) return;
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) { return takesTouchAt(touch->getLocation()); };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        if (takesTouchAt(touch->getLocation())) openKeyboard();
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
}

bool EditBox::takesTouchAt(const Vec2& world) const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(convertToNodeSpace(world));
}

// --- text ----------------------------------------------------------------------------------------

void EditBox::setText(const std::string& text) {
    _text = cutToMaxLength(text);
    showText();
}

std::string EditBox::cutToMaxLength(const std::string& text) const {
    if (_maxLength <= 0) return text;
    int codePoints = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isContinuationByte(text[i])) continue;
        if (codePoints == _maxLength) return text.substr(0, i);
        ++codePoints;
    }
    return text;
}

void EditBox::showText() {
    _textLabel->setString(_text);
    _textLabel->setVisible(!_text.empty());
    _placeholderLabel->setVisible(_text.empty());
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    setFontName(fontName);
    setFontSize(fontSize);
}

void EditBox::setFontName(const std::string& fontName) { _textLabel->setSystemFontName(fontName); }

const std::string& EditBox::getFontName() const { return _textLabel->getSystemFontName(); }

void EditBox::setFontSize(float fontSize) { _textLabel->setSystemFontSize(fontSize); }

float EditBox::getFontSize() const { return _textLabel->getSystemFontSize(); }

void EditBox::setFontColor(const Color4B& color) { _textLabel->setTextColor(color); }

const Color4B& EditBox::getFontColor() const { return _textLabel->getTextColor(); }

// --- placeholder ---------------------------------------------------------------------------------

void EditBox::setPlaceHolder(const std::string& text) { _placeholderLabel->setString(text); }

const std::string& EditBox::getPlaceHolder() const { return _placeholderLabel->getString(); }

void EditBox::setPlaceholderFont(const std::string& fontName, float fontSize) {
    setPlaceholderFontName(fontName);
    setPlaceholderFontSize(fontSize);
}

void EditBox::setPlaceholderFontName(const std::string& fontName) { _placeholderLabel->setSystemFontName(fontName); }

const std::string& EditBox::getPlaceholderFontName() const { return _placeholderLabel->getSystemFontName(); }

void EditBox::setPlaceholderFontSize(float fontSize) { _placeholderLabel->setSystemFontSize(fontSize); }

float EditBox::getPlaceholderFontSize() const { return _placeholderLabel->getSystemFontSize(); }

void EditBox::setPlaceholderFontColor(const Color4B& color) { _placeholderLabel->setTextColor(color); }

const Color4B& EditBox::getPlaceholderFontColor() const { return _placeholderLabel->getTextColor(); }

// --- keyboard ------------------------------------------------------------------------------------

void EditBox::openKeyboard() {
    if (isKeyboardOpen()) return;
    if (keyboardOwner) keyboardOwner->closeKeyboard();
    keyboardOwner = this;
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() {
    if (!isKeyboardOpen()) return;
    keyboardOwner = nullptr;
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
}

bool EditBox::isKeyboardOpen() const { return keyboardOwner == this; }

EditBox* EditBox::getKeyboardOwner() { return keyboardOwner; }

void EditBox::typeText(const std::string& typed) {
    if (!isKeyboardOpen()) {
        log("EditBox: text typed with the keyboard closed is ignored");
        return;
    }
    std::string text = _text + typed;
    if (_inputMode == InputMode::SINGLE_LINE) {
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }),
                   text.end());
    }
    _text = cutToMaxLength(text);
    showText();
    if (_delegate) _delegate->editBoxTextChanged(this, _text);
}

void EditBox::pressDone() {
    if (!isKeyboardOpen()) {
        log("EditBox: Done pressed with the keyboard closed is ignored");
        return;
    }
    // Closed first, so that a return handler closing the keyboard ends editing only once.
    keyboardOwner = nullptr;
    const RefPtr<EditBox> keepAlive(this);
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
    if (_delegate) _delegate->editBoxReturn(this);
}

}  // namespace engine
