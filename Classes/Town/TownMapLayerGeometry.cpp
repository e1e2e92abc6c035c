// The map layer's tile geometry and the rules of where an object may stand and a walker may go.
#include <algorithm>
#include <cstring>

#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Town/MapObject.h"
#include "Town/TownMapLayer.h"
#include "TownObject/FenceBuiltin.h"
#include "Util/GameRandom.h"
#include "engine/core/Director.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXTypes.h"

namespace {

// Tile sizes from the map are in pixels while nodes are placed in points: dividing by this factor
// turns pixels into points, multiplying turns points back into pixels.
float contentScale() { return engine::Director::getInstance()->getContentScaleFactor(); }

bool contains(const TownMapLayer::Cells& cells, const std::pair<int, int>& cell) {
    for (const auto& each : cells) {
        if (each == cell) return true;
    }
    return false;
}

// Compares cells pair by pair, so the cost is the product of the two list sizes. An empty list
// shares nothing.
bool sharesACell(const TownMapLayer::Cells& some, const TownMapLayer::Cells& others) {
    for (const auto& cell : some) {
        if (contains(others, cell)) return true;
    }
    return false;
}

bool isDiagonal(int direction) {
    return direction == IsometricMapUtil::UP_LEFT || direction == IsometricMapUtil::UP_RIGHT ||
           direction == IsometricMapUtil::DOWN_RIGHT || direction == IsometricMapUtil::DOWN_LEFT;
}

}  // namespace

engine::Size TownMapLayer::aTileSize() const { return m_map ? m_map->getTileSize() : engine::Size(0.f, 0.f); }

// In points, not pixels. An object's position lies this far from the point positionAt gives for
// its tile, so isEnablePos takes it off before tileAt and getMoveBuiltinObjectPos adds it after
// positionAt.
engine::Vec2 TownMapLayer::halfTile() const {
    const engine::Size tile = aTileSize();
    return engine::Vec2(tile.width * 0.5f / contentScale(), tile.height * 0.5f / contentScale());
}

engine::Vec2 TownMapLayer::convertToMapSpace(const engine::Vec2& worldPoint) const {
    return m_map ? m_map->convertToNodeSpace(worldPoint) : engine::Vec2::ZERO;
}

engine::Vec2 TownMapLayer::positionAt(float column, float row) const {
    const engine::TMXLayer* ground = m_groundLayer;
    if (!ground) return engine::Vec2::ZERO;
    if (ground->getLayerOrientation() != engine::TMX_ORIENTATION_STAGGERED) {
        return ground->getPositionAt(engine::Vec2(column, row));
    }
    // Rows are half a tile height apart and odd rows sit half a tile to the right. With 100 by 50
    // tiles, ten rows and a content scale of 1, column 1 gives (100, 200) in row 2 and (150, 175)
    // in row 3.
    const engine::Size& tile = ground->getMapTileSize();
    // A negative odd row leaves remainder -1 and is not shifted.
    const float shift = static_cast<int>(row) % 2 == 1 ? tile.width / 2.f : 0.f;
    const float x = column * tile.width + shift;
    const float y = (ground->getLayerSize().height - row) * tile.height / 2.f;
    return engine::Vec2(x / contentScale(), y / contentScale());
}

engine::Vec2 TownMapLayer::tileAt(const engine::Vec2& mapPoint) const {
    const engine::Size tile = aTileSize();
    const engine::Vec2 pixels = mapPoint * contentScale();
    // The added half tiles move the probe from the point positionAt gives to the middle of that
    // tile, and y is turned to run down from the top. With tiles 50 high and ten rows, row 3 sits
    // at y 175, which becomes 250 - 175 + 25 = 100, halfway down a tile whose top is at 75.
    const float x = pixels.x + tile.width / 2.f;
    const float y = m_mapRows * tile.height / 2.f - pixels.y + tile.height / 2.f;
    return IsometricMapUtil::pixelToTileCoords(x, y, static_cast<int>(tile.width), static_cast<int>(tile.height));
}

// i walks down-right and j down-left from the top cell; a half step left of column 0 truncates to 0.
TownMapLayer::Cells TownMapLayer::tileArrayAt(const engine::Vec2& tile, const engine::Vec2& size) const {
    Cells cells;
    // A size below 1 truncates to 0 and gives an empty list, which callers have to handle.
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    const float oddShift = static_cast<float>(static_cast<int>(tile.y) % 2) / 2.f;
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            // A 2 by 2 footprint at (5, 4) covers (5, 4), (4, 5), (5, 5) and (5, 6). In an odd row
            // the extra half column makes the truncation fall to the other side: at (5, 5) it
            // covers (5, 5), (5, 6), (6, 6) and (5, 7).
            const float column = tile.x + static_cast<float>(i - j) / 2.f + oddShift;
            cells.emplace_back(static_cast<int>(column), static_cast<int>(tile.y) + i + j);
        }
    }
    return cells;
}

