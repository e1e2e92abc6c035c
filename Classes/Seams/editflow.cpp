// Stand-in bodies of operations other parts of the town own, until theirs arrive.
#include <map>

#include <json/value.h>

#include "Building/Building.h"
#include "CandyFactory/CandyFactoryEditUI.h"
#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Fence/Fence.h"
#include "Frame/EnvMgr.h"
#include "MapEdit/MapObjectDeleteUI.h"
#include "MapEdit/MapObjectEditUI.h"
#include "Road/Road.h"
#include "Showcase/ShowcaseEditUI.h"
#include "TownHall/TownHallEditUI.h"
#include "ToyBox/ToyBoxEditUI.h"
#include "ToyLab/ToyLabEditUI.h"
#include "ToyTower/ToyTowerEditUI.h"
#include "Town/MapObject.h"
#include "Town/MapObjectFactory.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/LayersAndTags.h"
#include "Util/GameReset.h"
#include "engine/actions/ActionInstant.h"
#include "engine/tilemap/TMXLayer.h"

namespace {

// Edit state kept beside a map object, keyed by its address in g_states.
struct ObjectState {
    // Keeps the object alive while the entry exists, so its address can't pass to a new object
    // that would inherit this state.
    engine::RefPtr<MapObject> hold;
    engine::Vec2 tile;
    // False until setTilePos runs; until then getTilePos answers with the object's own tile.
    bool hasTile = false;
    bool flip = false;
    int slots = 0;
    bool buy = false;
    // Set by the first successful confirmMovable; from then on the object no longer counts as
    // unregistered.
    bool placed = false;
    // Pending action of a move. Confirming runs it, reverting drops it, and both clear it.
    engine::RefPtr<engine::CallFunc> afterMove;
};

std::map<const MapObject*, ObjectState> g_states;

void forgetStates() { g_states.clear(); }

// Finds or creates the entry, so even a getter adds one. The reference stays good while other
// entries are added, since std::map doesn't move its nodes, but not past forgetStates.
ObjectState& stateOf(const MapObject* object) {
    GameReset::atReset(forgetStates);
    ObjectState& state = g_states[object];
    // The key is const because const getters come here too; holding a reference needs the
    // non-const pointer.
    if (!state.hold) state.hold = const_cast<MapObject*>(object);
    return state;
}

// Makes one hidden edit bar and adds it to the stage. The member is taken by reference, so the
// stage's own field is filled. A bar that exists is kept, and a failed load leaves null, so a
// later call tries again.
template <class Bar>
void buildBar(StageTown* stage, Bar*& member) {
    if (member) return;
    member = Bar::createByCCB();
    if (!member) return;
    member->setVisible(false);
    stage->addChild(member, ZLayer::kEditBar);
}

}  // namespace

