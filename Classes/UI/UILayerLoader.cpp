/*
 * Passes the layout's "class_id" string to popups and ignores other string properties.
 */
#include "UI/UILayerLoader.h"

#include <cstring>

#include "UI/UILayerModal.h"

void UILayerLoader::onHandlePropTypeString(engine::Node* node, engine::Node*, const char* propertyName,
                                           const char* value, engine::LayoutReader*) {
    if (!propertyName || std::strcmp(propertyName, "class_id") != 0) return;
    // A null value becomes an empty id, with which a popup reports no events.
    if (auto* popup = dynamic_cast<UILayerModal*>(node)) popup->setClassId(value ? value : "");
}
