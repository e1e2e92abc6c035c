#pragma once
// Makes the layout class "UITextLabel": "uiText" sets the localised text of a string key, "uiFont" the
// game font; every other string property goes to the text-label loader.
#include "engine/layout/LabelTTFLoader.h"

class UITextLabelLoader : public engine::LabelTTFLoader {
public:
    ENGINE_CREATE_FUNC(UITextLabelLoader)
    static UITextLabelLoader* loader() { return create(); }

    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                const char* value, engine::LayoutReader* reader) override;

protected:
    UITextLabelLoader() = default;
};