// --- MapObject -------------------------------------------------------------------------------------------
void MapObject::setTilePos(int column, int row) {
    stateOf(this).tile = engine::Vec2(column, row);
    stateOf(this).hasTile = true;
}
engine::Vec2 MapObject::getTilePos() const {
    const ObjectState& state = stateOf(this);
    return state.hasTile ? state.tile : engine::Vec2(getTileX(), getTileY());
}
void MapObject::setFlip(bool flag) { stateOf(this).flip = flag; }
bool MapObject::isFlipped() const { return stateOf(this).flip; }
bool MapObject::isFlippable() { return true; }
void MapObject::setSlotCount(int count) { stateOf(this).slots = count; }
int MapObject::getSlotCount() const { return stateOf(this).slots; }
void MapObject::setBuyMode(bool buyMode) { stateOf(this).buy = buyMode; }
bool MapObject::getBuyMode() const { return stateOf(this).buy; }
void MapObject::setActionAfterMove(engine::CallFunc* action) { stateOf(this).afterMove = action; }
// True for an object with no client action id that has not been confirmed yet.
bool MapObject::isBeforeReg() const { return getClientActionId() == 0 && !stateOf(this).placed; }
void MapObject::resetMovable() {}
// Cancels a move by taking the object off the map, but just when an action is still pending;
// otherwise nothing happens. The entry's reference keeps the object valid while it is removed from
// its parent.
void MapObject::revertMovable() {
    ObjectState& state = stateOf(this);
    if (!state.afterMove) return;
    state.afterMove = nullptr;
    if (StageTown* stage = StageTown::instance()) stage->resetFocusedLayer();
    removeFromMap();
}
// Ends a move. It returns false with nothing changed when the tile is taken or blocked; otherwise
// it registers a new object, marks it placed and runs the pending action. An object outside a map
// layer skips the tile check.
bool MapObject::confirmMovable() {
    TownMapLayer* map = getMapLayer();
    if (map && !map->isEnablePos(this)) return false;
    ObjectState& state = stateOf(this);
    // Gives a new object its id once. An object that already has an id, or was placed before,
    // keeps its data when it is moved again.
    if (!state.placed && getClientActionId() == 0) {
        Json::Value record;
        record["client_action_id"] = static_cast<Json::Int64>(EnvMgr::instance()->increaseClientActionId());
        record["object_level"] = getLevel();
        record["reg_time"] = 1;
        deserialize(record);
    }
    state.placed = true;
    // Takes the action out of the state before running it, so a confirm or revert made from inside
    // the action finds none pending, and the local reference keeps it alive until it returns.
    engine::RefPtr<engine::CallFunc> action = state.afterMove;
    state.afterMove = nullptr;
    if (action)
        action->execute();
    else if (StageTown* stage = StageTown::instance())
        stage->closeMapObjectEditUI();
    return true;
}
void MapObject::showEditGuide(bool) {}
void MapObject::showEditPrice(bool) {}
void MapObject::removeFromMap() { removeFromParent(); }
// Climbs from the parent upwards, so the object may sit at any depth below the layer. Null when it
// isn't attached to one.
TownMapLayer* MapObject::getMapLayer() const {
    for (engine::Node* node = getParent(); node; node = node->getParent())
        if (auto* map = dynamic_cast<TownMapLayer*>(node)) return map;
    return nullptr;
}
// The position is relative to the parent, so the parent converts it to world space; without a
// parent it is returned as it is.
engine::Vec2 MapObject::getOutputPos() {
    return getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
}
int MapObject::getFlashGem() { return getTbObject() ? getTbObject()->getFlashGem() : 0; }
void MapObject::doCommObjectKeep() {}

// --- kinds ---------------------------------------------------------------------------------------------------
std::pair<Fence*, int> Fence::getLinkedFence(Fence*) { return {nullptr, -1}; }
// A null road with index -1 stands for no linked neighbour.
std::pair<Road*, int> Road::getLinkedRoad(Road*) { return {nullptr, -1}; }
int64_t Building::getOpenableTime() { return 0; }
int64_t Building::getTotalTime() { return 0; }

