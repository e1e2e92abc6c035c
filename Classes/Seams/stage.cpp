// Stand-in bodies of operations other helpers own, until their work lands.
#include "Data/TbObject.h"
#include "MapEdit/CandyFactoryEditUI.h"
#include "MapEdit/MapObjectDeleteUI.h"
#include "MapEdit/MapObjectEditUI.h"
#include "MapEdit/ShowcaseEditUI.h"
#include "MapEdit/TownHallEditUI.h"
#include "MapEdit/ToyBoxEditUI.h"
#include "MapEdit/ToyLabEditUI.h"
#include "MapEdit/ToyTowerEditUI.h"
#include "ToyLab/ToyLab.h"
#include "Town/IsometricMapUtil.h"
#include "Town/MapObject.h"
#include "Town/MapObjectFactory.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "engine/core/Director.h"

// The level isn't used: the object keeps whatever the factory gave it.
MapObject* TownMapLayer::addMapObject(TbObject* record, int) {
    MapObject* object = MapObjectFactory::create(record);
    addMapObject(object);
    return object;
}
void TownMapLayer::removeMapObject(MapObject* object) {
    if (object) object->removeFromParentAndCleanup(true);
}
void TownMapLayer::removeAllObject() { removeAllMapObjects(); }
void TownMapLayer::onFingerOneBegan(engine::Touch*) {}
void TownMapLayer::onFingerTwoBegan(engine::Touch*) {}
void TownMapLayer::onFingerTwoMoved(engine::Touch*, engine::Touch*) {}
void TownMapLayer::onFingerTwoEnded() {}
// With this and isScrollLocked both false, a caller sees a map that is at rest and free to scroll.
bool TownMapLayer::isDraging() const { return false; }
bool TownMapLayer::isScrollLocked() const { return false; }
void TownMapLayer::stopDefaultZooming(bool) {}
void TownMapLayer::centerToNode(const engine::Vec2&, const engine::Vec2&, float, float) {}
// The callback is not run, so nothing may wait for it, and the returned offset is zero.
engine::Vec2 TownMapLayer::scrollMap(const engine::Vec2&, engine::CallFunc*) { return engine::Vec2(); }
void TownMapLayer::setMapPosToCenter(float) {}
// Size of one tile in pixels, or zero before the map is loaded.
engine::Size TownMapLayer::aTileSize() const { return _map ? _map->getTileSize() : engine::Size(); }
// Undoes the map's own offset and zoom, which gives the point that tileAt expects.
engine::Vec2 TownMapLayer::convertToMapSpace(const engine::Vec2& screenPos) const {
    return _map ? _map->convertToNodeSpace(screenPos) : engine::Vec2();
}
// Finds the cell under a point in map space. Points become pixels, y is flipped to run down from
// the top, and half a tile is added on both axes. With scale 2, 20 rows and tiles of 100 by 50,
// (125, 212.5) becomes x = 250 + 50 = 300 and y = 500 - 425 + 25 = 100.
engine::Vec2 TownMapLayer::tileAt(const engine::Vec2& mapPoint) const {
    if (!_map) return engine::Vec2();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const engine::Size tile = _map->getTileSize();
    const float x = mapPoint.x * scale + tile.width / 2.f;
    const float y = _mapRows * tile.height / 2.f - mapPoint.y * scale + tile.height / 2.f;
    return IsometricMapUtil::pixelToTileCoords(x, y, static_cast<int>(tile.width), static_cast<int>(tile.height));
}
// Map space to layer space, the reverse of the map's node conversion: multiply by the zoom, then
// add the offset. Zero when the object or the map is null.
engine::Vec2 TownMapLayer::getObjectUiPosOnLayer(MapObject* object) {
    return object && _map ? object->getPosition() * _map->getScale() + _map->getPosition() : engine::Vec2();
}
engine::Vec2 TownMapLayer::getMapPosition() const { return _map ? _map->getPosition() : engine::Vec2(); }
// Zero without a map, so a caller that divides by the scale has to check for the map first.
float TownMapLayer::getMapScale() const { return _map ? _map->getScale() : 0.f; }
void TownMapLayer::makeTerrain() {}
void TownMapLayer::hideObstacleObject() {}
void TownMapLayer::sortMapExpandObjectList() {}
void TownMapLayer::hideObstacleUnlockButton() {}
void TownMapLayer::checkExpandables() {}

void ToyLab::refresh() {}

// Each of these creators returns null, so whoever builds the edit bars has to accept a missing one
// and test the pointer before showing it.
MapObjectEditUI* MapObjectEditUI::createByCCB() { return nullptr; }
ShowcaseEditUI* ShowcaseEditUI::createByCCB() { return nullptr; }
ToyLabEditUI* ToyLabEditUI::createByCCB() { return nullptr; }
CandyFactoryEditUI* CandyFactoryEditUI::createByCCB() { return nullptr; }
ToyBoxEditUI* ToyBoxEditUI::createByCCB() { return nullptr; }
TownHallEditUI* TownHallEditUI::createByCCB() { return nullptr; }
ToyTowerEditUI* ToyTowerEditUI::createByCCB() { return nullptr; }
MapObjectDeleteUI* MapObjectDeleteUI::createByCCB() { return nullptr; }

void StageTown::closeMapObjectEditUIMapTouch(bool) {}
