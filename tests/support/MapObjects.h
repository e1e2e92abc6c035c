#pragma once
// Map objects made in tests without their layout files: the kind's object holding the record, and
// placing one on a map layer as the factory's callers do.
#include <cstdint>

#include <json/value.h>

#include "Town/MapObject.h"
#include "Town/TownMapLayer.h"
#include "engine/core/Director.h"

namespace testkit {

template <class Kind>
Kind* makeKind(TbObject* record) {
    Kind* object = Kind::create();
    if (object) object->setObject(record);
    return object;
}

// The object stands on the layer's map node at its own depth, with the layer as its map layer.
inline void putOnMap(TownMapLayer* layer, MapObject* object) {
    if (!layer || !object) return;
    if (!object->getMapLayer()) object->setMapLayer(layer);
    layer->addObject(object);
}

// The server's record of an object placed and opened on the tile: its client action id and its times.
inline Json::Value placedAt(int64_t clientActionId, int column, int row) {
    Json::Value record;
    record["client_action_id"] = static_cast<Json::Int64>(clientActionId);
    record["reg_time"] = 100;
    record["is_open"] = true;
    record["openable_time"] = 100;
    record["opened_time"] = 100;
    record["pos_x"] = column;
    record["pos_y"] = row;
    return record;
}

// Where a finger finds the tile's centre on the screen, as the map stands now.
inline engine::Vec2 screenOfTile(const TownMapLayer* layer, int column, int row) {
    const engine::Size tile = layer->aTileSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const engine::Vec2 onMap =
        layer->positionAt(column, row) + engine::Vec2(tile.width * 0.5f / scale, tile.height * 0.5f / scale);
    return layer->getMapNode()->convertToWorldSpace(onMap);
}

}  // namespace testkit
