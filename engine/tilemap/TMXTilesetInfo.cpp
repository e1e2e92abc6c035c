/*
 * Works out where a tile lies in its tileset image, counting tiles row by row from the top left.
 */
#include "engine/tilemap/TMXTilesetInfo.h"

#include <algorithm>

#include "engine/tilemap/TMXTypes.h"

namespace engine {

Rect TMXTilesetInfo::getRectForGID(uint32_t gid) const {
    const int tileWidth = static_cast<int>(_tileSize.width);
    const int tileHeight = static_cast<int>(_tileSize.height);
    const int imageWidth = static_cast<int>(_imageSize.width);
    // The last column has no spacing after it, hence the added one: width 70, margin 2, spacing 2
    // and tiles of 32 give 68 / 34 = 2 columns.
    const int columns = std::max(1, (imageWidth - 2 * _margin + _spacing) / std::max(1, tileWidth + _spacing));
    const long id = static_cast<long>(gid & TMX_TILE_GID_MASK) - static_cast<long>(_firstGid);
    const long column = id % columns;
    const long row = id / columns;
    return Rect(static_cast<float>(_margin + column * (tileWidth + _spacing)),
                static_cast<float>(_margin + row * (tileHeight + _spacing)), _tileSize.width, _tileSize.height);
}

}  // namespace engine
