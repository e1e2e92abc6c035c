/*
 * Finds walking routes over staggered tiles with an A*-style search on a finer grid of cells.
 * initialize must come first: it sizes the arrays and opens the map's diamonds, after which
 * setTerrain blocks cells until the next initialize wipes them. The tile-level findPath turns
 * tiles into centre cells, runs the cell-level search and converts the kept route back to tiles.
 * Searches share the same arrays without clearing them, and marks that rise with each search tell
 * current entries from stale ones.
 */
#include "Town/PathFinder.h"

#include <algorithm>
#include <cstdlib>

#include "Frame/GameLog.h"

namespace {

// Step lengths 1 and about 1.41 times ten, so that costs stay whole numbers.
constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;
constexpr int kFirstClosedMark = 10;
// Past this the marks start again from a cleared list, long before an int could overflow.
constexpr int kHighestClosedMark = 1000000;

}  // namespace

// The terrain is rebuilt at every fixed-object change: the arrays keep their storage and are only refilled.
void PathFinder::initialize(int mapWidth, int mapHeight) {
    _openCount = 0;
    _pathCells.clear();
    _mapWidth = std::max(mapWidth, 0);
    _mapHeight = std::max(mapHeight, 0);
    // A map of 3 x 2 tiles gets 15 x 9 cells. Odd rows are shifted by two cells, so their last
    // tile's right corner lies at x = 4 * 2 + 2 + 4 = 14, the last cell across.
    _widthCells = 4 * _mapWidth + 3;
    _heightCells = 4 * _mapHeight + 1;
    const std::size_t grid =
        static_cast<std::size_t>(_widthCells + 1) * static_cast<std::size_t>(_heightCells + 1);
    // A search opens a cell at most once, so item numbers never exceed the cell count; slot 0 of
    // the heap stays unused.
    const std::size_t items = static_cast<std::size_t>(_widthCells) * static_cast<std::size_t>(_heightCells) + 2;
    // Only the map's diamonds are ground: the cells beside the staggered edges and the rows below the
    // last tile row stay blocked, or a route could leave the map through tiles that do not exist.
    _blocked.assign(grid, 1);
    for (int column = 0; column < _mapWidth; ++column) {
        for (int row = 0; row < _mapHeight; ++row) markDiamond(column, row, false, 0);
    }
    _listState.assign(grid, 0);
    _parentX.assign(grid, 0);
    _parentY.assign(grid, 0);
    _gCost.assign(grid, 0);
    _heap.assign(items, 0);
    _itemX.assign(items, 0);
    _itemY.assign(items, 0);
    _fCost.assign(items, 0);
    _hCost.assign(items, 0);
    _closedMark = kFirstClosedMark;
}

void PathFinder::uninitialize() {
    _mapWidth = _mapHeight = 0;
    _widthCells = _heightCells = 0;
    _openCount = 0;
    for (std::vector<int>* grid : {&_listState, &_parentX, &_parentY, &_gCost, &_heap, &_itemX, &_itemY, &_fCost, &_hCost}) {
        // Swapping with an empty vector gives the storage back, which clear() would not.
        std::vector<int>().swap(*grid);
    }
    std::vector<std::uint8_t>().swap(_blocked);
    std::vector<int>().swap(_pathCells);
}

void PathFinder::convertFromTilePos(int column, int row, int& x, int& y) {
    // Tile (1, 1) has its base at (6, 2) and its centre two cells further each way, at (8, 4).
    x = row % 2 != 0 ? 4 * column + 2 : 4 * column;
    y = 2 * row;
}

bool PathFinder::hasTile(int column, int row) const {
    return column >= 0 && row >= 0 && column < _mapWidth && row < _mapHeight;
}

bool PathFinder::hasCell(int x, int y) const { return x >= 0 && y >= 0 && x < _widthCells && y < _heightCells; }

void PathFinder::setTerrain(int column, int row, bool cornersOnly) {
    // Both bounds: a tile a column past the map's right edge would reach outside the grid.
    if (!hasTile(column, row)) return;
    markDiamond(column, row, cornersOnly, 1);
}

