#pragma once
// The layout reader's loader library with the game's own node classes registered beside the engine's.
namespace engine {
class NodeLoaderLibrary;
}

class CustomNodeLoaderLibrary {
public:
    // A new, autoreleased library: the engine's default loaders, then the game's (see the list in the
    // source). A screen's createByCCB registers its own loader on it before reading its layout.
    static engine::NodeLoaderLibrary* newCustomNodeLoaderLibrary();
};
