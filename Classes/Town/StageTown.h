#pragma once
// The town scene's root layer, read from "stage_town.ccbi", and the implementation of the stage
// contract: it carries the game from a successful login through static data and resource archives to
// the map and the request of the town's home, then places the home's map objects and routes touches.
#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "Town/StageInterface.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/Geometry.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class CandyFactoryEditUI;
class MapObject;
class MapObjectDeleteUI;
class MapObjectEditUI;
class ShowcaseEditUI;
class TbInvenObject;
class TbObject;
class TownHallEditUI;
class TownMapLayer;
class ToyBoxEditUI;
class ToyLabEditUI;
class ToyTowerEditUI;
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
    // The home is complete; the town's user interface follows.
    virtual void onGetUserHome();
    int getHomeArrivals() const { return _homeArrivals; }

    // --- HUD and camera ------------------------------------------------------------------------------------
    enum HudType : int { HUD_ALL = 0, HUD_BUTTON = 1, HUD_MONEY = 2, HUD_BOTH = 3 };
    void hideHud(HudType type);
    void showHud(HudType type);
    void centerMapPos(MapObject* obj, engine::Vec2 offset, float seconds);
    void showCoinEffect(engine::Vec2 from, int amount, float delay, bool credit);
    void showStorageEffect(engine::Vec2 from, std::string type, int id, int count, float delay);
    // A reward flying in from a screen point; a currency is credited at once.
    void showEffect(engine::Vec2 from, std::string type, long id, int amount, bool toMail, float delay);

    // --- edit bars ------------------------------------------------------------------------------------------
    // Builds the seven edit bars and the removal bar once, each a hidden child.
    void createMapObjectEditUI();
    void createMapObjectDeleteUI();

    // --- placement and edit flow (StageTownEdit.cpp) ---------------------------------------------------------
    // A new object of the record; with editMode it stands in move mode on the tile under the screen point.
    // Null, a failed check, without a map layer; null, logged, without a record.
    MapObject* addMapObject(bool editMode, TbObject* object, const engine::Vec2& screenPoint,
                            engine::CallFunc* actionAfterMove, int level, bool buyMode);
    // The stored record's object at the record's level (`level` is not used), with its slot count.
    MapObject* addMapObject(bool editMode, TbInvenObject* record, const engine::Vec2& screenPoint,
                            engine::CallFunc* actionAfterMove, int level, bool buyMode);
    // A new object in move mode on that tile.
    MapObject* addMapObjectByTilePos(TbObject* object, const engine::Vec2& tile, engine::CallFunc* actionAfterMove,
                                     int level, bool buyMode);
    MapObject* addMapObjectByTilePos(TbInvenObject* record, const engine::Vec2& tile,
                                     engine::CallFunc* actionAfterMove, int level, bool buyMode);
    // The object entered move mode: the bar of its family shows it.
    void showMapObjectEditUI(MapObject* object);
    // Relays to every visible edit bar.
    void showMoveEditMapObjectEditUI();
    void confirmMovableMapObjectEditUI(bool valid);
    void closeMapObjectEditUI();
    // The gem button of the visible bar that has one.
    void costBuildingMapObjectEditUI();
    // The button of the visible showcase bar, else of the visible candy-factory bar, else (0, 0).
    engine::Vec2 getOkBtnPosAtMapObjectEditUI() const;
    engine::Vec2 getGemBtnPosAtMapObjectEditUI() const;
    // A tap on the map or the app leaving or coming back: the visible bars press OK or cancel; the bar
    // of a new object is left alone unless forced.
    void closeMapObjectEditUIMapTouch(bool force);
    void showMapObjectDeleteUI(MapObject* object);
    void closeMapObjectDeleteUI();
    // The next fence or road of a run beside the one just placed.
    void addLinkMapObject(MapObject* placed, bool buyMode);
    // What the shop and the storage box give a new object to run after its placement: the bars close;
    // none for a fence or road, whose run is set by takePlacedObject.
    static engine::CallFunc* placementActionFor(const TbObject* object);
    // A new object handed over by the shop or the storage box: a fence or road goes on as a run, without
    // its price shown; the object becomes the focused touch target. Nothing for null.
    void takePlacedObject(MapObject* object, bool buyMode);
    // The removal notice and the refund of the object's make price; the object stays.
    void deleteMapObject(MapObject* object);
    // The last fence and road a run went on from, by client action id; process-wide, emptied by clear.
    struct LinkMemory {
        int64_t lastFence = 0;
        int fenceDirection = -1;
        int64_t lastRoad = 0;
        int roadDirection = -1;
    };
    static const LinkMemory& getLinkMemory();
    static void resetLinkMemory();
    MapObjectEditUI* getMapObjectEditUI() const { return m_mapObjectEditUI; }
    MapObjectDeleteUI* getMapObjectDeleteUI() const { return m_mapObjectDeleteUI; }
    ShowcaseEditUI* getShowcaseEditUI() const { return m_showcaseEditUI; }
    CandyFactoryEditUI* getCandyFactoryEditUI() const { return m_candyFactoryEditUI; }
    ToyLabEditUI* getToyLabEditUI() const { return m_toyLabEditUI; }
    ToyBoxEditUI* getToyBoxEditUI() const { return m_toyBoxEditUI; }
    TownHallEditUI* getTownHallEditUI() const { return m_townHallEditUI; }
    ToyTowerEditUI* getToyTowerEditUI() const { return m_toyTowerEditUI; }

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

    // --- layout: nothing bound, nothing resolved ----------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    StageTown();

private:
    void makeCurrent();
    // The edit bars in the order they are built and visited: showcase, toy lab, default, candy factory,
    // toy box, town hall, toy tower.
    std::array<MapObjectEditUI*, 7> editBarsInOrder() const;
    void updatePortrait(float dt);

    TownMapLayer* m_mapLayer = nullptr;  // a child once built
    // The edit bars and the removal bar: hidden children once built.
    MapObjectEditUI* m_mapObjectEditUI = nullptr;
    MapObjectDeleteUI* m_mapObjectDeleteUI = nullptr;
    ShowcaseEditUI* m_showcaseEditUI = nullptr;
    CandyFactoryEditUI* m_candyFactoryEditUI = nullptr;
    ToyLabEditUI* m_toyLabEditUI = nullptr;
    ToyBoxEditUI* m_toyBoxEditUI = nullptr;
    TownHallEditUI* m_townHallEditUI = nullptr;
    ToyTowerEditUI* m_toyTowerEditUI = nullptr;
    engine::Vec2 m_touchedTilePos;
    engine::Vec2 m_prevTouchedTilePos;
    bool m_allTouchLocked = false;
    bool m_skipNextGlobalMessage = true;
    int _homeArrivals = 0;
};

// Makes the layout class "StageTown".
using StageTownLoader = LayoutLoader<StageTown, engine::LayerLoader>;
