#pragma once
// The walking routes of the town's toys. The search runs on a fine grid over the staggered tiles, four
// cells to a tile's width and four to its height, where each tile is a diamond of 13 cells sharing its
// edge and corner cells with its neighbours. The map layer blocks cells (TownMapLayer::makeTerrain);
// walkers ask for the tiles to walk through. Main thread; one search at a time.
#include <cstdint>
#include <utility>
#include <vector>

#include "Util/LazySingleton.h"

class PathFinder : public LazySingleton<PathFinder> {
    friend class LazySingleton<PathFinder>;

public:
    // The cell-level search's answers.
    static constexpr int kFound = 1;
    static constexpr int kNonexistent = 2;

    // A grid for a map of that many tiles in place of the previous one, every tile's cells walkable.
    void initialize(int mapWidth, int mapHeight);
    // No grid and no path: every search finds nothing until the next initialize.
    void uninitialize();

    // The base cell of a tile: its diamond's top corner is two cells right of it.
    static void convertFromTilePos(int column, int row, int& x, int& y);
    // Blocks the tile's four corner cells, or with !cornersOnly all 13; tiles off the map are ignored.
    // Cells outside every tile are blocked from the start.
    void setTerrain(int column, int row, bool cornersOnly);

    // Appends the tiles of a route to `out`, the start left out and the target last, and answers whether
    // there is one. The same tile twice is that tile alone, whatever the grid holds.
    bool findPath(int fromColumn, int fromRow, int toColumn, int toRow, std::vector<std::pair<int, int>>& out);
    // The search from cell to cell: kFound with the route kept (getPathCells), else kNonexistent. It stops
    // as soon as the target is reached, so the route need not be the cheapest.
    int findPath(int fromX, int fromY, int toX, int toY);

    // Off the grid counts as blocked.
    bool isBlocked(int x, int y) const;
    int getWidthCells() const { return _widthCells; }
    int getHeightCells() const { return _heightCells; }
    // The last route found, as (x, y) pairs from the first step to the target.
    const std::vector<int>& getPathCells() const { return _pathCells; }
    int getPathLength() const { return static_cast<int>(_pathCells.size() / 2); }
    // Cells closed in the current search hold this value; it rises by 2 per search.
    int getClosedMark() const { return _closedMark; }

private:
    PathFinder() = default;

    bool hasTile(int column, int row) const;
    bool hasCell(int x, int y) const;
    std::size_t cell(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_widthCells + 1) + static_cast<std::size_t>(x);
    }
    // The tile's four corner cells, or all 13.
    void markDiamond(int column, int row, bool cornersOnly, std::uint8_t value);
    // The open list: a min-heap of item numbers in slots 1.._openCount, ordered by fCost.
    void siftDown(int slot);
    int heapCost(int slot) const {
        return _fCost[static_cast<std::size_t>(_heap[static_cast<std::size_t>(slot)])];
    }
    // `orEqual`: a new item rises past ties, a cheaper one found again only past dearer parents.
    void rise(int slot, bool orEqual);
    void keepPath(int fromX, int fromY, int toX, int toY);

    int _mapWidth = 0;
    int _mapHeight = 0;
    int _widthCells = 0;
    int _heightCells = 0;
    int _closedMark = 10;
    int _openCount = 0;
    // Grids of (widthCells + 1) x (heightCells + 1) cells, row after row.
    std::vector<std::uint8_t> _blocked;
    std::vector<int> _listState;
    std::vector<int> _parentX;
    std::vector<int> _parentY;
    std::vector<int> _gCost;
    // By item number, or by heap slot for _heap.
    std::vector<int> _heap;
    std::vector<int> _itemX;
    std::vector<int> _itemY;
    std::vector<int> _fCost;
    std::vector<int> _hCost;
    std::vector<int> _pathCells;
};
