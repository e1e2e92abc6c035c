#pragma once
// The layout loader base of the game's layer classes. It takes the string property "class_id": on a
// popup (UILayerModal) it becomes the popup's class id; on any other node, and for every other string
// property, it is ignored.
//
//     class ShopUILoader : public UILayerKindLoader<ShopUI> {
//     public:
//         ENGINE_CREATE_FUNC(ShopUILoader)
//     };
#include "engine/layout/LayerLoader.h"

class UILayerLoader : public engine::LayerLoader {
public:
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                const char* value, engine::LayoutReader* reader) override;

protected:
    UILayerLoader() = default;
};

// The loader of one class: makes it through its create().
template <class NodeClass>
class UILayerKindLoader : public UILayerLoader {
public:
    engine::Node* createNode(engine::Node* /*parent*/, engine::LayoutReader* /*reader*/) override {
        return NodeClass::create();
    }

protected:
    UILayerKindLoader() = default;
};
