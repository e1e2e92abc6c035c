#include "Town/IsometricMapUtil.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"

namespace {

// Row -1 lies shifted like row 1, so that stepping off the top of the map and back returns to the start.
bool isOddRow(float row) { return std::abs(static_cast<int>(row) % 2) == 1; }

struct TileStep {
    float evenColumn;  // column offset from an even row
    float oddColumn;   // column offset from an odd row
    float row;
};

// By direction: up-left, up, up-right, right, down-right, down, down-left, left.
constexpr TileStep kSteps[] = {
    {-1.f, 0.f, -1.f}, {0.f, 0.f, -2.f}, {0.f, 1.f, -1.f}, {1.f, 1.f, 0.f},
    {0.f, 1.f, 1.f},   {0.f, 0.f, 2.f},  {-1.f, 0.f, 1.f}, {-1.f, -1.f, 0.f},
};

}  // namespace

// The pixel is first placed in the W-by-H rectangle of an even-row tile; the four corners of that
// rectangle outside its diamond belong to the odd-row neighbours. Bands stay floats so that no pixel,
// however far off the map, needs an integer conversion.
engine::Vec2 IsometricMapUtil::pixelToTileCoords(float x, float y, int tileWidth, int tileHeight) {
    if (tileWidth <= 0 || tileHeight <= 0) {
        engine::log("IsometricMapUtil::pixelToTileCoords: tile size %d x %d is not positive", tileWidth, tileHeight);
        return engine::Vec2::ZERO;
    }
    const float width = static_cast<float>(tileWidth);
    const float height = static_cast<float>(tileHeight);
    const float halfHeight = static_cast<float>(tileHeight / 2);
    const float slope = height / width;

    const float column = std::floor(x / width);
    const float row = 2.f * std::floor(y / height);
    const float dx = x - column * width;
    const float dy = y - (row / 2.f) * height;

    if (dy < halfHeight - dx * slope) return engine::Vec2(column - 1.f, row - 1.f);
    if (dy < dx * slope - halfHeight) return engine::Vec2(column, row - 1.f);
    if (dy > halfHeight + dx * slope) return engine::Vec2(column - 1.f, row + 1.f);
    if (dy > 3.f * halfHeight - dx * slope) return engine::Vec2(column, row + 1.f);
    return engine::Vec2(column, row);
}

engine::Vec2 IsometricMapUtil::tileToPixelCoords(float column, float row, int tileWidth, int tileHeight) {
    const int c = static_cast<int>(column);
    const int r = static_cast<int>(row);
    const int x = c * tileWidth + std::abs(r % 2) * (tileWidth / 2);
    const int y = r * (tileHeight / 2);
    return engine::Vec2(static_cast<float>(x), static_cast<float>(y));
}

engine::Vec2 IsometricMapUtil::getNextTilePos(engine::Vec2 tile, DIRECTION direction) {
    if (direction < UP_LEFT || direction > LEFT) return tile;
    const TileStep& step = kSteps[direction];
    const float columnStep = isOddRow(tile.y) ? step.oddColumn : step.evenColumn;
    return engine::Vec2(tile.x + columnStep, tile.y + step.row);
}

float IsometricMapUtil::getTouchReach(const engine::Vec2& touched, const engine::Vec2& tile) {
    return std::round(std::fabs(touched.x - tile.x) + std::fabs(touched.y - tile.y) / 2.f);
}
