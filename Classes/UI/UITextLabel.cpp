/*
 * Draws label text in a game font by swapping the font name in the definition just before the
 * system-font sprites are made. A content update lays the text out first, then builds the text
 * sprite and, if enabled, the shadow sprite. The loader supplies both inputs from the layout,
 * localising the string key before it becomes the text.
 */
#include "UI/UITextLabel.h"

#include <cstring>

#include "Frame/STR.h"
#include "UI/FontUtil.h"

void UITextLabel::setFontName(const std::string& fontName) { setAndMarkDirty(_fontName, fontName); }

void UITextLabel::updateContent() {
    layoutText();
    if (!_systemFont || _text.empty()) return;
    // Text and shadow share one definition, so both go through the same font mapping and keep
    // matching glyphs.
    const engine::FontDefinition definition = getFontDefinition();
    createSpriteForSystemFontSpecific(definition);
    if (_shadow.enabled) createShadowSpriteForSystemFontSpecific(definition);
}

void UITextLabel::createSpriteForSystemFontSpecific(const engine::FontDefinition& definition) {
    createSpriteForSystemFont(withGameFont(definition));
}

void UITextLabel::createShadowSpriteForSystemFontSpecific(const engine::FontDefinition& definition) {
    createShadowSpriteForSystemFont(withGameFont(definition));
}

engine::FontDefinition UITextLabel::withGameFont(const engine::FontDefinition& definition) const {
    if (_fontName.empty()) return definition;
    // An unknown font (already reported by FontUtil) would give the renderer a bare suffix for a name.
    const std::string path = FontUtil::getFontPath(_fontName);
    if (path.empty()) return definition;
    // Only the name changes, on a copy, so the size and other settings carry over: the path "a"
    // gives the name "a_tbr".
    engine::FontDefinition mapped = definition;
    mapped.fontName = path + kFontSuffix;
    return mapped;
}

// --- loader ----------------------------------------------------------------------------------------------------

void UITextLabelLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                               const char* value, engine::LayoutReader* reader) {
    auto* label = dynamic_cast<UITextLabel*>(node);
    const char* text = value ? value : "";
    if (label && propertyName && std::strcmp(propertyName, "uiText") == 0) {
        label->setString(STR::getUIText(text));
    } else if (label && propertyName && std::strcmp(propertyName, "uiFont") == 0) {
        label->setFontName(text);
    } else {
        LabelTTFLoader::onHandlePropTypeString(node, parent, propertyName, value, reader);
    }
}
