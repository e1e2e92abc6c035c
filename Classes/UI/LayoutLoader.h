#pragma once
// The loader of a layout-file class, declared in the class's own header right after the class:
//
//     using MsgBoxLoader = LayoutLoader<MsgBox, UILayerLoader>;
//
// Its node factory is the class's create(); the properties it takes are its base's: UILayerLoader for the
// game's layers ("class_id"), otherwise the engine's loader of the kind the class extends (LayerLoader,
// NodeLoader, MenuLoader, LabelTTFLoader). A loader that takes properties of its own (JellButtonLoader,
// UITextLabelLoader) is a class derived from that base, declared at the same place.
#include "engine/layout/NodeLoader.h"

template <class NodeClass, class BaseLoader>
class LayoutLoader : public BaseLoader {
public:
    ENGINE_CREATE_FUNC(LayoutLoader)
    // A new, autoreleased loader.
    static LayoutLoader* loader() { return create(); }

    engine::Node* createNode(engine::Node* /*parent*/, engine::LayoutReader* /*reader*/) override {
        return NodeClass::create();
    }

protected:
    LayoutLoader() = default;
};
