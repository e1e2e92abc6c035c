/*
 * Gives a record's footprint from a cache by id, building a throwaway map object through the
 * town's map layer on the first request.
 */
#include "Town/MapObjectFootprints.h"

#include "Data/TbObject.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "engine/base/RefPtr.h"

bool MapObjectFootprints::measure(const TbObject& record, std::optional<engine::Vec2>& tiles) {
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    if (!map) return false;
    const auto [kept, added] = m_measured.try_emplace(record.getId());
    if (added) {
        engine::RefPtr<MapObject> sample(map->getMapObject(const_cast<TbObject*>(&record), 0));
        // A null sample leaves the entry empty, and that answer is kept too.
        if (sample) kept->second = sample->getTileSize();
    }
    tiles = kept->second;
    return true;
}
