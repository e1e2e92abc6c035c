#pragma once
// Values shared by the map reader and its nodes: the flip flags a map file stores in the top bits of each
// tile's global id (GID), and the orientations. The low GID bits are the id itself; 0 means no tile.
#include <cstdint>

namespace engine {

constexpr uint32_t TMX_TILE_HORIZONTAL_FLAG = 1u << 31;
constexpr uint32_t TMX_TILE_VERTICAL_FLAG = 1u << 30;
constexpr uint32_t TMX_TILE_DIAGONAL_FLAG = 1u << 29;
constexpr uint32_t TMX_TILE_FLAGS_MASK = TMX_TILE_HORIZONTAL_FLAG | TMX_TILE_VERTICAL_FLAG | TMX_TILE_DIAGONAL_FLAG;
constexpr uint32_t TMX_TILE_GID_MASK = ~TMX_TILE_FLAGS_MASK;

// The orientation numbers the reader reports.
enum TMXOrientation : int {
    TMX_ORIENTATION_ORTHOGONAL = 0,
    TMX_ORIENTATION_HEXAGONAL = 1,
    TMX_ORIENTATION_ISOMETRIC = 2,
    TMX_ORIENTATION_STAGGERED = 3,
};

}  // namespace engine
