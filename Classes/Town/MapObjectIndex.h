#pragma once
// The map layer's objects found by key rather than by walking hundreds of them: by client action id and by
// each cell an object stands on or covers. The layer keeps it right as objects come onto its map node,
// leave it, move, turn or change their id; lookups check what they find against the object itself.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

class MapObject;

class MapObjectIndex {
public:
    using Cell = std::pair<int, int>;  // (column, row)

    // Files the object under its id and its cells, in place of what it was filed under before.
    void file(MapObject* object, int64_t clientActionId, const std::vector<Cell>& cells);
    void forget(MapObject* object);
    bool holds(const MapObject* object) const { return m_entries.count(object) != 0; }
    // Empty when no object has the id or the cell.
    const std::vector<MapObject*>& withId(int64_t clientActionId) const;
    const std::vector<MapObject*>& on(const Cell& cell) const;

private:
    struct CellHash {
        std::size_t operator()(const Cell& cell) const {
            return std::hash<uint64_t>()(static_cast<uint64_t>(static_cast<uint32_t>(cell.first)) << 32 | static_cast<uint32_t>(cell.second));
        }
    };
    struct Entry {
        int64_t clientActionId = 0;
        std::vector<Cell> cells;
    };

    std::unordered_map<const MapObject*, Entry> m_entries;
    std::unordered_map<int64_t, std::vector<MapObject*>> m_byId;
    std::unordered_map<Cell, std::vector<MapObject*>, CellHash> m_byCell;
};