void PathFinder::markDiamond(int column, int row, bool cornersOnly, std::uint8_t value) {
    int bx = 0;
    int by = 0;
    convertFromTilePos(column, row, bx, by);
    // Neighbours write the same border cells: the right corner of tile (0, 0) and the left corner
    // of (1, 0) are both cell (4, 2). Blocking a tile therefore also takes border cells from the
    // tiles around it.
    auto mark = [this, value](int x, int y) { _blocked[cell(x, y)] = value; };
    mark(bx + 2, by);
    mark(bx, by + 2);
    mark(bx + 4, by + 2);
    mark(bx + 2, by + 4);
    if (cornersOnly) return;
    for (int x = bx + 1; x <= bx + 3; ++x) mark(x, by + 1);
    for (int x = bx + 1; x <= bx + 3; ++x) mark(x, by + 2);
    for (int x = bx + 1; x <= bx + 3; ++x) mark(x, by + 3);
}

bool PathFinder::isBlocked(int x, int y) const { return !hasCell(x, y) || _blocked[cell(x, y)] != 0; }

bool PathFinder::findPath(int fromColumn, int fromRow, int toColumn, int toRow, std::vector<std::pair<int, int>>& out) {
    if (fromColumn == toColumn && fromRow == toRow) {
        out.emplace_back(fromColumn, fromRow);
        return true;
    }
    if (!hasTile(fromColumn, fromRow) || !hasTile(toColumn, toRow)) {
        GameLog::error("PathFinder::findPath : tile (%d, %d) or (%d, %d) is off the %d x %d map", fromColumn, fromRow,
                       toColumn, toRow, _mapWidth, _mapHeight);
        return false;
    }
    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;
    convertFromTilePos(fromColumn, fromRow, fromX, fromY);
    convertFromTilePos(toColumn, toRow, toX, toY);
    if (findPath(fromX + 2, fromY + 2, toX + 2, toY + 2) != kFound) return false;
    // Only tile centres are listed; a cell with an odd coordinate lies on an edge.
    for (int i = 0; i < getPathLength(); ++i) {
        const int x = _pathCells[static_cast<std::size_t>(2 * i)];
        const int y = _pathCells[static_cast<std::size_t>(2 * i + 1)];
        // The centre (8, 4) gives 6 / 4 = 1 and 2 / 2 = 1, tile (1, 1); the integer division drops
        // the shift of an odd row.
        if (x % 2 == 0 && y % 2 == 0) out.emplace_back((x - 2) / 4, (y - 2) / 2);
    }
    return true;
}

