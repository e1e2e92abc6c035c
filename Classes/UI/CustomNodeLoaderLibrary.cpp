#include "UI/CustomNodeLoaderLibrary.h"

#include "engine/layout/NodeLoaderLibrary.h"
// --- the game's node classes, whose headers declare their loaders (in the order of the list below) ----
#include "UI/JellButton.h"
#include "UI/UITextLabel.h"
#include "UI/IconLabel.h"
#include "UI/MaskSprite.h"
#include "UI/CustomClippingNode.h"
#include "UI/CustomClippingRectangleNode.h"
#include "UI/PagedScrollLayer.h"
#include "UI/CommonInfoPopup.h"
#include "UI/BypassMenu.h"

namespace {

void registerGameLoaders(engine::NodeLoaderLibrary* library) {
    // --- loaders of the game's node classes: one line each, in registration order ---------------------
    library->registerNodeLoader("JellButton", JellButtonLoader::loader());
    library->registerNodeLoader("UITextLabel", UITextLabelLoader::loader());
    library->registerNodeLoader("IconLabel", IconLabelLoader::loader());
    library->registerNodeLoader("MaskSprite", MaskSpriteLoader::loader());
    library->registerNodeLoader("ClippingNode", CustomClippingNodeLoader::loader());
    library->registerNodeLoader("ClippingRectangleNode", CustomClippingRectangleNodeLoader::loader());
    library->registerNodeLoader("PagedScrollLayer", PagedScrollLayerLoader::loader());
    library->registerNodeLoader("CommonToyballInfoPopupPointTable", CommonToyballInfoPopupPointTableLoader::loader());
    library->registerNodeLoader("BypassMenu", BypassMenuLoader::loader());
    // --- end of the list --------------------------------------------------------------------------------
}

}  // namespace

engine::NodeLoaderLibrary* CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    if (library) registerGameLoaders(library);
    return library;
}
