#pragma once
// The town stage, as far as the server client needs it: the map layer, the placing of map objects,
// clearing and the arrival of the home.
#include "Town/StageInterface.h"
#include "engine/base/Geometry.h"

class MapObject;
class TbObject;
class TownMapLayer;
namespace engine {
class CallFunc;
}

class StageTown : public StageInterface {
public:
    ENGINE_CREATE_FUNC(StageTown)
    // Registers itself as the current stage.
    bool init() override;
    // The town stage, or null when the current stage is another or there is none.
    static StageTown* instance();

    // Builds the map layer; the home's objects go onto it.
    void initTownMap();
    TownMapLayer* getTownMapLayer() const { return _mapLayer; }
    // The new object on the map layer; null, logged, without a map layer or a record.
    MapObject* addMapObject(bool fromUser, TbObject* record, const engine::Vec2& tile, engine::CallFunc* onPlaced,
                            int slot, bool moving);

    // Every map object removed, the stage's actions and schedules stopped, the town's managers cleared.
    void clear() override;
    // --- touches -------------------------------------------------------------------------------------------
    // While locked the stage refuses every touch.
    void lockAllTouch() { _allTouchLocked = true; }
    void unlockAllTouch() { _allTouchLocked = false; }
    bool isAllTouchLocked() const { return _allTouchLocked; }
    // The stage's own checks, then the dispatcher's began.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The home is complete; the town's user interface follows.
    virtual void onGetUserHome();
    int getHomeArrivals() const { return _homeArrivals; }

private:
    TownMapLayer* _mapLayer = nullptr;  // a child once built
    int _homeArrivals = 0;
    bool _allTouchLocked = false;
};
