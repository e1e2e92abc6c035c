#pragma once
// The walking grid of the town's toys: one passable-or-blocked value per tile, rebuilt by the map layer
// (TownMapLayer::makeTerrain). Main thread.
#include <vector>

#include "Util/LazySingleton.h"

class PathFinder : public LazySingleton<PathFinder> {
    friend class LazySingleton<PathFinder>;

public:
    // A grid of that many columns and rows in place of the previous one, every tile passable.
    void initialize(int columns, int rows);
    // Tiles outside the grid are ignored.
    void setTerrain(int column, int row, bool passable);

private:
    PathFinder() = default;

    int _columns = 0;
    int _rows = 0;
    std::vector<bool> _passable;  // column + row x columns
};
