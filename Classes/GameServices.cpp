// The narrow header's side above the lower layers: the application, the stages and the server's address.
#include "Frame/GameServices.h"

#include "AppDelegate.h"
#include "Comm/zeloDefaults.h"
#include "Town/StageInterface.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"

namespace GameServices {

// Without an application object the request is dropped and the caller is not told.
void restartWithMsg(const std::string& msg) {
    if (AppDelegate* app = AppDelegate::instance()) app->restartWithMsg(msg);
}

void reloginWithReplaceScene() {
    if (AppDelegate* app = AppDelegate::instance()) app->reloginWithReplaceScene();
}

// The same object as currentStageLayer, seen through another base type; both give null while there
// is no stage, so callers must test the result.
GameStage* currentStage() { return StageInterface::instance(); }

engine::Node* currentStageLayer() { return StageInterface::instance(); }

// False also when there is no stage at all.
bool tutorialShown() {
    const StageInterface* stage = StageInterface::instance();
    return stage && stage->getTutorialLayer();
}

LayerTouchDispatcher* townStage() { return StageTown::instance(); }

// False means either that there is no town or that the town did not add the node, so a caller
// cannot tell the two apart.
bool addOverTown(engine::Node* node, int zLayer) {
    StageTown* town = StageTown::instance();
    return town && town->addScreen(node, zLayer);
}

// Null at any missing step: no town, no map layer in it, or no node in the map layer.
engine::Node* townMapNode() {
    StageTown* town = StageTown::instance();
    TownMapLayer* map = town ? town->getTownMapLayer() : nullptr;
    return map ? map->getMapNode() : nullptr;
}

ShopUI* townShopUI() {
    StageTown* town = StageTown::instance();
    return town ? town->getShopUI() : nullptr;
}

// Does nothing outside the town, like the other void calls here that go to StageTown.
void openTownShopUI(int64_t clientActionId, COLOR_TYPE colour) {
    if (StageTown* town = StageTown::instance()) town->openShopUI(clientActionId, colour);
}

std::string serverBaseUrl() { return zeloDefaults::ZELOCURL_BASE_URL(); }

// Goes through the current stage rather than the town, so it does not need StageTown to exist.
void showMessage(const std::string& text, int type, const std::string& title, float fontSize) {
    if (StageInterface* stage = StageInterface::instance()) stage->showMessage(text, type, title, fontSize);
}

void moveToy(ToyBuilding* from, ToyBuilding* to, long toyClientActionId) {
    if (StageTown* town = StageTown::instance()) town->moveToy(from, to, toyClientActionId);
}

void closeTownHallUI() {
    if (StageTown* town = StageTown::instance()) town->closeTownHallUI();
}

void refreshToyBoxUI(bool holdScroll, bool expandSlot) {
    if (StageTown* town = StageTown::instance()) town->refreshToyBoxUI(holdScroll, expandSlot);
}

void closeCommonToySelectPopup() {
    if (StageTown* town = StageTown::instance()) town->closeCommonToySelectPopup();
}

}  // namespace GameServices
