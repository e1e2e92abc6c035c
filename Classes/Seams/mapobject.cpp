// Stand-in bodies of what the map objects call on the map layer, the stage's edit panels and the
// buildings before their owners' own are merged.
#include "Building/Building.h"
#include "Town/IsometricMapUtil.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "engine/core/Director.h"
#include "engine/tilemap/TMXLayer.h"

// A zero size without a map node.
engine::Size TownMapLayer::aTileSize() const { return getMapNode() ? getMapNode()->getTileSize() : engine::Size(); }

engine::Vec2 TownMapLayer::convertToMapSpace(const engine::Vec2& point) const {
    return getMapNode() ? getMapNode()->convertToNodeSpace(point) : engine::Vec2();
}

// Position of a cell in a staggered map, where odd rows shift right by half a tile and row 0 is at
// the top. With 20 rows, tiles of 100 by 50 and scale 1, column 2 of row 3 gives x = 200 + 50 =
// 250 and y = 17 * 25 = 425.
engine::Vec2 TownMapLayer::positionAt(int column, int row) const {
    if (!getMapNode()) return engine::Vec2();
    const engine::Size tile = aTileSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const float x = column * tile.width + (row % 2 == 1 ? tile.width / 2.f : 0.f);
    const float y = (getMapRows() - row) * tile.height / 2.f;
    // Tile sizes are in pixels; dividing by the content scale gives points.
    return engine::Vec2(x / scale, y / scale);
}

// Goes back from points to pixels and turns y to run downwards before the lookup. With the sizes
// above, (250, 425) becomes pixel (300, 100).
engine::Vec2 TownMapLayer::tileAt(const engine::Vec2& point) const {
    if (!getMapNode()) return engine::Vec2();
    const engine::Size tile = aTileSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const float x = point.x * scale + tile.width / 2.f;
    const float y = getMapRows() * tile.height / 2.f - point.y * scale + tile.height / 2.f;
    return IsometricMapUtil::pixelToTileCoords(x, y, static_cast<int>(tile.width), static_cast<int>(tile.height));
}

// Lists the cells an object covers, i stepping down-right and j down-left, each one row further.
// Tile (2, 3) with size 2 by 2 gives (2, 3), (2, 4), (3, 4) and (2, 5).
std::vector<std::pair<int, int>> TownMapLayer::tileArrayAt(const engine::Vec2& tile, const engine::Vec2& size) const {
    std::vector<std::pair<int, int>> cells;
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    for (int i = 0; i < static_cast<int>(size.x); ++i) {
        for (int j = 0; j < static_cast<int>(size.y); ++j) {
            cells.emplace_back(static_cast<int>(x + (i - j) / 2.f + (y % 2) / 2.f), y + i + j);
        }
    }
    return cells;
}

bool TownMapLayer::isEnablePos(MapObject*) { return true; }

bool TownMapLayer::isAllowableTilePos(const char*, int, int, MapObject*) { return true; }

// Applies the map's zoom and offset: (100, 40) at scale 2 with the map at (-50, 10) gives (150,
// 90).
engine::Vec2 TownMapLayer::getObjectPosOnLayer(MapObject* object) {
    if (!getMapNode() || !object) return engine::Vec2();
    return object->getPosition() * getMapNode()->getScale() + getMapNode()->getPosition();
}

void TownMapLayer::makeTerrain() {}

void TownMapLayer::removeMapObject(MapObject* object) {
    if (object) object->removeFromParent();
}

void StageTown::showMapObjectEditUI(MapObject*) {}
void StageTown::showMoveEditMapObjectEditUI() {}
void StageTown::confirmMovableMapObjectEditUI(bool) {}
void StageTown::closeMapObjectEditUI() {}
void StageTown::closeMapObjectEditUIMapTouch(bool) {}

void Building::onTouched(engine::Touch*) {}
