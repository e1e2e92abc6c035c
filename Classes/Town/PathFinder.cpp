#include "Town/PathFinder.h"

#include <algorithm>

void PathFinder::initialize(int columns, int rows) {
    _columns = std::max(columns, 0);
    _rows = std::max(rows, 0);
    _passable.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), true);
}

void PathFinder::setTerrain(int column, int row, bool passable) {
    if (column < 0 || row < 0 || column >= _columns || row >= _rows) return;
    _passable[static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns)] =
        passable;
}
