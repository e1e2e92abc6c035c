/*
 * Reads a layout file into a node tree, using the custom loader library extended by the caller's
 * loaders. They must be registered before reading starts, since the reader looks up each class
 * name while it builds the nodes.
 */
#include "Title/TitleLayout.h"

#include "UI/CustomNodeLoaderLibrary.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace title_layout {

engine::Node* readRoot(const char* fileName, std::initializer_list<NamedLoader> loaders) {
    engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
    for (const NamedLoader& loader : loaders) library->registerNodeLoader(loader.first, loader.second);
    auto* reader = new engine::LayoutReader(library);
    reader->autorelease();
    engine::Node* root = reader->readNodeGraphFromFile(fileName);
    if (!root) engine::log("Title: layout '%s' cannot be read", fileName);
    return root;
}

}  // namespace title_layout
