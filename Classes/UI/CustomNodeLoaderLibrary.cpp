#include "UI/CustomNodeLoaderLibrary.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "UI/CustomClippingNode.h"
#include "UI/CustomClippingRectangleNode.h"
// --- loaders of the game's node classes: headers (keep in the order of the list below) ---------------
#include "UI/JellButtonLoader.h"
#include "UI/UITextLabelLoader.h"
#include "UI/IconLabelLoader.h"

namespace {

void registerGameLoaders(engine::NodeLoaderLibrary* library) {
    // --- loaders of the game's node classes: one line each, in registration order ---------------------
    library->registerNodeLoader("JellButton", JellButtonLoader::loader());
    library->registerNodeLoader("UITextLabel", UITextLabelLoader::loader());
    library->registerNodeLoader("IconLabel", IconLabelLoader::loader());
    library->registerNodeLoader("ClippingNode", CustomClippingNodeLoader::create());
    library->registerNodeLoader("ClippingRectangleNode", CustomClippingRectangleNodeLoader::create());
    // --- end of the list --------------------------------------------------------------------------------
}

}  // namespace

engine::NodeLoaderLibrary* CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (library) registerGameLoaders(library);
    return library;
}
