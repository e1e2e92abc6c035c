#pragma once
// The town's map layer: it holds the tiled map node, and through it every tile layer, map object, actor
// and toy of the town. The camera is the map node's position and scale; the map objects are the map
// node's children that are MapObjects. It is the stage's touch target of last resort and takes every touch.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <json/value.h>

#include "Town/IsometricMapUtil.h"
#include "Town/MapObjectIndex.h"
#include "Town/TiledMap.h"
#include "UI/LayerTouch.h"
#include "engine/layout/WeakNodePtr.h"

namespace engine {
class CallFunc;
class Scene;
class TMXLayer;
}  // namespace engine

class MapObject;
class TbObject;

class TownMapLayer : public LayerTouch {
public:
    // A footprint's cells, (column, row).
    using Cells = std::vector<std::pair<int, int>>;

    // easeZoom's curves, by value.
    enum EASE_TYPE : int {
        EASE_IN = 0,
        EASE_OUT,
        EASE_IN_OUT,
        BACK_IN,
        BACK_OUT,
        BACK_IN_OUT,
        BOUNCE_IN,
        BOUNCE_OUT,
        BOUNCE_IN_OUT,
        ELASTIC_IN,
        ELASTIC_OUT,
        ELASTIC_IN_OUT,
    };

    static constexpr float kDefaultScale = 0.62f;
    static constexpr float kSoftMinScale = 0.22f;
    static constexpr float kSoftMaxScale = 1.4f;
    static constexpr float kMaxScale = 1.6f;
    static constexpr float kMinScale = 0.2f;
    // The visible ground, whose size in tiles is the map's.
    static constexpr const char* kGroundLayer = "Tile Layer 1";
    // Where no map object may stand, and where toys may not walk.
    static constexpr const char* kMetaLayer = "Meta";
    static constexpr const char* kToyLayer = "toy";
    // The client action id of the object the toys gather around.
    static constexpr int64_t kToyStartObjectId = 33006;
    // A walking figure the camera centres stands this far from the screen centre.
    inline static const engine::Vec2 kToyCentreOffset{0.f, -10.f};
    // A road's resource code holds "_road_".
    static bool isRoad(const TbObject* record);

    ENGINE_CREATE_FUNC(TownMapLayer)
    // Loads the map file that suits the content scale factor and hides the marker layers; false when the
    // file or one of the required layers is missing.
    bool init() override;
    ~TownMapLayer() override;
    // Its objects' culling takes the screen's rectangle once for the whole visit.
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;
    // A scene holding a new map layer.
    static engine::Scene* scene();

    // --- touches: the map takes every touch that nothing above it took; it is hit everywhere ------------
    bool quonTouchBegan(engine::Touch* touch) override;
    bool quonTouchMoved(engine::Touch* touch) override;
    bool quonTouchEnded(engine::Touch* touch) override;
    bool quonTouchCancelled(engine::Touch* touch) override;
    void onTouchLost() override {}
    bool isSelected(const engine::Vec2& location) override;

    // --- the map ----------------------------------------------------------------------------------------
    // The node under which objects, actors and toys stand; null until the map is built.
    TiledMap* getMapNode() const { return m_map; }
    // The ground layer's size in tiles; 0 until the map is built.
    float getMapColumns() const { return m_mapColumns; }
    float getMapRows() const { return m_mapRows; }

