#pragma once
// Map objects made in tests without their layout files: the kind's object holding the record, and
// placing one on a map layer as the factory's callers do.
#include "Town/MapObject.h"
#include "Town/TownMapLayer.h"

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

}  // namespace testkit
