#pragma once
// The text label of the layouts: the layout names a string key ("uiText") whose localised text it shows,
// and may name one of the game's fonts ("uiFont"), whose file the system-font renderer is then given.
#include <string>

#include "engine/label/Label.h"
#include "engine/layout/NodeLoaderListener.h"

class UITextLabel : public engine::Label, public engine::NodeLoaderListener {
public:
    static constexpr const char* kFontSuffix = "_tbr";

    ENGINE_CREATE_FUNC(UITextLabel)

    // One of the game's font names; "" keeps the font of the label's settings.
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return _fontName; }

    // The engine label's content update, with the system-font sprites made by the steps below.
    void updateContent() override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    UITextLabel() = default;

    // The definition's font becomes the game font's file followed by "_tbr", when a known font is named.
    virtual void createSpriteForSystemFontSpecific(const engine::FontDefinition& definition);
    virtual void createShadowSpriteForSystemFontSpecific(const engine::FontDefinition& definition);

private:
    engine::FontDefinition withGameFont(const engine::FontDefinition& definition) const;

    std::string _fontName;
};
