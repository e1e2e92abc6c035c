/*
 * Stores a label's text, font, box and effect settings and turns them into lines, a content size
 * and sprite definitions when these are needed. The setters compare and store through
 * setAndMarkDirty and do no layout themselves, so a run of changes costs one update. That update
 * runs from a size or line query or from visit: updateContent calls layoutText first, then passes
 * one FontDefinition to the sprite steps of a system-font label. Both font kinds are measured the
 * same way; they differ in which font size is read and in whether the sprite steps run.
 */
#include "engine/label/Label.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

Label* Label::create() {
    auto* label = new (std::nothrow) Label();
    // Only an initialised label reaches autorelease. After a failed init the object is deleted
    // below, and when the allocation itself failed that delete acts on null and does nothing.
    if (label && label->init()) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    if (!label) return nullptr;
    // The order of these calls does not matter, as each one only records a value; the text is
    // first laid out when the size, the lines or a visit needs it.
    label->setSystemFontName(font);
    label->setSystemFontSize(fontSize);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setAlignment(hAlignment, vAlignment);
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    if (!label) return nullptr;
    label->setTTFConfig(TTFConfig(fontFile, fontSize));
    label->setDimensions(dimensions.width, dimensions.height);
    label->setAlignment(hAlignment, vAlignment);
    label->setString(text);
    return label;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlignment,
                            float maxLineWidth) {
    Label* label = create();
    if (!label) return nullptr;
    label->setTTFConfig(config);
    // This overload limits the line width and leaves the dimensions at 0, so the height follows
    // the number of lines.
    label->setMaxLineWidth(maxLineWidth);
    label->setAlignment(hAlignment);
    label->setString(text);
    return label;
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

// --- text and font -------------------------------------------------------------------------------

void Label::setString(const std::string& text) { setAndMarkDirty(_text, text); }

void Label::setSystemFontName(const std::string& fontName) {
    // Naming a font or setting its size is enough to switch back from TTF. The flag goes through
    // setAndMarkDirty too, so the switch marks the content dirty even when the name itself is
    // unchanged.
    setAndMarkDirty(_systemFont, true);
    setAndMarkDirty(_systemFontName, fontName);
}

void Label::setSystemFontSize(float fontSize) {
    setAndMarkDirty(_systemFont, true);
    setAndMarkDirty(_systemFontSize, fontSize);
}

bool Label::setTTFConfig(const TTFConfig& config) {
    // The system font name and size are kept, so a later setSystemFontSize alone returns to the
    // earlier font name.
    setAndMarkDirty(_systemFont, false);
    setAndMarkDirty(_ttfConfig, config);
    return true;
}

// Layout and getFontDefinition both read the size here, which keeps the measured lines and the
// sprite definition in agreement.
float Label::getRenderingFontSize() const { return _systemFont ? _systemFontSize : _ttfConfig.fontSize; }

void Label::setTextColor(const Color4B& color) { setAndMarkDirty(_textColor, color); }

// --- layout box and alignment --------------------------------------------------------------------

void Label::setWidth(float width) { setAndMarkDirty(_dimensions.width, width); }

void Label::setHeight(float height) { setAndMarkDirty(_dimensions.height, height); }

void Label::setDimensions(float width, float height) {
    setWidth(width);
    setHeight(height);
}

void Label::setMaxLineWidth(float maxLineWidth) { setAndMarkDirty(_maxLineWidth, maxLineWidth); }

void Label::setAlignment(TextHAlignment hAlignment) { setHorizontalAlignment(hAlignment); }

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    setHorizontalAlignment(hAlignment);
    setVerticalAlignment(vAlignment);
}

// Alignment alters neither the line breaks nor the content size, but it is part of the
// FontDefinition, so the sprite steps have to run again.
void Label::setHorizontalAlignment(TextHAlignment hAlignment) { setAndMarkDirty(_hAlignment, hAlignment); }

void Label::setVerticalAlignment(TextVAlignment vAlignment) { setAndMarkDirty(_vAlignment, vAlignment); }

// --- effects -------------------------------------------------------------------------------------

