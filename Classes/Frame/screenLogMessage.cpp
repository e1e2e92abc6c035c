/*
 * Shows a queued log message as a coloured text row on the screen log. Construction only stores
 * the values; checkLabel() makes the label later through createLabel(), and the destructor takes
 * it off again.
 */
#include "Frame/screenLogMessage.h"

#include "Frame/ScreenLog.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"

screenLogMessage::screenLogMessage(ScreenLog* owner, int level, std::string text, time_t time)
    : _owner(owner), _level(level), _text(std::move(text)), _time(time) {}

screenLogMessage::~screenLogMessage() {
    // A message destroyed before its label was made has nothing to remove.
    if (_label) _label->removeFromParent();
}

bool screenLogMessage::checkLabel() {
    if (_label) return false;
    createLabel();
    // createLabel() can fail and leave the label null, so a later call tries again.
    return _label != nullptr;
}

void screenLogMessage::createLabel() {
    // An empty row still needs a height.
    const std::string shown = _text.empty() ? "_" : _text;
    // The size follows the window height: 720 gives 720 / 30 - 1 = 23.
    const float fontSize = engine::Director::getInstance()->getWinSize().height / 30.f - 1.f;
    _label = engine::Label::createWithTTF(shown, _owner->getFontFile(), fontSize, engine::Size::ZERO,
                                          engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
    if (!_label) return;
    _label->setAnchorPoint(engine::Vec2(0.f, 0.f));
    _label->setPosition(2.f, 0.f);
    _label->setColor(colorForLevel(_level));
    _owner->addChild(_label);
}

engine::Color3B screenLogMessage::colorForLevel(int level) {
    switch (level) {
        case ScreenLog::LEVEL_WARNING: return engine::Color3B(255, 127, 32);
        case ScreenLog::LEVEL_UNUSED: return engine::Color3B(32, 255, 32);
        case ScreenLog::LEVEL_INFO:
        case ScreenLog::LEVEL_TRACE: return engine::Color3B(0, 0, 0);
        default: return engine::Color3B(255, 32, 32);
    }
}