    // --- camera: drag, glide, pinch, springs (TownMapLayerCamera.cpp) -----------------------------------
    // The stage's touch entry: the first finger down, its moves and its end.
    void onFingerOneBegan(engine::Touch* touch);
    void onFingerOneMoved(engine::Touch* touch);
    void onFingerOneEnded(engine::Touch* touch);
    // The second finger down, the pinch step with both fingers and its end.
    void onFingerTwoBegan(engine::Touch* touch);
    void onFingerTwoMoved(engine::Touch* touch1, engine::Touch* touch2);
    void onFingerTwoEnded();
    bool isDraging() const { return m_dragging; }
    bool isScrollLocked() const { return m_scrollLockCount > 0; }
    // The flag, or a timed camera move under way.
    bool isCameraMoving() const;
    void setCameraMoving(bool moving) { m_cameraMoving = moving; }
    void enableDeaccelerateMoving() { m_inertiaEnabled = true; }
    void disableDeaccelerateMoving() { m_inertiaEnabled = false; }
    // The map node's lower-left corner in the layer; (0, 0) without a map node.
    engine::Vec2 getMapPosition() const;
    // Clamped to the scroll limits.
    void setMapPosition(const engine::Vec2& position);
    // The point clamped so that the map keeps covering the screen at the current scale.
    engine::Vec2 getLimitedPos(const engine::Vec2& position) const;
    float getMapScale() const;
    // Clamped to the least scale .. 1.6; the map does not move. Returns the scale set.
    float setMapScale(float scale);
    // 0.2, or the larger scale below which the drawn ground (with a margin layer past the map's edge)
    // would no longer span the screen within the scroll limits; a map too small to span it at 1.6 keeps
    // 0.2 (the limits' upper bound then wins).
    float getLeastScale() const;
    void setMapScaleToDefault() { setMapScale(kDefaultScale); }
    // The map position that keeps the map point under the pivot in place from the old scale to the new.
    engine::Vec2 getReviseMapPosition(float oldScale, float newScale, const engine::Vec2& pivot) const;
    // At once about the screen centre (duration 0 or less), or an eased scale-by over the duration.
    void setZoom(float value, float duration);
    void easeZoom(int type, float duration, float scale, float rate);
    void stopDefaultZooming(bool);
    void animateDefaultZooming() { onZoomEnd(); }
    // Snaps to the default scale about the screen centre.
    void onZoomEnd();
    void playQueuedCutscene() {}
    // Brings the world point (plus the offset) to the screen centre over the time left; touches stay
    // locked while a timed move runs.
    void centerToNode(const engine::Vec2& worldPoint, const engine::Vec2& offset, float dt, float duration);
    // An eased scroll by the delta, then the action; the clamped target, or (0, 0) while a camera move runs.
    engine::Vec2 scrollMap(const engine::Vec2& delta, engine::CallFunc* action);
    // A camera move to the home tile.
    void setMapPosToCenter(float duration);
    // Stops a glide and puts the registry's first toy, when it stands somewhere, 10 points below the
    // screen centre at once.
    void setMapPosToToy();
    // Per-frame steps, each unscheduling itself when done.
    virtual void deaccelerateMoving(float dt);
    virtual void defaultZooming(float dt);
    void toMinZoom(float dt);
    void toMaxZoom(float dt);
    void moveCamera(float dt);

    // --- geometry and placement rules (TownMapLayerGeometry.cpp) ----------------------------------------
    // The map file's tile size in file pixels; zero without a map node.
    engine::Size aTileSize() const;
    // A world point in the map node's space.
    engine::Vec2 convertToMapSpace(const engine::Vec2& worldPoint) const;
    // The lower-left corner of the tile's image box in the map node's space.
    engine::Vec2 positionAt(float column, float row) const;
    engine::Vec2 positionAt(const engine::Vec2& tile) const { return positionAt(tile.x, tile.y); }
    // The tile under a point of the map node's space: tileAt(positionAt(x, y)) is (x, y).
    engine::Vec2 tileAt(const engine::Vec2& mapPoint) const;
    // The cells of a footprint (width, height) whose top cell is the anchor tile.
    Cells tileArrayAt(const engine::Vec2& tile, const engine::Vec2& size) const;
    // Whether the object's footprint can reach a row from `top` to `bottom`: it covers its anchor's row to
    // width + height - 2 rows below, and nothing without a size. Lookups test this before they build one.
    static bool footprintMeetsRows(const MapObject& object, int top, int bottom);
    // Whether the object may stand where its node now is.
    bool isEnablePos(MapObject* object) const;
    // Whether another map object covers one of the cells; roads left out when `skipRoads`.
    bool isIntersectCoordsWithOthers(const Cells& cells, MapObject* object, bool skipRoads, bool) const;
    bool isEnablePosOnMetaLayer(const engine::Vec2& tile) const;
    // The cell is inside the grid and free on the named layer (when the map has it) and of other objects.
    bool isAllowableTilePos(const char* layerName, int column, int row, MapObject* object) const;
    engine::Vec2 getRandomAllowableTilePos(const char* layerName, int fromColumn, int fromRow) const;
    // The walker's next cell, straight on or turning; the direction follows. (-1, -1) when boxed in.
    engine::Vec2 getNextAllowableTilePos(const char* layerName, int column, int row,
                                         IsometricMapUtil::DIRECTION& direction, MapObject* object) const;
    engine::Vec2 getObjectPosOnLayer(MapObject* object) const;
    engine::Vec2 getObjectPosOnLayer(const engine::Vec2& mapPoint) const;
    engine::Vec2 convertMapPosToLayerPos(const engine::Vec2& mapPoint) const { return getObjectPosOnLayer(mapPoint); }
    engine::Vec2 getObjectUiPosOnLayer(MapObject* object) const;

