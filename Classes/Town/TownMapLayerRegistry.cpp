// The map layer's object factory and its registry: the map objects are the map node's children that are
// MapObjects, walked in the node's order or found by id and tile through the index they keep.
#include <string>

#include "BlockFactory/BlockFactory.h"
#include "CandyFactory/CandyFactory.h"
#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Town/Actor.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Showcase/Showcase.h"
#include "ToyBox/ToyBox.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyLab/ToyLab.h"
#include "ToyTower/ToyTower.h"
#include "Town/MapObjectLoader.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "TownHall/TownHall.h"
#include "TownObject/Decoration.h"
#include "TownObject/Fence.h"
#include "TownObject/FixedBuilding.h"
#include "TownObject/MapExpand.h"
#include "TownObject/Obstacle.h"
#include "TownObject/Road.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXObjectGroup.h"

namespace {

// Must match the object group's name in the map data, or getMoveBuiltinObjectPos finds no points.
constexpr const char* kNamedPointGroup = "Object Layer 1";

// The loader name of the row (null when the make function chooses it), the record and the layout file.
using Make = MapObject* (*)(const char* loaderName, const TbObject& record, const std::string& file);

// Fits the Make signature for kinds that need neither the record nor any work after loading.
template <class Kind>
MapObject* loadAs(const char* loaderName, const TbObject&, const std::string& file) {
    return MapObject::load<Kind>(loaderName, file);
}

// A layout that contains a MapObjectToyball node needs this loader registered under that class
// name before it is read, so the library is built first and handed to the load.
engine::NodeLoaderLibrary* libraryWithToyballs() {
    engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
    library->registerNodeLoader("MapObjectToyball", MapObjectToyballLoader::loader());
    return library;
}

MapObject* loadToyFactory(const char* loaderName, const TbObject&, const std::string& file) {
    ToyFactory* factory = MapObject::load<ToyFactory>(loaderName, file, libraryWithToyballs());
    // The toyball is set up after the layout has been read, and not at all when loading failed;
    // the null is passed on for getMapObject to report.
    if (factory) factory->initToyball();
    return factory;
}

MapObject* loadToyLab(const char* loaderName, const TbObject&, const std::string& file) {
    return MapObject::load<ToyLab>(loaderName, file, libraryWithToyballs());
}

// A code with both marks is a road.
MapObject* loadRoadOrFence(const char*, const TbObject& record, const std::string& file) {
    if (TownMapLayer::isRoad(&record)) return MapObject::load<Road>("Road", file);
    // A link decoration with neither mark gives null, which getMapObject reports as a failed
    // creation.
    if (record.getResourceCode().find("_fence_") != std::string::npos) return MapObject::load<Fence>("Fence", file);
    return nullptr;
}

MapObject* loadFixedBuilding(const char*, const TbObject& record, const std::string& file) {
    const TbFactor* factors = DataMgr::instance()->getTbFactor();
    // One fixed building is told apart by its record id in the factor table, not by its type.
    // Without the table it is loaded as an ordinary fixed building.
    if (factors && record.getId() == factors->blockGameCenterObject) {
        return MapObject::load<BlockFactory>("block_game_center", file);
    }
    return MapObject::load<FixedBuilding>("fixed_building", file);
}

// The kind of each object type and the loader name its layout's root class is registered under. A type
// without a row makes nothing.
struct KindRow {
    TbObject::TbObjectType type;
    const char* loaderName;
    Make make;
};

// The order of the rows has no effect, since a type appears once. DECORATION and BUILTIN make the
// same class, so the record's type is what tells their objects apart.
constexpr KindRow kKinds[] = {
    {TbObject::SHOWCASE, "showcase", loadAs<Showcase>},
    {TbObject::TOY_FACTORY, "toy_factory", loadToyFactory},
    {TbObject::CANDY_FACTORY, "CandyFactory", loadAs<CandyFactory>},
    {TbObject::DECORATION, "map_deco", loadAs<Decoration>},
    {TbObject::DECORATION_LINK, nullptr, loadRoadOrFence},
    {TbObject::TOY_LABORATORY, "toy_lab", loadToyLab},
    {TbObject::TOY_BOX, "toy_box", loadAs<ToyBox>},
    {TbObject::TOWN_HALL, "town_hall", loadAs<TownHall>},
    {TbObject::TOY_TOWER, "toy_tower", loadAs<ToyTower>},
    {TbObject::BUILTIN, "map_deco", loadAs<Decoration>},
    {TbObject::OBSTACLE, "Obstacle", loadAs<Obstacle>},
    {TbObject::EXPAND, "map_expand", loadAs<MapExpand>},
    {TbObject::FIXED_BUILDING, nullptr, loadFixedBuilding},
};

// A second row for a type would never be reached.
constexpr bool eachTypeOnce() {
    for (const KindRow& row : kKinds) {
        int rows = 0;
        // A row also counts itself, so 1 means the type is unique and 2 a duplicate. The check
        // runs at compile time.
        for (const KindRow& other : kKinds) rows += other.type == row.type ? 1 : 0;
        if (rows != 1) return false;
    }
    return true;
}
static_assert(eachTypeOnce(), "a map-object type is registered twice");

const KindRow* rowOf(TbObject::TbObjectType type) {
    for (const KindRow& row : kKinds) {
        if (row.type == type) return &row;
    }
    // For a type without a row getMapObject then makes no object and takes its failure path.
    return nullptr;
}

bool isFileNameCharacter(char c) {
    // Plain ASCII ranges, so the result does not depend on the locale; dots, slashes and the bytes
    // of non-ASCII letters are refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The resource code names the layout file: a code of anything else could reach another folder.
bool namesALayoutFile(const std::string& code) {
    // An empty code would otherwise pass the loop and give the file name ".ccbi".
    if (code.empty()) return false;
    for (char c : code) {
        if (!isFileNameCharacter(c)) return false;
    }
    return true;
}

// The code as it may be logged: what is not a file-name character shows as '?'.
std::string loggable(const std::string& code) {
    std::string shown = code;
    for (char& c : shown) {
        // Replaced byte by byte, so the length stays the same: "a/b.c" is logged as "a?b?c", and a
        // letter of two bytes shows as two marks.
        if (!isFileNameCharacter(c)) c = '?';
    }
    return shown;
}

}  // namespace

// --- the factory ---------------------------------------------------------------------------------------------

MapObject* TownMapLayer::getMapObject(TbObject* record, int level) {
    // Makes and sets up the object but does not put it on the map; addMapObject does that. On any
    // failure the result is null and neither list has gained an entry.
    if (!record) {
        GameLog::error("%s : Non existing object.", "getMapObject");
        return nullptr;
    }
    MapObject* object = nullptr;
    const std::string& code = record->getResourceCode();
    // Checked before the type, so no make function gets to see a file name built from a refused
    // code.
    if (!namesALayoutFile(code)) {
        GameLog::error("getMapObject: object %d has the resource code \"%s\", which names no layout file.",
                       record->getId(), loggable(code).c_str());
    } else if (const KindRow* row = rowOf(record->getType())) {
        object = row->make(row->loaderName, *record, code + ".ccbi");
    }
    if (!object) {
        GAME_FAILED_CHECK("MapObject creation failure.");
        return nullptr;
    }
    // Entered when the object is made, before it becomes a child of the map node. removeAllObject
    // empties both lists.
    if (record->getType() == TbObject::OBSTACLE) m_obstacleList.emplace_back(object);
    if (record->getType() == TbObject::EXPAND) m_mapExpandList.emplace_back(object);
    object->setMapLayer(this);
    object->setObject(record);
    object->setLevel(level);
    return object;
}

// --- adding and removing -------------------------------------------------------------------------------------

MapObject* TownMapLayer::addMapObject(TbObject* record, int level) {
    // Tested before the factory runs: otherwise an obstacle or expansion would be listed with no
    // map to stand on.
    if (!m_map) return nullptr;
    MapObject* object = getMapObject(record, level);
    if (object) m_map->addChild(object, 0);
    return object;
}

// Shared by the two ways of adding an object that is to be moved at once. The object must not be
// null, and the tile's fractions are cut off.
void TownMapLayer::placeForMove(MapObject* object, const engine::Vec2& tile, engine::CallFunc* afterMove, int level) {
    const TbObject* record = object->getTbObject();
    const TbObjectBalance* balance = record ? DataMgr::instance()->getTbObjectBalance(record->getId(), level) : nullptr;
    object->setTilePos(static_cast<int>(tile.x), static_cast<int>(tile.y));
    object->setActionAfterMove(afterMove);
    object->setFlip(false);
    // The slot count depends on both record and level; without a balance row the object gets one
    // slot.
    object->setSlotCount(balance ? balance->slotCount : 1);
}

MapObject* TownMapLayer::addMapObject(bool select, TbObject* record, const engine::Vec2& screenPoint,
                                      engine::CallFunc* afterMove, int level, bool buyMode) {
    MapObject* object = addMapObject(record, level);
    // Without selection the object is left as addMapObject made it: the screen point, the callback
    // and the buy mode are not used.
    if (!object || !select) return object;
    // From screen to map space, then back by half a tile, as in isEnablePos, so that tileAt finds
    // the tile under the point.
    placeForMove(object, tileAt(convertToMapSpace(screenPoint) - halfTile()), afterMove, level);
    object->setBuyMode(buyMode);
    object->setMovable();
    object->setSelected(true);
    return object;
}

// The buy mode is the caller's.
MapObject* TownMapLayer::addMapObjectByTilePos(TbObject* record, const engine::Vec2& tile, engine::CallFunc* afterMove,
                                               int level) {
    MapObject* object = addMapObject(record, level);
    if (!object) return nullptr;
    // The tile is taken as given, with no conversion from a screen point.
    placeForMove(object, tile, afterMove, level);
    object->setMovable();
    object->setSelected(true);
    return object;
}

void TownMapLayer::addObject(engine::Node* node) {
    if (!m_map || !node) return;
    // Added under its own order first, so calcZOrder below runs on a node that already has the map
    // as its parent. Nodes that are neither map objects nor actors keep the order they came with.
    m_map->addChild(node, node->getLocalZOrder());
    if (auto* object = dynamic_cast<MapObject*>(node)) m_map->reorderChild(object, object->calcZOrder());
    if (auto* actor = dynamic_cast<Actor*>(node)) m_map->reorderChild(actor, actor->calcZOrder());
}

void TownMapLayer::removeObject(engine::Node* node) {
    // A node with another parent, or with none, is left alone, so a second removal does nothing.
    // Cleanup also stops the node's running actions and timers.
    if (m_map && node && node->getParent() == m_map) m_map->removeChild(node, true);
}

void TownMapLayer::removeMapObject(MapObject* object) { removeObject(object); }

void TownMapLayer::removeAllObject() {
    if (!m_map) return;
    // Collected first because removing a child changes the list being walked. The references keep
    // the nodes alive until this method returns, even after the map node has let go of them.
    std::vector<engine::RefPtr<engine::Node>> leaving;
    for (engine::Node* child : m_map->getChildren()) {
        // The tile layers are children of the map node too and must stay, as they are the map
        // itself.
        if (!dynamic_cast<engine::TMXLayer*>(child)) leaving.emplace_back(child);
    }
    // Taken off by the map node, not each by itself: an object leaving alone rebuilds the terrain, which
    // is rebuilt once here for all of them.
    for (const engine::RefPtr<engine::Node>& node : leaving) {
        node->removeAllChildrenWithCleanup(true);
        m_map->removeChild(node.get(), true);
    }
    m_obstacleList.clear();
    m_mapExpandList.clear();
    // Comes last, when the objects are off the map and both lists are empty, so the terrain is
    // built from what remains.
    makeTerrain();
}

void TownMapLayer::replaceChild(MapObject* oldObject, MapObject* newObject) {
    if (!m_map || m_map->getChildren().empty()) {
        GAME_FAILED_CHECK("m_map is NULL or m_map->m_pChildren is empty.");
        // An empty child list does not return here; the parent test below then ends the call.
        if (!m_map) return;
    }
    if (!oldObject || oldObject->getParent() != m_map) {
        GAME_FAILED_CHECK("mapObject is not a child.");
        return;
    }
    // The stage is told while the old object is still on the map.
    if (StageTown* stage = StageTown::instance()) stage->replaceFocusedLayer(oldObject, newObject);
    if (newObject) m_map->addChild(newObject, newObject->getLocalZOrder());
    // Last, because the removal may free the old object, which is still used above. With a null
    // new object the call amounts to a plain removal.
    m_map->removeChild(oldObject, true);
}

// --- lookups -------------------------------------------------------------------------------------------------

const std::vector<MapObject*>& TownMapLayer::mapObjectChildren() const {
    if (!m_map) {
        m_mapObjects.clear();
        m_mapObjectsGeneration = 0;
        return m_mapObjects;
    }
    // The list is kept until the map node's children generation differs from the one it was built
    // at. The result refers to the kept list, which a later call may refill, so code that adds or
    // removes children while walking should take the copy from getMapObjects.
    if (m_mapObjectsGeneration == m_map->getChildrenGeneration()) return m_mapObjects;
    m_mapObjects.clear();
    for (engine::Node* child : m_map->getChildren()) {
        if (auto* object = dynamic_cast<MapObject*>(child)) m_mapObjects.push_back(object);
    }
    m_mapObjectsGeneration = m_map->getChildrenGeneration();
    return m_mapObjects;
}

std::vector<MapObject*> TownMapLayer::getMapObjects() const { return mapObjectChildren(); }

TownMapLayer* TownMapLayer::ofMapNode(const engine::Node* node) {
    auto* layer = node ? dynamic_cast<TownMapLayer*>(node->getParent()) : nullptr;
    // A layer may have children besides its map node; for those the answer is null although their
    // parent is a layer.
    return layer && layer->getMapNode() == node ? layer : nullptr;
}

// The anchor tile (where a lookup by tile finds any object) and the footprint's cells.
void TownMapLayer::fileMapObject(MapObject* object) {
    if (!object) return;
    const engine::Vec2& anchor = object->getTilePos();
    // The anchor is entered by itself because a size below 1 gives no footprint cells, and such an
    // object must still be found by its tile. For other sizes the footprint brings the anchor in
    // again.
    Cells cells{{static_cast<int>(anchor.x), static_cast<int>(anchor.y)}};
    for (const auto& cell : tileArrayAt(anchor, object->getTileSize())) cells.push_back(cell);
    // The index gets the id and cells as they are now, so a change of tile, size or id calls for
    // filing again. Lookups test candidates against their present values, which drops outdated
    // hits but cannot find an object under a cell it was not filed for.
    m_index.file(object, object->getClientActionId(), cells);
}

void TownMapLayer::forgetMapObject(MapObject* object) { m_index.forget(object); }

MapObject* TownMapLayer::firstTaken(const std::vector<MapObject*>& candidates, const std::function<bool(MapObject*)>& test) const {
    MapObject* taken = nullptr;
    for (MapObject* candidate : candidates) {
        if (!test(candidate)) continue;
        // A second match makes the choice depend on order, and the index need not follow the
        // node's order, so the full walk decides. With one match or none the walk is saved.
        if (taken) return findMapObject(test);
        taken = candidate;
    }
    return taken;
}

// A lookup on every drag and toy step: no copy of the list, no cast per child.
MapObject* TownMapLayer::findMapObject(const std::function<bool(MapObject*)>& test) const {
    // The walk runs over the kept list itself, so the test must not add or remove children.
    for (MapObject* object : mapObjectChildren()) {
        if (test(object)) return object;
    }
    return nullptr;
}

namespace {

// Cuts off fractions just as fileMapObject does; with another rounding a lookup would ask for a
// different cell than the one filed.
MapObjectIndex::Cell cellOf(const engine::Vec2& tile) { return {static_cast<int>(tile.x), static_cast<int>(tile.y)}; }

bool standsOn(const TownMapLayer& layer, MapObject* object, const engine::Vec2& tile, bool wholeFootprint) {
    const engine::Vec2 anchor = object->getTilePos();
    // The anchor is compared exactly, the footprint by whole cells. A 2 by 2 object at (5, 4)
    // stands on (5, 6) only when the whole footprint counts.
    if (anchor == tile) return true;
    if (!wholeFootprint) return false;
    const std::pair<int, int> cell(static_cast<int>(tile.x), static_cast<int>(tile.y));
    // A cheap test of the rows that saves building the cells of objects lying elsewhere.
    if (!TownMapLayer::footprintMeetsRows(*object, cell.second, cell.second)) return false;
    for (const auto& covered : layer.tileArrayAt(anchor, object->getTileSize())) {
        if (covered == cell) return true;
    }
    return false;
}

}  // namespace

MapObject* TownMapLayer::getMapObject(int64_t clientActionId) const {
    return firstTaken(m_index.withId(clientActionId), [clientActionId](MapObject* object) { return object->getClientActionId() == clientActionId; });
}

MapObject* TownMapLayer::getMapObject(const engine::Vec2& tile, bool wholeFootprint) const {
    // One index serves both modes: objects merely covering the cell come up as candidates too, and
    // standsOn drops them when the anchor alone counts.
    return firstTaken(m_index.on(cellOf(tile)), [&](MapObject* object) { return standsOn(*this, object, tile, wholeFootprint); });
}

std::vector<MapObject*> TownMapLayer::getMapObjectsOn(const std::vector<engine::Vec2>& tiles) const {
    std::vector<MapObject*> found;
    found.reserve(tiles.size());
    for (const engine::Vec2& tile : tiles) {
        // An entry is added for each tile even when it is null, so the result has the length and
        // order of the tiles.
        found.push_back(firstTaken(m_index.on(cellOf(tile)), [&tile](MapObject* object) { return object->getTilePos() == tile; }));
    }
    return found;
}

std::vector<MapObject*> TownMapLayer::getAllMapObject(const engine::Vec2& tile, bool wholeFootprint) const {
    std::vector<MapObject*> found;
    // Walks the objects without the index, so the result follows the node's order and includes
    // objects that were not filed.
    for (MapObject* object : getMapObjects()) {
        if (standsOn(*this, object, tile, wholeFootprint)) found.push_back(object);
    }
    return found;
}

MapObject* TownMapLayer::getMapObjectByObjectId(int objectId) const {
    // The id is that of the record, which several objects may share; the first in the node's order
    // is taken. Objects without a record are passed over.
    return findMapObject([objectId](MapObject* object) {
        return object->getTbObject() && object->getTbObject()->getId() == objectId;
    });
}

bool TownMapLayer::getObjectNode(int objectId, MapObject*& out) const {
    MapObject* object = getMapObjectByObjectId(objectId);
    // When nothing is found, the caller's pointer keeps its old value.
    if (object) out = object;
    return object != nullptr;
}

std::vector<MapObject*> TownMapLayer::getMapObjectList(int type) const {
    std::vector<MapObject*> found;
    for (MapObject* object : getMapObjects()) {
        if (object->getTbObject() && object->getTbObject()->getType() == type) found.push_back(object);
    }
    return found;
}

MapObject* TownMapLayer::getTownHall() const {
    const std::vector<MapObject*> halls = getMapObjectList(TbObject::TOWN_HALL);
    // With several halls the first in the node's order counts; with none the result is null.
    return halls.empty() ? nullptr : halls.front();
}

// --- lists and named points ------------------------------------------------------------------------------------

void TownMapLayer::deserialize(const Json::Value& value) {
    const Json::Value& objects = SafeJson::member(value, "map_objects");
    if (!objects.isArray()) return;
    for (const Json::Value& element : objects) {
        // Made at level 0 and put on the map before its own fields are read from the element. An
        // element that makes no object is reported and the rest are still loaded.
        MapObject* object = addMapObject(DataMgr::instance()->getTbObject(SafeJson::getInt(element, "object_id")), 0);
        if (object) {
            object->deserialize(element);
        } else {
            GAME_FAILED_CHECK("deserialize failure!");
        }
    }
}

engine::Vec2 TownMapLayer::getMoveBuiltinObjectPos(const std::string& name) const {
    engine::TMXObjectGroup* group = m_map ? m_map->getObjectGroup(kNamedPointGroup) : nullptr;
    if (!group) return engine::Vec2::ZERO;
    const engine::ValueMap point = group->getObject(name);
    if (point.empty()) {
        GAME_FAILED_CHECK("Not Found Tiled Object Layer 1 Object.");
        return engine::Vec2::ZERO;
    }
    const auto coordinate = [&point](const char* key) {
        const auto found = point.find(key);
        // A missing coordinate counts as 0.
        return found == point.end() ? 0 : found->second.asInt();
    };
    const engine::Size tile = aTileSize();
    const int column = static_cast<int>(static_cast<float>(coordinate("x")) / tile.width);
    // The point's y runs up while rows run down, so it is taken from the last row: with 20 rows
    // and tiles 50 high, y 120 gives 19 - 2.4 = 16.6 and so row 16.
    const int row = static_cast<int>((m_mapRows - 1.f) - static_cast<float>(coordinate("y")) / tile.height);
    // The half tile makes this an object position, which isEnablePos turns back into the same
    // tile.
    return positionAt(static_cast<float>(column), static_cast<float>(row)) + halfTile();
}
