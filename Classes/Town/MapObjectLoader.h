#pragma once
// How a map object comes out of its layout file: MapObject::load reads it with the kind's loader, whose
// node factory is the kind's create() and which takes the root's "width", "height" and "batch_sprite".
//
//     auto* road = MapObject::load<Road>("Road", "deco_road_01.ccbi");
#include <chrono>
#include <string>

#include "Frame/GameLog.h"
#include "Town/MapObject.h"
#include "TownObject/MapObjectToyball.h"
#include "UI/CustomNodeLoaderLibrary.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

// The custom properties of a map object's root; other names, and other nodes, take nothing.
class MapObjectLayoutProperties {
public:
    static void integer(engine::Node* node, const char* propertyName, int value);
    static void string(engine::Node* node, const char* propertyName, const char* value);
};

template <class T>
class MapObjectLoader : public LayoutLoader<T, engine::LayerLoader> {
public:
    ENGINE_CREATE_FUNC(MapObjectLoader)
    static MapObjectLoader* loader() { return create(); }

    void onHandlePropTypeInteger(engine::Node* node, engine::Node*, const char* propertyName, int value,
                                 engine::LayoutReader*) override {
        MapObjectLayoutProperties::integer(node, propertyName, value);
    }
    void onHandlePropTypeString(engine::Node* node, engine::Node*, const char* propertyName, const char* value,
                                engine::LayoutReader*) override {
        MapObjectLayoutProperties::string(node, propertyName, value);
    }

protected:
    MapObjectLoader() = default;
};

// The toy-ball layer inside the toy factory's and the toy lab's layouts.
using MapObjectToyballLoader = LayoutLoader<MapObjectToyball, engine::LayerLoader>;

// The pause between two reads of a map object's layout. It blocks the main thread; tests put their own
// in its place, and the game reset puts the thread's sleep back.
class MapObjectLoadWait {
public:
    using Sleeper = void (*)(std::chrono::milliseconds);
    static constexpr int kReads = 3;
    static constexpr std::chrono::milliseconds kPause{300};

    static void sleep(std::chrono::milliseconds pause);
    // Null puts the thread's sleep back.
    static void setSleeper(Sleeper sleeper);
};

template <class T>
T* MapObject::load(const char* className, const std::string& file, engine::NodeLoaderLibrary* library) {
    if (!library) library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
    if (className && *className) library->registerNodeLoader(className, MapObjectLoader<T>::loader());
    // A layout that is still being unpacked may load at a later read.
    for (int read = 0; read < MapObjectLoadWait::kReads; ++read) {
        if (T* object = LayoutFile::readWithLibrary<T>(library, file.c_str())) {
            object->setClassName(className);
            object->setAnimationManager(LayoutFile::animationManagerOf(object));
            return object;
        }
        MapObjectLoadWait::sleep(MapObjectLoadWait::kPause);
    }
    GameLog::error("Failed to load mapObject from %s", file.c_str());
    return nullptr;
}
