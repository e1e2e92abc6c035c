#pragma once
// The footprints in tiles of the object kinds a list shows, each measured once per object id on an object
// of its record that is never placed: a list's recycled cells build no sample object again. The list
// empties it whenever it rebuilds its entries. Main thread.
#include <map>
#include <optional>

#include "engine/base/Geometry.h"

class TbObject;

class MapObjectFootprints {
public:
    // False without the town's map layer; otherwise `tiles` is the record's footprint, or empty where the
    // map builds no object of the record.
    bool measure(const TbObject& record, std::optional<engine::Vec2>& tiles);
    void clear() { m_measured.clear(); }

private:
    std::map<int, std::optional<engine::Vec2>> m_measured;
};