// --- TownMapLayer --------------------------------------------------------------------------------------------
MapObject* TownMapLayer::getMapObject(TbObject* record, int level) {
    if (!record) return nullptr;
    MapObject* object = nullptr;
    const std::string& code = record->getResourceCode();
    if (record->getType() == TbObject::DECORATION_LINK && code.find("_fence_") != std::string::npos)
        object = Fence::create(record);
    else if (record->getType() == TbObject::DECORATION_LINK && code.find("_road_") != std::string::npos)
        object = Road::create(record);
    else
        object = MapObjectFactory::create(record);
    if (object) {
        Json::Value state;
        state["object_level"] = level;
        object->deserialize(state);
    }
    return object;
}
namespace {
// Creates an object, adds it to the map and leaves it selected and movable, with afterMove waiting
// for confirmMovable or revertMovable. Null when no object could be made.
MapObject* placeInMoveMode(TownMapLayer* map, TbObject* record, const engine::Vec2& tile, engine::CallFunc* afterMove,
                           int level) {
    MapObject* object = map->getMapObject(record, level);
    if (!object) return nullptr;
    map->addMapObject(object);
    // The record can't be null here, since getMapObject would have returned null for it.
    const TbObjectBalance* balance = DataMgr::instance()->getTbObjectBalance(record->getId(), level);
    object->setTilePos(static_cast<int>(tile.x), static_cast<int>(tile.y));
    object->setActionAfterMove(afterMove);
    object->setFlip(false);
    // One slot when the table has no balance row for this id and level.
    object->setSlotCount(balance ? balance->slotCount : 1);
    object->setMovable();
    object->setSelected(true);
    return object;
}
}  // namespace
// Without select the object is added at once, and the action and buy mode are not used. With
// select it starts in move mode at the middle of the map, whatever position is passed: a map of 41
// by 60 gives tile (20, 30).
MapObject* TownMapLayer::addMapObject(bool select, TbObject* record, const engine::Vec2&, engine::CallFunc* afterMove,
                                      int level, bool buyMode) {
    if (!select) {
        MapObject* object = getMapObject(record, level);
        addMapObject(object);
        return object;
    }
    MapObject* object =
        placeInMoveMode(this, record, engine::Vec2(static_cast<int>(_mapColumns / 2), static_cast<int>(_mapRows / 2)),
                        afterMove, level);
    if (object) object->setBuyMode(buyMode);
    return object;
}
MapObject* TownMapLayer::addMapObjectByTilePos(TbObject* record, const engine::Vec2& tile, engine::CallFunc* afterMove,
                                               int level) {
    return placeInMoveMode(this, record, tile, afterMove, level);
}
// A cell is free when it lies on the map and its "Meta" tile is 0, meaning empty. Bounds are
// tested first, so the layer is asked just about cells it has. A map without that layer has no
// free cell.
bool TownMapLayer::isEnablePosOnMetaLayer(const engine::Vec2& tile) {
    if (!_map || tile.x < 0 || tile.y < 0 || tile.x >= _mapColumns || tile.y >= _mapRows) return false;
    engine::TMXLayer* meta = _map->getLayer("Meta");
    return meta && meta->getTileGIDAt(tile) == 0;
}
// Needs a free meta cell and no other object with the same tile position. The object itself is
// skipped, or it would block its own tile.
bool TownMapLayer::isEnablePos(MapObject* object) {
    if (!object || !isEnablePosOnMetaLayer(object->getTilePos())) return false;
    for (MapObject* other : getMapObjects())
        if (other != object && other->getTilePos() == object->getTilePos()) return false;
    return true;
}
engine::Vec2 TownMapLayer::getObjectPosOnLayer(MapObject* object) {
    return object ? object->getPosition() : engine::Vec2();
}

// --- StageTown -----------------------------------------------------------------------------------------------
void StageTown::hideHud(HudType) {}
void StageTown::showHud(HudType) {}
void StageTown::centerMapPos(MapObject*, engine::Vec2, float) {}
void StageTown::showEffect(engine::Vec2, std::string, long, int, bool, float) {}
void StageTown::showCoinEffect(engine::Vec2, int, float, bool) {}
void StageTown::showStorageEffect(engine::Vec2, std::string, int, int, float) {}
// Calling this again builds just the bars whose member is still null.
void StageTown::createMapObjectEditUI() {
    buildBar(this, m_showcaseEditUI);
    buildBar(this, m_toyLabEditUI);
    buildBar(this, m_mapObjectEditUI);
    buildBar(this, m_candyFactoryEditUI);
    buildBar(this, m_toyBoxEditUI);
    buildBar(this, m_townHallEditUI);
    buildBar(this, m_toyTowerEditUI);
}
void StageTown::createMapObjectDeleteUI() { buildBar(this, m_mapObjectDeleteUI); }