void Label::enableOutline(const Color4B& color, int outlineSize) {
    // The whole struct is compared, so enabling an identical outline twice leaves the content
    // clean.
    setAndMarkDirty(_outline, FontOutline{true, color, static_cast<float>(outlineSize)});
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    setAndMarkDirty(_shadow, FontShadow{true, color, offset, static_cast<float>(blurRadius)});
}

void Label::disableEffect() { disableEffect(LabelEffect::ALL); }

void Label::disableEffect(LabelEffect effect) {
    // Each test excludes the other effect, so ALL passes both. Only the enabled flag is cleared;
    // colour, size and offset keep their values.
    if (effect != LabelEffect::SHADOW) setAndMarkDirty(_outline.enabled, false);
    if (effect != LabelEffect::OUTLINE) setAndMarkDirty(_shadow.enabled, false);
}

// --- layout and content update -------------------------------------------------------------------

const Size& Label::getContentSize() const {
    // The cast is needed because this const getter may have to run the update, which writes the
    // lines, the size and the flag.
    if (_contentDirty) const_cast<Label*>(this)->updateContent();
    return _contentSize;
}

// Going through getLines brings a dirty label up to date first. Empty text counts 0 lines.
int Label::getStringNumLines() const { return static_cast<int>(getLines().size()); }

const std::vector<TextLine>& Label::getLines() const {
    if (_contentDirty) const_cast<Label*>(this)->updateContent();
    return _lines;
}

float Label::getLineWidth() const {
    // With a dimensions width of 100 and a maximum of 200 the result is 100; with 0 and 200 it is
    // 200. Negative values count as not set.
    if (_dimensions.width > 0.f) return _dimensions.width;
    return _maxLineWidth > 0.f ? _maxLineWidth : 0.f;
}

void Label::layoutText() {
    const float fontSize = getRenderingFontSize();
    const float lineWidth = getLineWidth();
    _lines = TextMetrics::breakLines(_text, fontSize, lineWidth);
    float widest = 0.f;
    for (const TextLine& line : _lines) widest = std::max(widest, line.width);
    const float height = _dimensions.height > 0.f
                             ? _dimensions.height
                             : static_cast<float>(_lines.size()) * TextMetrics::lineHeight(fontSize);
    // A set line width becomes the content width even when the text is narrower. Without any box,
    // two lines at font size 12 give a height of 2 x 15 = 30.
    Node::setContentSize(Size(lineWidth > 0.f ? lineWidth : widest, height));
    // Cleared before updateContent reaches the sprite steps, so a step that asks for the content
    // size gets the new one instead of starting the update again.
    _contentDirty = false;
}

void Label::updateContent() {
    layoutText();
    // TTF labels and empty text stop after layout, so the last recorded sprite definitions stay as
    // they were.
    if (!_systemFont || _text.empty()) return;
    const FontDefinition definition = getFontDefinition();
    createSpriteForSystemFont(definition);
    if (_shadow.enabled) createShadowSpriteForSystemFont(definition);
}

FontDefinition Label::getFontDefinition() const {
    FontDefinition definition;
    definition.fontName = _systemFont ? _systemFontName : _ttfConfig.fontFilePath;
    definition.fontSize = getRenderingFontSize();
    // The width is the wrapping width, not the measured one, so 0 tells the steps that no line
    // width was set.
    definition.dimensions = Size(getLineWidth(), _dimensions.height);
    definition.hAlignment = _hAlignment;
    definition.vAlignment = _vAlignment;
    definition.fontColor = _textColor;
    definition.outline = _outline;
    definition.shadow = _shadow;
    return definition;
}

void Label::createSpriteForSystemFont(const FontDefinition& definition) { _lastTextSpriteDefinition = definition; }

void Label::createShadowSpriteForSystemFont(const FontDefinition& definition) {
    _lastShadowSpriteDefinition = definition;
}

void Label::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // The update comes before Node::visit so that the node is visited with its new size. A hidden
    // label stays dirty until it is shown or its size or lines are asked for.
    if (isVisible() && _contentDirty) updateContent();
    Node::visit(renderer, parentTransform, parentFlags);
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    // Empty text queues no command, and a null renderer is tolerated here.
    if (renderer && !_text.empty()) renderer->addCommand(this, transform, drawnGlobalZOrder());
}

}  // namespace engine
