#pragma once
// The board's map from a cell to what sits on its block (a capsule or a box). It holds plain pointers
// and owns nothing: the capsule or box is a child node of its block.
#include <unordered_map>
#include <utility>

#include "BlockGame/BlockGameTypes.h"

namespace BlockGame {

template <class T>
class MAP_SPECIAL_BLOCK {
    using Key = std::pair<int, int>;
    using Map = std::unordered_map<Key, T, pair_hash>;

public:
    // Replaces a value already stored under pos.
    void Add(const BlockPos& pos, T value) { _map[key(pos)] = value; }
    // Null when pos has no entry.
    T Find(const BlockPos& pos) const {
        auto found = _map.find(key(pos));
        return found == _map.end() ? nullptr : found->second;
    }
    bool isExist(const BlockPos& pos) const { return _map.count(key(pos)) != 0; }
    void Remove(const BlockPos& pos) { _map.erase(key(pos)); }
    // Moves the entry of oldPos to newPos, replacing what newPos held; nothing when oldPos has none.
    void ChangeKey(const BlockPos& oldPos, const BlockPos& newPos) {
        auto found = _map.find(key(oldPos));
        if (found == _map.end()) return;
        T value = found->second;
        _map.erase(found);
        _map[key(newPos)] = value;
    }
    void Clear() { _map.clear(); }
    bool empty() const { return _map.empty(); }
    typename Map::size_type size() const { return _map.size(); }

    typename Map::const_iterator begin() const { return _map.begin(); }
    typename Map::const_iterator end() const { return _map.end(); }

private:
    static Key key(const BlockPos& pos) { return {pos.row, pos.col}; }

    Map _map;
};

}  // namespace BlockGame