int PathFinder::findPath(int fromX, int fromY, int toX, int toY) {
    if (!hasCell(fromX, fromY) || !hasCell(toX, toY)) return kNonexistent;
    // The start is closed at once and never opened, so without this test the loop would run
    // through every reachable cell before giving up.
    if (fromX == toX && fromY == toY) return kNonexistent;
    // The start is not tested: a walker standing on blocked ground may still walk off it.
    if (isBlocked(toX, toY)) return kNonexistent;
    if (_closedMark > kHighestClosedMark) {
        std::fill(_listState.begin(), _listState.end(), 0);
        _closedMark = kFirstClosedMark;
    }
    // Marks left by earlier searches are lower than the new pair, so the list needs no clearing.
    // The first search after initialize uses 11 for open and 12 for closed, the next 13 and 14.
    _closedMark += 2;
    const int closed = _closedMark;
    const int open = _closedMark - 1;

    // The refusals above leave the previous route in place; from here on a failed search leaves it
    // empty.
    _pathCells.clear();
    _gCost[cell(fromX, fromY)] = 0;
    _heap[1] = 1;
    _itemX[1] = fromX;
    _itemY[1] = fromY;
    _fCost[1] = 0;
    _openCount = 1;
    // The start sits in item 1, yet counting begins at 0: that item has left the heap, its
    // coordinates copied out, before the first neighbour takes number 1 again.
    int lastItem = 0;
    const std::size_t target = cell(toX, toY);

    while (_listState[target] != open) {
        if (_openCount == 0) return kNonexistent;
        const int item = _heap[1];
        const int px = _itemX[static_cast<std::size_t>(item)];
        const int py = _itemY[static_cast<std::size_t>(item)];
        const std::size_t here = cell(px, py);
        _listState[here] = closed;
        // The last entry fills the gap at the top and then sinks to its place.
        _heap[1] = _heap[static_cast<std::size_t>(_openCount)];
        --_openCount;
        siftDown(1);

        for (int y = py - 1; y <= py + 1; ++y) {
            for (int x = px - 1; x <= px + 1; ++x) {
                if (!hasCell(x, y)) continue;
                const std::size_t next = cell(x, y);
                // This also skips the centre of the 3 x 3 block, which has just been closed.
                if (_listState[next] == closed || _blocked[next] != 0) continue;
                const bool diagonal = x != px && y != py;
                // No corner cutting: both cells beside a diagonal step must be walkable.
                if (diagonal && (_blocked[cell(x, py)] != 0 || _blocked[cell(px, y)] != 0)) continue;
                const int g = _gCost[here] + (diagonal ? kDiagonalCost : kStraightCost);
                if (_listState[next] != open) {
                    ++lastItem;
                    const auto number = static_cast<std::size_t>(lastItem);
                    ++_openCount;
                    _heap[static_cast<std::size_t>(_openCount)] = lastItem;
                    _itemX[number] = x;
                    _itemY[number] = y;
                    _gCost[next] = g;
                    // The estimate counts straight steps only. A diagonal step towards the target
                    // costs 14 but lowers it by 20, so it can overrate the remaining way.
                    _hCost[number] = kStraightCost * (std::abs(x - toX) + std::abs(y - toY));
                    _fCost[number] = g + _hCost[number];
                    _parentX[next] = px;
                    _parentY[next] = py;
                    rise(_openCount, true);
                    _listState[next] = open;
                } else if (g < _gCost[next]) {
                    _parentX[next] = px;
                    _parentY[next] = py;
                    _gCost[next] = g;
                    // Nothing maps a cell to its heap slot, so the open list is scanned. The item
                    // keeps its estimate, and since its cost only fell it can only move up.
                    for (int slot = 1; slot <= _openCount; ++slot) {
                        const auto number = static_cast<std::size_t>(_heap[static_cast<std::size_t>(slot)]);
                        if (_itemX[number] != x || _itemY[number] != y) continue;
                        _fCost[number] = g + _hCost[number];
                        rise(slot, false);
                        break;
                    }
                }
            }
        }
    }
    keepPath(fromX, fromY, toX, toY);
    return kFound;
}

void PathFinder::siftDown(int slot) {
    int u = slot;
    for (;;) {
        int v = u;
        if (2 * u + 1 <= _openCount) {
            if (heapCost(u) >= heapCost(2 * u)) v = 2 * u;
            // Compared with the winner so far, so the cheaper child moves up; on a tie between the
            // children the right one does.
            if (heapCost(v) >= heapCost(2 * u + 1)) v = 2 * u + 1;
        } else if (2 * u <= _openCount) {
            if (heapCost(u) >= heapCost(2 * u)) v = 2 * u;
        }
        if (v == u) return;
        std::swap(_heap[static_cast<std::size_t>(u)], _heap[static_cast<std::size_t>(v)]);
        u = v;
    }
}

void PathFinder::rise(int slot, bool orEqual) {
    while (slot > 1) {
        const int parent = slot / 2;
        // With 50 against a parent's 50, a new item swaps upwards and a re-costed one stays.
        if (orEqual ? heapCost(slot) > heapCost(parent) : heapCost(slot) >= heapCost(parent)) return;
        std::swap(_heap[static_cast<std::size_t>(slot)], _heap[static_cast<std::size_t>(parent)]);
        slot = parent;
    }
}

void PathFinder::keepPath(int fromX, int fromY, int toX, int toY) {
    int length = 0;
    // Parents lead backwards, so this pass only counts the steps and the next fills the list from
    // its end. With three steps the target lands at indices 4 and 5 and the first step at 0 and 1;
    // the start is not stored.
    for (int x = toX, y = toY; x != fromX || y != fromY;) {
        const std::size_t at = cell(x, y);
        x = _parentX[at];
        y = _parentY[at];
        ++length;
    }
    _pathCells.assign(static_cast<std::size_t>(2 * length), 0);
    int i = length;
    for (int x = toX, y = toY; i > 0;) {
        --i;
        _pathCells[static_cast<std::size_t>(2 * i)] = x;
        _pathCells[static_cast<std::size_t>(2 * i + 1)] = y;
        const std::size_t at = cell(x, y);
        x = _parentX[at];
        y = _parentY[at];
    }
}
