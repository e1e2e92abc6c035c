#pragma once
// The loaders a layout reader uses, by name: the built-in kinds' under the kinds' names ("Layer",
// "Sprite", ...) and the game's under their custom class names.
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/NodeLoader.h"

namespace engine {

class NodeLoaderLibrary : public Ref {
public:
    // An empty library.
    ENGINE_CREATE_FUNC(NodeLoaderLibrary)
    bool init() { return true; }
    // A new, autoreleased library holding the built-in kinds' loaders.
    static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();
    void registerDefaultNodeLoaders();

    // Retains the loader; a later registration under the same name replaces the earlier one.
    void registerNodeLoader(const std::string& name, NodeLoader* loader);
    void unregisterNodeLoader(const std::string& name);
    void purge();
    // Null when nothing is registered under the name.
    NodeLoader* getNodeLoader(const std::string& name) const;

protected:
    NodeLoaderLibrary() = default;

private:
    std::map<std::string, RefPtr<NodeLoader>> _loaders;
};

}  // namespace engine