bool TownMapLayer::hasTileAt(const char* layerName, int column, int row) const {
    return hasTileAt(m_map && layerName ? m_map->getLayer(layerName) : nullptr, column, row);
}

bool TownMapLayer::hasTileAt(const engine::TMXLayer* layer, int column, int row) {
    // A missing layer counts as having no tiles, so it blocks nothing through this test.
    if (!layer) return false;
    const engine::Size& size = layer->getLayerSize();
    if (column < 0 || row < 0 || column >= static_cast<int>(size.width) || row >= static_cast<int>(size.height)) {
        return false;
    }
    // A GID of 0 marks an empty cell. The bounds above are the layer's own size, which keeps this
    // lookup inside the layer.
    return layer->getTileGIDAt(engine::Vec2(static_cast<float>(column), static_cast<float>(row))) != 0;
}

bool TownMapLayer::isEnablePos(MapObject* object) const {
    if (!m_map || !object) return false;
    const engine::Vec2 size = object->getTileSize();
    // An object without cells would otherwise pass as placeable, because an empty list intersects
    // nothing.
    if (size.x < 1.f || size.y < 1.f) return false;
    if (size.x > m_mapColumns || size.y > m_mapRows) return false;
    // The tile comes from where the object is drawn now, not from its stored tile; the other
    // objects are compared by their stored tiles.
    const Cells cells = tileArrayAt(tileAt(object->getPosition() - halfTile()), size);
    if (cells.empty()) return false;

    // Built-in fences stand wherever the map puts them, only never on one another.
    if (dynamic_cast<FenceBuiltin*>(object)) {
        for (engine::Node* child : m_map->getChildren()) {
            auto* fence = dynamic_cast<FenceBuiltin*>(child);
            // The child list can hold the tested fence itself, which must not block its own place.
            if (!fence || fence->isSameMapObject(object)) continue;
            if (sharesACell(tileArrayAt(fence->getTilePos(), fence->getTileSize()), cells)) return false;
        }
        return true;
    }

    for (const auto& cell : cells) {
        if (cell.first < 0 || cell.second < 0) return false;
        if (cell.first >= static_cast<int>(m_mapColumns) || cell.second >= static_cast<int>(m_mapRows)) return false;
        // One blocked cell refuses the whole footprint.
        if (hasTileAt(kMetaLayer, cell.first, cell.second)) return false;
    }
    return !isIntersectCoordsWithOthers(cells, object, false, false);
}

