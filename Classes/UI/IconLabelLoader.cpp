/*
 * Creates icon labels for the layout reader and picks their one extra property out of the integer
 * properties.
 */
#include "UI/IconLabelLoader.h"

#include <cstring>

#include "UI/IconLabel.h"

engine::Node* IconLabelLoader::createNode(engine::Node*, engine::LayoutReader*) { return IconLabel::create(); }

void IconLabelLoader::onHandlePropTypeInteger(engine::Node* node, engine::Node* parent, const char* propertyName,
                                              int value, engine::LayoutReader* reader) {
    auto* label = dynamic_cast<IconLabel*>(node);
    // A \"gap\" on a node of another class is not taken here and goes on to the base loader.
    if (label && propertyName && std::strcmp(propertyName, "gap") == 0) {
        label->setIconGap(value);
        return;
    }
    UITextLabelLoader::onHandlePropTypeInteger(node, parent, propertyName, value, reader);
}
