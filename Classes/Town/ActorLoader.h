#pragma once
// How a layout-built actor comes out of its file: Actor::load reads it with a fresh library holding the
// class's loader, whose node factory is the class's create() and which takes the root's "batch_sprite".
//
//     Train* train = Actor::load<Train>("Train", "map_bg_railroad_train.ccbi");
#include "Town/Actor.h"
#include "UI/CustomNodeLoaderLibrary.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

template <class T>
class ActorLoader : public LayoutLoader<T, engine::LayerLoader> {
public:
    ENGINE_CREATE_FUNC(ActorLoader)
    static ActorLoader* loader() { return create(); }

    // Other string properties are not passed on to the layer's loader.
    void onHandlePropTypeString(engine::Node* node, engine::Node*, const char* propertyName, const char* value,
                                engine::LayoutReader*) override {
        Actor::takeStringProperty(node, propertyName, value);
    }

protected:
    ActorLoader() = default;
};

template <class T>
T* Actor::load(const char* className, const char* file) {
    engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
    if (className && *className) library->registerNodeLoader(className, ActorLoader<T>::loader());
    T* actor = file ? LayoutFile::readWithLibrary<T>(library, file) : nullptr;
    return static_cast<T*>(finishLoad(actor, LayoutFile::animationManagerOf(actor)));
}
