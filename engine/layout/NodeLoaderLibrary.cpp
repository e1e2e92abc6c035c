/*
 * Keeps loaders in a map by name, each entry holding a reference to its loader. The default
 * library is an empty one filled with the built-in kinds, and the game's registrations go through
 * the same call into the same map. A name can therefore stand for one loader at a time.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/base/Log.h"
#include "engine/layout/LabelTTFLoader.h"
#include "engine/layout/LayerColorLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MenuItemImageLoader.h"
#include "engine/layout/MenuLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/ParticleSystemLoader.h"
#include "engine/layout/Scale9SpriteLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
    NodeLoaderLibrary* library = create();
    if (library) library->registerDefaultNodeLoaders();
    return library;
}

// Also restores the built-in kinds after purge(). It replaces whatever stands under these names
// and leaves entries under other names alone.
void NodeLoaderLibrary::registerDefaultNodeLoaders() {
    registerNodeLoader("Node", NodeLoader::create());
    registerNodeLoader("Layer", LayerLoader::create());
    registerNodeLoader("LayerColor", LayerColorLoader::create());
    registerNodeLoader("Sprite", SpriteLoader::create());
    registerNodeLoader("Scale9Sprite", Scale9SpriteLoader::create());
    registerNodeLoader("Label", LabelTTFLoader::create());
    registerNodeLoader("Menu", MenuLoader::create());
    registerNodeLoader("MenuItemImage", MenuItemImageLoader::create());
    registerNodeLoader("ParticleSystem", ParticleSystemLoader::create());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& name, NodeLoader* loader) {
    // A null loader is refused before the map is touched, so an earlier loader under the name
    // stays.
    if (!loader) {
        log("NodeLoaderLibrary: no loader given for '%s'", name.c_str());
        return;
    }
    _loaders[name] = loader;
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& name) { _loaders.erase(name); }

void NodeLoaderLibrary::purge() { _loaders.clear(); }

NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& name) const {
    // find() rather than [], which would add an empty entry for each unknown name.
    const auto it = _loaders.find(name);
    return it == _loaders.end() ? nullptr : it->second.get();
}

}  // namespace engine
