#pragma once
// The layout loader base of the game's layer classes. It takes the string property "class_id": on a
// popup (UILayerModal) it becomes the popup's class id; on any other node, and for every other string
// property, it is ignored. A class's own loader is a LayoutLoader on it (UI/LayoutLoader.h):
//
//     using MailUILoader = LayoutLoader<MailUI, UILayerLoader>;
#include "engine/layout/LayerLoader.h"

class UILayerLoader : public engine::LayerLoader {
public:
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                const char* value, engine::LayoutReader* reader) override;

protected:
    UILayerLoader() = default;
};