    // --- factory and registry (TownMapLayerRegistry.cpp) -------------------------------------------------
    // A new, autoreleased, unplaced object of the record's kind read from its layout; null, logged.
    MapObject* getMapObject(TbObject* record, int level);
    // The factory's object added to the map node; null without a map node or when the factory fails.
    MapObject* addMapObject(TbObject* record, int level);
    // Added and, when `select`, put in move mode on the tile under the screen point.
    MapObject* addMapObject(bool select, TbObject* record, const engine::Vec2& screenPoint, engine::CallFunc* afterMove,
                            int level, bool buyMode);
    MapObject* addMapObjectByTilePos(TbObject* record, const engine::Vec2& tile, engine::CallFunc* afterMove, int level);
    // Any node (toy, actor, character) on the map node with its drawing depth.
    void addObject(engine::Node* node);
    void removeObject(engine::Node* node);
    void removeMapObject(MapObject* object);
    // Everything but the tile layers; the obstacle and expansion lists emptied.
    void removeAllObject();
    void replaceChild(MapObject* oldObject, MapObject* newObject);
    MapObject* getMapObject(int64_t clientActionId) const;
    // The first object standing on the tile or, with the flag, covering it.
    MapObject* getMapObject(const engine::Vec2& tile, bool wholeFootprint) const;
    // The first map object in the map node's order that the test takes; null when none does.
    MapObject* findMapObject(const std::function<bool(MapObject*)>& test) const;
    // For each tile, the first object standing on it (null where none), all found in one walk.
    std::vector<MapObject*> getMapObjectsOn(const std::vector<engine::Vec2>& tiles) const;
    std::vector<MapObject*> getAllMapObject(const engine::Vec2& tile, bool wholeFootprint) const;
    MapObject* getMapObjectByObjectId(int objectId) const;
    bool getObjectNode(int objectId, MapObject*& out) const;
    std::vector<MapObject*> getMapObjectList(int type) const;
    MapObject* getTownHall() const;
    // Every map object, in the map node's child order.
    std::vector<MapObject*> getMapObjects() const;
    virtual void serialize(Json::Value&) {}
    // Adds the objects of the value's "map_objects".
    virtual void deserialize(const Json::Value& value);
    // The centre of the tile under a named point of "Object Layer 1"; (0, 0) when there is none.
    engine::Vec2 getMoveBuiltinObjectPos(const std::string& name) const;
    MapObject* getToyStartPosObject() const { return getMapObject(kToyStartObjectId); }
    // The map layer whose map node the node is; null for any other node.
    static TownMapLayer* ofMapNode(const engine::Node* node);
    // The lookups by id and by tile read an index of the map node's objects, which the objects keep: they
    // are filed as they come onto the map node and whenever they move, turn or change their id, and
    // forgotten as they leave it.
    void fileMapObject(MapObject* object);
    void forgetMapObject(MapObject* object);

