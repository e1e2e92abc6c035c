/*
 * Keeps three maps in step: each object's entry records the id and cells it was filed under, and
 * that record tells which lists to clean when it is filed again or forgotten.
 */
#include "Town/MapObjectIndex.h"

#include <algorithm>

namespace {

const std::vector<MapObject*> kNone;

template <class Map, class Key>
void drop(Map& map, const Key& key, MapObject* object) {
    const auto found = map.find(key);
    if (found == map.end()) return;
    std::vector<MapObject*>& objects = found->second;
    objects.erase(std::remove(objects.begin(), objects.end(), object), objects.end());
    // A list left empty is erased with its key, so a reference returned by withId or on must not
    // be held across file or forget.
    if (objects.empty()) map.erase(found);
}

}  // namespace

void MapObjectIndex::file(MapObject* object, int64_t clientActionId, const std::vector<Cell>& cells) {
    forget(object);
    Entry& entry = m_entries[object];
    entry.clientActionId = clientActionId;
    entry.cells = cells;
    std::sort(entry.cells.begin(), entry.cells.end());
    // unique removes only equal neighbours, hence the sort; a cell given twice would otherwise
    // list the object twice.
    entry.cells.erase(std::unique(entry.cells.begin(), entry.cells.end()), entry.cells.end());
    m_byId[clientActionId].push_back(object);
    for (const Cell& cell : entry.cells) m_byCell[cell].push_back(object);
}

void MapObjectIndex::forget(MapObject* object) {
    const auto found = m_entries.find(object);
    if (found == m_entries.end()) return;
    drop(m_byId, found->second.clientActionId, object);
    for (const Cell& cell : found->second.cells) drop(m_byCell, cell, object);
    m_entries.erase(found);
}

const std::vector<MapObject*>& MapObjectIndex::withId(int64_t clientActionId) const {
    const auto found = m_byId.find(clientActionId);
    return found == m_byId.end() ? kNone : found->second;
}

const std::vector<MapObject*>& MapObjectIndex::on(const Cell& cell) const {
    const auto found = m_byCell.find(cell);
    return found == m_byCell.end() ? kNone : found->second;
}
