#pragma once
// The town's map layer: it holds the tiled map node, and through it every tile layer, map object, actor
// and toy of the town. It is the stage's touch target of last resort and takes every touch.
#include <cstdint>
#include <vector>

#include "Town/TiledMap.h"
#include "UI/LayerTouch.h"

namespace engine {
class Scene;
class TMXLayer;
}  // namespace engine

class MapObject;
class TbObject;
namespace engine {
class CallFunc;
}

class TownMapLayer : public LayerTouch {
public:
    ENGINE_CREATE_FUNC(TownMapLayer)
    // Loads the map file that suits the content scale factor and hides the marker layers; false when the
    // file or one of the required layers is missing.
    bool init() override;
    // A scene holding a new map layer.
    static engine::Scene* scene();

    // --- touches: the map takes every touch that nothing above it took; it is hit everywhere ------------
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchMoved(engine::Touch* touch) override;
    bool quonTouchEnded(engine::Touch* touch) override;
    bool quonTouchCancelled(engine::Touch* touch) override;
    bool isSelected(const engine::Vec2& location) override;

    // --- the map ----------------------------------------------------------------------------------------
    // The node under which objects, actors and toys stand; null until the map is built.
    TiledMap* getMapNode() const { return _map; }
    // The ground layer's size in tiles; 0 until the map is built.
    float getMapColumns() const { return _mapColumns; }
    float getMapRows() const { return _mapRows; }

    // --- objects on the map -----------------------------------------------------------------------------
    // Nothing without a map node.
    void addMapObject(MapObject* object);
    // The placed object with that client action id, or null.
    MapObject* getMapObject(int64_t clientActionId) const;
    std::vector<MapObject*> getMapObjects() const;
    void removeAllMapObjects();
    // The factory's new object of the record's kind at that level, not yet on the map; null without a record.
    MapObject* getMapObject(TbObject* record, int level);
    MapObject* addMapObject(bool select, TbObject* record, const engine::Vec2& screenPoint,
                            engine::CallFunc* afterMove, int level, bool buyMode);
    MapObject* addMapObjectByTilePos(TbObject* record, const engine::Vec2& tile, engine::CallFunc* afterMove,
                                     int level);
    // The object's position in the layer's space.
    engine::Vec2 getObjectPosOnLayer(MapObject* object);
    // Inside the grid and free on the "Meta" layer.
    bool isEnablePosOnMetaLayer(const engine::Vec2& tile);
    // The object's footprint is inside the map, free on "Meta" and shares no cell with another object.
    bool isEnablePos(MapObject* object);

protected:
    TownMapLayer() = default;

private:
    // Null, logged, when the map has no layer of that name.
    engine::TMXLayer* requiredLayer(const char* name) const;
    bool hideMarkerLayers();
    bool readGroundSize();

    TiledMap* _map = nullptr;  // a child once built
    float _mapColumns = 0.f;
    float _mapRows = 0.f;
};
