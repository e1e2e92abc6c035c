#include "Town/StageTown.h"

#include "Frame/GameLog.h"
#include "Toy/ToyMgr.h"
#include "Town/MapObject.h"
#include "Town/MapObjectFactory.h"
#include "Town/TownMapLayer.h"

bool StageTown::init() {
    if (!StageInterface::init()) return false;
    setInterface(this);
    return true;
}

StageTown* StageTown::instance() { return dynamic_cast<StageTown*>(StageInterface::instance()); }

void StageTown::initTownMap() {
    if (_mapLayer) return;
    _mapLayer = TownMapLayer::create();
    addChild(_mapLayer);
}

MapObject* StageTown::addMapObject(bool, TbObject* record, const engine::Vec2&, engine::CallFunc*, int, bool) {
    if (!_mapLayer || !record) {
        GameLog::error("StageTown::addMapObject without %s.", _mapLayer ? "a record" : "a map layer");
        return nullptr;
    }
    MapObject* object = MapObjectFactory::create(record);
    _mapLayer->addMapObject(object);
    return object;
}

void StageTown::clear() {
    if (_mapLayer) _mapLayer->removeAllMapObjects();
    stopAllActions();
    unscheduleAllCallbacks();
    ToyMgr::instance()->clear();
}

bool StageTown::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (_allTouchLocked) {
        GameLog::info("All touch is locked.");
        return false;
    }
    return StageInterface::onTouchBegan(touch, event);
}

void StageTown::onGetUserHome() {
    ++_homeArrivals;
    GameLog::info("StageTown::onGetUserHome");
}
