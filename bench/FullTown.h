#pragma once
// The measured town: the town stage with its map, its edit bars and 500 of the game's own decorations
// (two of 1 x 1, one of 2 x 2 drawn from a batch node) in rows four apart, one frame run. Their records
// either open nothing (each stands under its scaffold) or open every one, as a played town's do.
#include <cstdint>

#include <json/value.h>

#include "BenchEngine.h"
#include "CollectedInstructions.h"
#include "StepTimes.h"
#include "GameRecords.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Frame/EnvMgr.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "engine/core/Director.h"

namespace bench {

constexpr int kTownObjects = 500;
constexpr int kTownColumnsUsed = 25;
constexpr int kLamp = 3001;
constexpr int kFlowerBed = 3002;
constexpr int kFountain = 3003;
constexpr int kBuiltinBench = 3301;  // the toy start object of the home

enum class TownRecords { kScaffolds, kOpened };

// A building's record as the home gives it: opened 900 s and registered 1,000 s before `serverStart`, level 1.
inline Json::Value openedRecord(int64_t clientActionId, int64_t serverStart) {
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Json::Int64>(clientActionId);
    record["reg_time"] = static_cast<Json::Int64>(serverStart - 1000);
    record["is_open"] = true;
    record["opened_time"] = static_cast<Json::Int64>(serverStart - 900);
    record["object_level"] = 1;
    return record;
}

// The record of the town's object `i`: its tile, and opened or under its scaffold.
inline Json::Value townRecord(TownRecords records, int i) {
    const int64_t id = 900000 + i;
    Json::Value record(Json::objectValue);
    if (records == TownRecords::kOpened) {
        record = openedRecord(id, EnvMgr::instance()->getCurrentTime());
    } else {
        record["client_action_id"] = static_cast<Json::Int64>(id);
        record["reg_time"] = 1;
    }
    record["pos_x"] = 1 + i % kTownColumnsUsed;
    record["pos_y"] = 4 + (i / kTownColumnsUsed) * 4;
    return record;
}

inline StageTown* fullTown(TownRecords records = TownRecords::kScaffolds) {
    engine::Scene* scene = startEngine();
    loadGameRecords();
    TutorialMgr::instance()->setOpeningCompleted(true);
    StageTown* stage = StageTown::create();
    scene->addChild(stage);
    // No server here: the client ends at once, so what the HUDs ask at home is dropped, not failed over.
    Comm::instance()->uninit();
    stage->initMap();
    stage->createMapObjectEditUI();
    TownMapLayer* layer = stage->getTownMapLayer();
    const int kinds[] = {kLamp, kFlowerBed, kFountain};
    for (int i = 0; i < kTownObjects; ++i) {
        MapObject* object = layer->addMapObject(DataMgr::instance()->getTbObject(kinds[i % 3]), 1);
        if (object) object->deserialize(townRecord(records, i));
    }
    engine::Director::getInstance()->mainLoop(kFrameDt);
    return stage;
}

// The toy start object where the home has it, between two rows of the town's objects.
inline void placeToyStart(TownMapLayer* layer) {
    MapObject* start = layer->addMapObject(DataMgr::instance()->getTbObject(kBuiltinBench), 1);
    if (!start) return;
    Json::Value record(Json::objectValue);
    record["client_action_id"] = static_cast<Json::Int64>(TownMapLayer::kToyStartObjectId);
    record["reg_time"] = 1;
    record["pos_x"] = 15;
    record["pos_y"] = 66;
    start->deserialize(record);
}

// The object at the record's place replaced by one of another record, read as the home answer gives it.
inline MapObject* replaceObject(TownMapLayer* layer, MapObject* old, int objectId, Json::Value record) {
    record["pos_x"] = static_cast<int>(old->getTilePos().x);
    record["pos_y"] = static_cast<int>(old->getTilePos().y);
    layer->removeMapObject(old);
    MapObject* object = layer->addMapObject(DataMgr::instance()->getTbObject(objectId), 1);
    if (object) object->deserialize(record);
    return object;
}

}  // namespace bench
