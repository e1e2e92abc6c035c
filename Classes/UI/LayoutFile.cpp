/*
 * Turns a layout file name into a node tree. Loaders are registered on a new library, a reader
 * builds the tree from it, and a root that is LayoutAnimated receives its animation manager before
 * the caller sees it. Failures are logged and come back as null.
 */
#include "UI/LayoutFile.h"

#include "UI/CustomNodeLoaderLibrary.h"
#include "UI/LayoutAnimated.h"
#include "engine/base/Log.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

engine::Node* LayoutFile::readRoot(Library library, const char* fileName, Loaders loaders, Loaders more) {
    engine::NodeLoaderLibrary* loaderLibrary = library == Library::Game
                                                   ? CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary()
                                                   : engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    registerLoaders(*loaderLibrary, fileName, loaders);
    // Does nothing for callers that pass a single list, as `more` is then empty.
    registerLoaders(*loaderLibrary, fileName, more);
    return readRoot(loaderLibrary, fileName);
}

engine::Node* LayoutFile::readRoot(engine::NodeLoaderLibrary* library, const char* fileName) {
    // Catches both a null and an empty name before a reader is made.
    if (!fileName || !*fileName) {
        engine::log("LayoutFile: no layout file named");
        return nullptr;
    }
    auto* reader = new engine::LayoutReader(library);
    // The reader lives until the end of the frame.
    reader->autorelease();
    engine::Node* root = reader->readNodeGraphFromFile(fileName);
    if (!root) {
        engine::log("LayoutFile: layout '%s' cannot be read", fileName);
        return nullptr;
    }
    if (auto* animated = dynamic_cast<LayoutAnimated*>(root)) animated->setAnimationManager(animationManagerOf(root));
    return root;
}

void LayoutFile::registerLoaders(engine::NodeLoaderLibrary& library, const char* fileName, Loaders loaders) {
    for (const NamedLoader& loader : loaders) {
        // An incomplete entry is logged and skipped, and the rest of the list is still registered.
        if (loader.first && loader.second) {
            library.registerNodeLoader(loader.first, loader.second);
        } else {
            engine::log("LayoutFile: a loader for layout '%s' has no name or no loader", fileName);
        }
    }
}

void LayoutFile::logRootOfAnotherClass(const char* fileName) {
    engine::log("LayoutFile: the root of layout '%s' is of another class", fileName);
}

engine::AnimationManager* LayoutFile::animationManagerOf(const engine::Node* root) {
    // The user object may be absent or of another type; the cast turns both cases into null.
    return root ? dynamic_cast<engine::AnimationManager*>(root->getUserObject()) : nullptr;
}