bool TownMapLayer::isIntersectCoordsWithOthers(const Cells& cells, MapObject* object, bool skipRoads, bool) const {
    if (!m_map || cells.empty()) return false;
    // The iterators are dereferenced below, so the list must not be empty here; the check above
    // sees to that.
    const auto [top, bottom] = std::minmax_element(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (const auto& cell : cells) {
        for (MapObject* other : m_index.on(cell)) {
            // Only a footprint whose rows meet the cells' can share one: the others are not built.
            if (!footprintMeetsRows(*other, top->second, bottom->second) || other->isSameMapObject(object)) continue;
            if (skipRoads && isRoad(other->getTbObject())) continue;
            // Being filed under a cell does not prove an overlap, as the anchor tile is filed too,
            // so the footprint is built from the present tile and size before it counts.
            if (sharesACell(tileArrayAt(other->getTilePos(), other->getTileSize()), cells)) return true;
        }
    }
    return false;
}

bool TownMapLayer::footprintMeetsRows(const MapObject& object, int top, int bottom) {
    const engine::Vec2 size = object.getTileSize();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    const int firstRow = static_cast<int>(object.getTilePos().y);
    // The last row is the first plus width + height - 2: a 2 by 3 footprint starting in row 5 ends
    // in row 8, so it meets rows 8 to 9 but not 9 to 10. A size below 1 covers no row.
    return width >= 1 && height >= 1 && firstRow <= bottom && firstRow + width + height - 2 >= top;
}

bool TownMapLayer::isEnablePosOnMetaLayer(const engine::Vec2& tile) const {
    if (!m_map) return false;
    const int column = static_cast<int>(tile.x);
    const int row = static_cast<int>(tile.y);
    if (column < 0 || row < 0 || column >= static_cast<int>(m_mapColumns) || row >= static_cast<int>(m_mapRows)) {
        return false;
    }
    // The layer has to exist here, unlike in isEnablePos, where a missing meta layer blocks
    // nothing.
    return m_map->getLayer(kMetaLayer) && !hasTileAt(kMetaLayer, column, row);
}

// Outside the grid nothing is allowable while the layer exists, so that walkers at the edge turn.
bool TownMapLayer::isAllowableTilePos(const char* layerName, int column, int row, MapObject* object) const {
    if (!m_map) return false;
    // Looked up once: a walking toy asks of up to four cells a step.
    if (const engine::TMXLayer* layer = layerName ? m_map->getLayer(layerName) : nullptr) {
        // With a null or unknown layer name neither the grid nor the tiles are tested, and overlap
        // with other objects alone decides.
        if (column < 0 || row < 0 || column >= static_cast<int>(m_mapColumns) || row >= static_cast<int>(m_mapRows)) {
            return false;
        }
        if (hasTileAt(layer, column, row)) return false;
    }
    // Toys walk over roads; objects never stand on them.
    const bool toys = layerName && std::strcmp(layerName, kToyLayer) == 0;
    return !isIntersectCoordsWithOthers({{column, row}}, object, toys, false);
}

engine::Vec2 TownMapLayer::getRandomAllowableTilePos(const char* layerName, int fromColumn, int fromRow) const {
    const int columns = static_cast<int>(m_mapColumns);
    const int rows = static_cast<int>(m_mapRows);
    for (int i = fromColumn; i < columns; ++i) {
        for (int j = fromRow; j < rows; ++j) {
            // The loops just set the number of draws, one for each cell of the range; the same
            // cell may be drawn twice. So (-1, -1) means that no draw hit an allowable cell, not
            // that none exists. An empty range makes no draw at all.
            const int column = fromColumn + GameRandom::between(0, columns - fromColumn - 1);
            const int row = fromRow + GameRandom::between(0, rows - fromRow - 1);
            if (isAllowableTilePos(layerName, column, row, nullptr)) {
                return engine::Vec2(static_cast<float>(column), static_cast<float>(row));
            }
        }
    }
    return engine::Vec2(-1.f, -1.f);
}

// Straight on when it can; else the next diagonal on one random side, the way back, the last diagonal.
engine::Vec2 TownMapLayer::getNextAllowableTilePos(const char* layerName, int column, int row,
                                                   IsometricMapUtil::DIRECTION& direction, MapObject* object) const {
    if (!isDiagonal(direction)) GAME_FAILED_CHECK("unsupportable direction");
    const bool clockwise = GameRandom::between(0, 99) < 50;
    const engine::Vec2 from(static_cast<float>(column), static_cast<float>(row));
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Each try starts from the same tile; what changes is the direction, which is the caller's
        // variable and on success holds the way taken.
        const engine::Vec2 next = IsometricMapUtil::getNextTilePos(from, direction);
        if (isAllowableTilePos(layerName, static_cast<int>(next.x), static_cast<int>(next.y), object)) return next;
        int turned = direction;
        if (clockwise) {
            // Two steps on a ring of eight lead to the next diagonal: 6 becomes 8 and wraps to 0,
            // and the other way round 0 is raised to 8 and becomes 6.
            turned += 2;
            if (turned == 8) turned = 0;
        } else {
            if (turned == 0) turned = 8;
            turned -= 2;
        }
        direction = static_cast<IsometricMapUtil::DIRECTION>(turned);
    }
    return engine::Vec2(-1.f, -1.f);
}

engine::Vec2 TownMapLayer::getObjectPosOnLayer(const engine::Vec2& mapPoint) const {
    if (!m_map) return engine::Vec2::ZERO;
    // Scales first, then moves: at scale 0.5 with the map at (100, 50), the point (200, 40)
    // becomes (200, 70).
    return mapPoint * m_map->getScale() + m_map->getPosition();
}

engine::Vec2 TownMapLayer::getObjectPosOnLayer(MapObject* object) const {
    return object ? getObjectPosOnLayer(object->getPosition()) : engine::Vec2::ZERO;
}

engine::Vec2 TownMapLayer::getObjectUiPosOnLayer(MapObject* object) const {
    if (!object) return engine::Vec2::ZERO;
    engine::Node* uiPos = object->getUiPosNode();
    // The offset is added before the map's scale is applied, so it shrinks and grows with the map.
    return getObjectPosOnLayer(object->getPosition() + (uiPos ? uiPos->getPosition() : engine::Vec2::ZERO));
}

bool TownMapLayer::isRoad(const TbObject* record) {
    // Both underscores are part of the mark: "deco_road_01" is a road, "road_01" is not. No record
    // means no road.
    return record && record->getResourceCode().find("_road_") != std::string::npos;
}
