#include "UI/LabelTalk.h"

#include "engine/core/TimeSource.h"

namespace {

// Bytes of the character a lead byte starts; 0 for a byte that cannot start one.
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

int64_t nowMicros() { return engine::TimeSource::getInstance()->getWallMicros(); }

}  // namespace

void LabelTalk::setString(const std::string& text) {
    _fullText = text;
    _elapsed = 0.f;
    // no count matches, so the first step replaces the old text even when the new one shows nothing yet
    _shownCharacters = -1;
    _lastMicros = nowMicros();
    _contentDirty = true;
    _showingAll = false;
}

void LabelTalk::showAll() {
    showText(_fullText);
    _contentDirty = true;
    _showingAll = true;
}

std::string LabelTalk::utf8Prefix(const std::string& text, int count) {
    std::size_t end = 0;
    for (int shown = 0; shown < count && end < text.size(); ++shown) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[end]));
        if (length == 0) return std::string();
        end += length;
    }
    // a sequence cut short by the end of the text is malformed as well
    if (end > text.size()) return std::string();
    return text.substr(0, end);
}

void LabelTalk::visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) {
    if (!_showingAll && isVisible()) typeOn();
    Label::visit(renderer, parentTransform, parentFlags);
}

void LabelTalk::typeOn() {
    const int64_t now = nowMicros();
    const float step = now > _lastMicros ? static_cast<float>(now - _lastMicros) / 1e6f : 0.f;
    _lastMicros = now;
    _elapsed += step;
    const int characters = static_cast<int>(_elapsed / kSecondsPerCharacter);
    if (characters == _shownCharacters) return;
    _shownCharacters = characters;
    showText(utf8Prefix(_fullText, characters));
    if (getString() == _fullText) _showingAll = true;
}

void LabelTalk::showText(const std::string& text) { Label::setString(text); }