    // --- walking terrain, obstacles and expansion areas (TownMapLayerTerrain.cpp) -----------------------
    // Rebuilds the path finder's grid from the "toy" layer and the fixed objects.
    void makeTerrain();
    // The tiles of a walk from tile to tile appended to `path`, the start left out; false when there is none.
    bool findPath(const engine::Vec2& from, const engine::Vec2& to, std::vector<std::pair<int, int>>& path);
    // Obstacles of a locked expansion area hidden, the others shown.
    void hideObstacleObject();
    void showObstacleObject(int64_t parentClientActionId);
    void sortMapExpandObjectList();
    void hideObstacleUnlockButton();
    // The expandable icon on one area, picked at random among those the player may open now or whose
    // level is reached.
    void checkExpandables();
    void removeMapExpandFromList(MapObject* object);
    void removeMapExpandChildObstacleFromList(MapObject* object);
    // The listed objects that still exist, in list order.
    std::vector<MapObject*> getMapExpandObjectList() const { return living(m_mapExpandList); }
    std::vector<MapObject*> getObstacleObjectList() const { return living(m_obstacleList); }

protected:
    TownMapLayer() = default;

private:
    // Null, logged, when the map has no layer of that name.
    engine::TMXLayer* requiredLayer(const char* name) const;
    bool hideMarkerLayers();
    bool readGroundSize();
    // Half a tile in points.
    engine::Vec2 halfTile() const;
    static std::vector<MapObject*> living(const std::vector<engine::WeakNodePtr>& list);
    // The map node's map objects in its children's order, sorted out again only once its children have
    // changed: each toy step asks several times, past hundreds of toys and other nodes.
    const std::vector<MapObject*>& mapObjectChildren() const;
    // The one of the index's candidates the test takes; where several do, the first in the map node's order.
    MapObject* firstTaken(const std::vector<MapObject*>& candidates, const std::function<bool(MapObject*)>& test) const;
    static void erase(std::vector<engine::WeakNodePtr>& list, MapObject* object);
    // Whether the map's layer of that name holds a tile at the cell; false without the layer.
    bool hasTileAt(const char* layerName, int column, int row) const;
    // The same for a layer already looked up, for callers that ask of every cell.
    static bool hasTileAt(const engine::TMXLayer* layer, int column, int row);
    // Tile, after-move action, no flip and the slot count of the record's balance at that level (1 without).
    void placeForMove(MapObject* object, const engine::Vec2& tile, engine::CallFunc* afterMove, int level);
    void repositionAbout(float oldScale, float newScale, const engine::Vec2& pivot);
    float clampScale(float scale) const;
    // The soft lower scale, raised to the least scale.
    float softMinScale() const;

    TiledMap* m_map = nullptr;  // a child once built
    // camera and zoom
    bool m_inertiaEnabled = true;
    bool m_pinchZoomEnabled = true;
    bool m_defaultZooming = false;
    bool m_cameraMoving = false;
    float m_prevPinchDistance = 0.f;
    float m_prevPinchAngle = 0.f;
    bool m_dragging = false;
    engine::Vec2 m_touchBeganPos;
    engine::Vec2 m_velocity;
    int64_t m_lastMoveMillis = 0;  // monotonic
    float m_mapColumns = 0.f;
    float m_mapRows = 0.f;
    // The map's ground layer (its child, as the map is ours), found once: every walking figure asks for
    // positions on it each time it moves.
    engine::TMXLayer* m_groundLayer = nullptr;
    // What the visible tile layers draw, in tiles: the ground, or a margin past its edge.
    engine::Size m_drawnTiles;
    int m_scrollLockCount = 0;
    engine::Vec2 m_cameraTarget;
    engine::Vec2 m_cameraOffset;
    float m_cameraTimeLeft = 0.f;
    // Not owned: the map node owns the objects. Weak, so that an entry destroyed without leaving its list
    // (a preview the factory made and nobody placed) is never touched again.
    std::vector<engine::WeakNodePtr> m_mapExpandList;
    std::vector<engine::WeakNodePtr> m_obstacleList;
    mutable std::vector<MapObject*> m_mapObjects;  // the map node's children (retained there)
    mutable unsigned long long m_mapObjectsGeneration = 0;
    MapObjectIndex m_index;
};
