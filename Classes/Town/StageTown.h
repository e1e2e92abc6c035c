#pragma once
// The town scene's root layer, read from "stage_town.ccbi", and the implementation of the stage
// contract: it carries the game from a successful login through static data and resource archives to
// the map and the request of the town's home, then places the home's map objects and routes touches.
#include <atomic>
#include <string>

#include "Data/CurrencyType.h"
#include "Town/StageInterface.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/Geometry.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class MapObject;
class TbObject;
class TownMapLayer;
namespace engine {
class CallFunc;
class Scene;
}  // namespace engine

class StageTown : public StageInterface,
                  public TownTouchRoutes,
                  public engine::NodeLoaderListener,
                  public engine::MemberVariableAssigner,
                  public LayoutSelectorResolver,
                  public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "stage_town.ccbi";
    static constexpr float kPortraitPollSeconds = 1.0f;

    // The current town stage; null outside the town scene.
    static StageTown* g_stageTown;
    // Raised by the portrait worker when a portrait file is ready; lowered by the stage's poll.
    static std::atomic<bool> g_refreshPortraitFlag;

    ENGINE_CREATE_FUNC(StageTown)
    // The town scene from its layout, its stage made current; null (a failed check) when it cannot be read.
    static engine::Scene* scene();
    static StageTown* instance();
    // Registers itself as the current stage, so that a stage made without its scene is current too.
    bool init() override;
    ~StageTown() override;

    // --- map and home ------------------------------------------------------------------------------------
    // A new map layer in place of an earlier one, with its terrain.
    void initMap();
    // The server client's tests build the map under this name.
    void initTownMap() { initMap(); }
    // Starts the portrait poll, requests the selectable portraits and the shown town's home.
    void getTown();
    TownMapLayer* getTownMapLayer() const { return m_mapLayer; }
    const engine::Vec2& getTouchedTilePos() const { return m_touchedTilePos; }
    // The new object on the map layer; null, logged, without a map layer or a record.
    MapObject* addMapObject(bool fromUser, TbObject* record, const engine::Vec2& tile, engine::CallFunc* onPlaced,
                            int slot, bool moving);
    // The home is complete; the town's user interface follows.
    virtual void onGetUserHome();
    int getHomeArrivals() const { return _homeArrivals; }

    // --- edit panels of the map objects -------------------------------------------------------------------
    void showMapObjectEditUI(MapObject* object);
    void showMoveEditMapObjectEditUI();
    void confirmMovableMapObjectEditUI(bool valid);
    void closeMapObjectEditUI();
    void closeMapObjectEditUIMapTouch(bool apply);

    // --- effects of the map objects ------------------------------------------------------------------------
    // The coins are credited at the call when `credit` is set, so a clear mid-flight loses nothing.
    void showCoinEffect(engine::Vec2 from, int amount, float delay, bool credit);
    void showStorageEffect(engine::Vec2 from, std::string kind, long id, int amount, float delay);
    // The signed count of a price paid or earned at the point; a count of 0 is a failed check.
    void showInput(engine::Vec2 at, CURRENCY_TYPE currency, int amount, float delay);
    // The shortage message of the currency, filled with the shortfall.
    void openBuyCurrencyUI(CURRENCY_TYPE currency, int shortfall);

    // --- stage contract ----------------------------------------------------------------------------------
    // Every map object removed, the stage's actions and schedules stopped, the town's managers cleared.
    void clear() override;
    void onCloseUI(UILayer* layer) override;
    void refreshHUD(bool flush) override;
    void openInsufficientDiaUI() override;

    // --- start-up road -----------------------------------------------------------------------------------
    // The loading screen once the static data are ready.
    bool onUserLoggedIn() override;
    // Title, tip and percentage from the resource manager's status, then the base step.
    bool onDdrDownloading() override;
    bool onDdrDownloaded() override;
    // Once the loading screen is back: the empty leftovers removed, the map built, the home requested.
    bool onDdrExtracted() override;

    // --- touches -------------------------------------------------------------------------------------------
    // While locked the stage refuses every touch.
    void lockAllTouch() { m_allTouchLocked = true; }
    void unlockAllTouch() { m_allTouchLocked = false; }
    bool isAllTouchLocked() const { return m_allTouchLocked; }
    // The stage's own checks, then the dispatcher's began.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // What the dispatcher routes to: the map layer and the map object in move mode.
    LayerTouch* getMapTouchLayer() const override;
    bool isInMoveMode(LayerTouch* target) const override;
    void unselectMovingObject(LayerTouch* target) override;
    // The dispatcher's focus moves from the old target to the new one.
    void replaceFocusedLayer(LayerTouch* oldLayer, LayerTouch* newLayer);

    // --- layout: nothing bound, nothing resolved ----------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    StageTown();

private:
    void makeCurrent();
    void updatePortrait(float dt);

    TownMapLayer* m_mapLayer = nullptr;  // a child once built
    engine::Vec2 m_touchedTilePos;
    engine::Vec2 m_prevTouchedTilePos;
    bool m_allTouchLocked = false;
    bool m_skipNextGlobalMessage = true;
    int _homeArrivals = 0;
};

// Makes the layout class "StageTown".
using StageTownLoader = LayoutLoader<StageTown, engine::LayerLoader>;
