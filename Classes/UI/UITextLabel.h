#pragma once
// The text label of the layouts: the layout names a string key ("uiText") whose localised text it shows,
// and may name one of the game's fonts ("uiFont"), whose file the system-font renderer is then given.
#include <string>

#include "UI/LayoutLoader.h"
#include "engine/label/Label.h"
#include "engine/layout/LabelTTFLoader.h"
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

// Makes the layout class "UITextLabel": "uiText" sets the localised text of a string key, "uiFont" the
// game font; every other string property goes to the text-label loader.
class UITextLabelLoader : public LayoutLoader<UITextLabel, engine::LabelTTFLoader> {
public:
    ENGINE_CREATE_FUNC(UITextLabelLoader)
    static UITextLabelLoader* loader() { return create(); }

    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                const char* value, engine::LayoutReader* reader) override;

protected:
    UITextLabelLoader() = default;
};
