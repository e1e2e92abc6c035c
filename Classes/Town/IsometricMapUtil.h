#pragma once
// Conversions of the staggered-isometric town grid. Tiles are (column, row) pairs of whole numbers; rows grow
// downward and odd rows are shifted right by half a tile, two rows to a tile height. Pixels are in a frame
// with its origin at the top-left corner of the tile area and y downward; tile sizes are in pixels.
#include "engine/base/Geometry.h"

class IsometricMapUtil {
public:
    // The eight neighbours, clockwise from the upper left as seen on the screen. The even values share an
    // edge with the tile (the grid's axes), the odd ones a corner. A fixed underlying type lets any other
    // number stand for "no direction".
    enum DIRECTION : int {
        UP_LEFT = 0,
        UP = 1,
        UP_RIGHT = 2,
        RIGHT = 3,
        DOWN_RIGHT = 4,
        DOWN = 5,
        DOWN_LEFT = 6,
        LEFT = 7,
    };

    // The tile whose diamond holds the pixel; a pixel exactly on an edge belongs to the even-row tile.
    // A tile size that is not positive is logged and gives (0, 0).
    static engine::Vec2 pixelToTileCoords(float x, float y, int tileWidth, int tileHeight);
    // The top-left corner of the tile's bounding rectangle; the tile is truncated to whole numbers.
    static engine::Vec2 tileToPixelCoords(float column, float row, int tileWidth, int tileHeight);
    // The neighbour in that direction; the tile itself for a value outside 0 to 7.
    static engine::Vec2 getNextTilePos(engine::Vec2 tile, DIRECTION direction);
    // How far a touched tile lies from a figure's tile: |dx| + |dy| / 2 (two rows to a tile height),
    // to the nearest whole number, halves away from zero.
    static float getTouchReach(const engine::Vec2& touched, const engine::Vec2& tile);

private:
    IsometricMapUtil() = delete;
};
