// Least bodies of map-object members the map layer's factory, geometry and registry use.
#include "Data/TbObject.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "engine/core/Director.h"

void MapObject::setObject(TbObject* record) { _record = record; }

void MapObject::setLevel(int level) { _level = level; }

// A null name becomes an empty one, since a std::string can't be assigned from null.
void MapObject::setClassName(const char* name) { _className = name ? name : ""; }

// The manager gets this object as its root, so its timelines play on this node; null just clears
// the field.
void MapObject::setAnimationManager(engine::AnimationManager* manager) {
    _animationManager = manager;
    if (manager) manager->setRootNode(this);
}

void MapObject::setTileWidth(int width) { _tileWidth = static_cast<float>(width); }

void MapObject::setTileHeight(int height) { _tileHeight = static_cast<float>(height); }

void MapObject::setBatchSpriteName(const char* name) { _batchSpriteName = name ? name : ""; }

// Has to be set before setTilePos, which does nothing without a layer.
void MapObject::setMapLayer(TownMapLayer* layer) { _mapLayer = layer; }

TownMapLayer* MapObject::getMapLayer() const { return _mapLayer; }

void MapObject::setSlotCount(int count) { _slotCount = count; }

void MapObject::setBuyMode(bool buyMode) { _buyMode = buyMode; }

void MapObject::setActionAfterMove(engine::CallFunc* action) { _actionAfterMove = action; }

engine::Vec2 MapObject::getTilePos() const {
    return engine::Vec2(static_cast<float>(_tileX), static_cast<float>(_tileY));
}

// A flipped object swaps its sides: 3 by 2 becomes 2 by 3.
engine::Vec2 MapObject::getTileSize() const {
    return _flip ? engine::Vec2(_tileHeight, _tileWidth) : engine::Vec2(_tileWidth, _tileHeight);
}

// Moves the object to a cell and renews its drawing order. Without a layer the old tile and
// position both stay.
void MapObject::setTilePos(int column, int row) {
    if (!_mapLayer) return;
    const engine::Size tile = _mapLayer->aTileSize();
    const float factor = engine::Director::getInstance()->getContentScaleFactor();
    // Adds half a tile, turned into points, to the cell's position.
    setPosition(_mapLayer->positionAt(static_cast<float>(column), static_cast<float>(row)) +
                engine::Vec2(tile.width * 0.5f / factor, tile.height * 0.5f / factor));
    _tileX = column;
    _tileY = row;
    // Comes after the tile is stored, because calcZOrder reads it.
    if (getParent()) getParent()->reorderChild(this, calcZOrder());
}

void MapObject::setFlip(bool flip) { _flip = flip; }

// Orders by the row at the middle of the footprint, so lower rows draw in front. Row 4, column 3
// and size 2 by 2 give (4 + 0.5 + 0.5) * 1000 - 1 = 4999. Half rows are 500 apart, so the column
// term just breaks ties. Flipping leaves the sum unchanged.
int MapObject::calcZOrder() {
    const engine::Vec2 size = getTileSize();
    return static_cast<int>((static_cast<float>(_tileY) + 0.5f * (size.x - 1.f) + 0.5f * (size.y - 1.f)) * 1000.f -
                            static_cast<float>(_tileX % 2));
}

engine::Node* MapObject::getUiPosNode() { return nullptr; }

// Objects with an id match by id, even as separate instances; an object whose id is 0 matches only
// itself.
bool MapObject::isSameMapObject(MapObject* other) const {
    if (!other) return false;
    if (_clientActionId != 0) return _clientActionId == other->getClientActionId();
    return other == this;
}

// Depends on the enum's order: a type placed between SHOWCASE and TOY_TOWER counts as movable.
// False without a record.
bool MapObject::isMovableObjectType() const {
    return _record && _record->getType() >= TbObject::SHOWCASE && _record->getType() <= TbObject::TOY_TOWER;
}

void StageTown::replaceFocusedLayer(LayerTouch*, LayerTouch*) {}

void MapObject::playTouchSound() {}

bool MapObject::isMovable() { return true; }

bool MapObject::isDeletable() { return false; }

bool MapObject::isLink() { return false; }
