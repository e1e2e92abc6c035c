#pragma once
// What the frame services, utilities, static data and UI bases need of the game above them (the
// application, the current stage, the town, the server's address), without including it. The stages
// implement the two interfaces; the functions are defined above these layers, in Classes/GameServices.cpp.
#include <cstdint>
#include <string>

#include "Data/ColorType.h"

namespace engine {
class Node;
}
class LayerTouch;
class LayerTouchDispatcher;
class ShopUI;
class ToyBuilding;
class UILayer;

// The current stage as the lower layers use it; every stage implements it.
class GameStage {
public:
    // Every map object removed, the stage's actions and schedules stopped, its managers cleared.
    virtual void clear() = 0;
    // The wait layer; nothing while one is shown.
    virtual void showPacketLoading(bool showBg, bool showAni) = 0;
    // A screen hosted by the stage has closed.
    virtual void onCloseUI(UILayer* layer) = 0;

protected:
    ~GameStage() = default;
};

// What the town stage tells its touch dispatcher of the map: the town implements it, and a dispatcher
// that is not the town routes nothing.
class TownTouchRoutes {
public:
    // The map layer, which takes the touches that no screen or object takes; null before it is built.
    virtual LayerTouch* getMapTouchLayer() const = 0;
    // Whether the target is a map object in move mode, which keeps the focus while the map pans.
    virtual bool isInMoveMode(LayerTouch* target) const = 0;
    // A touch went past the moving object to the map: the object no longer shows as selected.
    virtual void unselectMovingObject(LayerTouch* target) = 0;

protected:
    ~TownTouchRoutes() = default;
};

namespace GameServices {

// The game restarts and shows the message.
void restartWithMsg(const std::string& msg);
// The modal popups are forgotten and the login starts again in the running scene on the next frame.
void reloginWithReplaceScene();
// The current stage, or null.
GameStage* currentStage();
// The current stage as the layer that overlays go on; null without one.
engine::Node* currentStageLayer();
// Whether the current stage shows its tutorial overlay; lists are not dragged under it.
bool tutorialShown();
// The town stage, as the router of its touches and the layer that effects over the town go on; null
// outside the town scene.
LayerTouchDispatcher* townStage();
// The node added over the town at the z-layer, untagged, the stage's one way (StageTown::addScreen);
// false, nothing added, outside the town scene or for null.
bool addOverTown(engine::Node* node, int zLayer);
// The town map's node, under which the map objects stand; null outside the town or before its map.
engine::Node* townMapNode();
// The town stage's shop window; null outside the town or before the stage made it.
ShopUI* townShopUI();
// Opens the town's shop window for the calling map object (0: none) on the colour's toy balls (-1: all);
// nothing outside the town.
void openTownShopUI(int64_t clientActionId, COLOR_TYPE colour);
// The game server's base address, from the domain stored at login.
std::string serverBaseUrl();

// --- the toy choice's calls on the town: each does nothing outside the town --------------------------------
// The current stage's message box.
void showMessage(const std::string& text, int type, const std::string& title, float fontSize);
// The toy of that client action id moves from one building into the other, and the server is told.
void moveToy(ToyBuilding* from, ToyBuilding* to, long toyClientActionId);
void closeTownHallUI();
void refreshToyBoxUI(bool holdScroll, bool expandSlot);
void closeCommonToySelectPopup();

}  // namespace GameServices
