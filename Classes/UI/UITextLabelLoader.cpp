/*
 * Creates the label node for a layout and turns two of its string properties into label calls, the
 * text key being localised as the layout is read.
 */
#include "UI/UITextLabelLoader.h"

#include <cstring>

#include "Frame/STR.h"
#include "UI/UITextLabel.h"

engine::Node* UITextLabelLoader::createNode(engine::Node*, engine::LayoutReader*) { return UITextLabel::create(); }

void UITextLabelLoader::onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                               const char* value, engine::LayoutReader* reader) {
    // A node of another class gives null here, and its property then goes to the base loader, as
    // it does with a null property name.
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
