#pragma once
// The town's map layer, as far as the home load needs it: the map node that holds the placed objects
// and the look-up of an object by its client action id.
#include <cstdint>
#include <vector>

#include "engine/core/Layer.h"

class MapObject;

class TownMapLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(TownMapLayer)
    bool init() override;

    engine::Node* getMapNode() const { return _mapNode; }
    void addMapObject(MapObject* object);
    // The placed object with that client action id, or null.
    MapObject* getMapObject(int64_t clientActionId) const;
    std::vector<MapObject*> getMapObjects() const;
    void removeAllMapObjects();

private:
    engine::Node* _mapNode = nullptr;  // a child
};
