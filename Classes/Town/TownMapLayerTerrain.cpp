// The map layer's walking terrain and its lists of obstacles and locked expansion areas.
#include <algorithm>
#include <limits>
#include <numeric>
#include <random>

#include "Town/MapObject.h"
#include "Town/PathFinder.h"
#include "Town/TownMapLayer.h"
#include "TownObject/MapExpand.h"
#include "TownObject/Obstacle.h"
#include "Util/GameRandom.h"

// Every tile's corners are blocked, so walkers cross from tile to tile through edge centres; the "toy"
// layer's tiles and those under built-in objects, obstacles, expansion areas and fixed buildings are
// blocked whole; the player's buildings, decorations, roads and fences are walked over.
void TownMapLayer::makeTerrain() {
    if (!m_map) return;
    const int columns = static_cast<int>(m_mapColumns);
    const int rows = static_cast<int>(m_mapRows);
    PathFinder* finder = PathFinder::instance();
    finder->initialize(columns, rows);
    const engine::TMXLayer* toys = m_map->getLayer(kToyLayer);
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const bool cornersOnly = !hasTileAt(toys, column, row);
            finder->setTerrain(column, row, cornersOnly);
        }
    }
    for (MapObject* object : getMapObjects()) {
        if (object->isMovableObjectType() || isRoad(object->getTbObject())) continue;
        for (const auto& cell : tileArrayAt(object->getTilePos(), object->getTileSize())) {
            finder->setTerrain(cell.first, cell.second, false);
        }
    }
}

std::vector<MapObject*> TownMapLayer::living(const std::vector<engine::WeakNodePtr>& list) {
    std::vector<MapObject*> objects;
    for (const engine::WeakNodePtr& entry : list) {
        if (auto* object = dynamic_cast<MapObject*>(entry.get())) objects.push_back(object);
    }
    return objects;
}

void TownMapLayer::erase(std::vector<engine::WeakNodePtr>& list, MapObject* object) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [object](const engine::WeakNodePtr& entry) { return entry.get() == object; });
    if (found != list.end()) list.erase(found);
}

bool TownMapLayer::findPath(const engine::Vec2& from, const engine::Vec2& to, std::vector<std::pair<int, int>>& path) {
    return PathFinder::instance()->findPath(static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x),
                                            static_cast<int>(to.y), path);
}

void TownMapLayer::hideObstacleObject() {
    const std::vector<MapObject*> areas = getMapExpandObjectList();
    for (MapObject* entry : getObstacleObjectList()) {
        auto* obstacle = dynamic_cast<Obstacle*>(entry);
        if (!obstacle || obstacle->getParentClientActionId() <= 0) continue;
        const int64_t area = obstacle->getParentClientActionId();
        const bool areaLocked = std::any_of(areas.begin(), areas.end(),
                                            [area](MapObject* expand) { return expand->getClientActionId() == area; });
        obstacle->visibleObstacle(!areaLocked);
    }
}

void TownMapLayer::showObstacleObject(int64_t parentClientActionId) {
    for (MapObject* entry : getObstacleObjectList()) {
        auto* obstacle = dynamic_cast<Obstacle*>(entry);
        if (obstacle && obstacle->getParentClientActionId() > 0 &&
            obstacle->getParentClientActionId() == parentClientActionId) {
            obstacle->visibleObstacle(true);
        }
    }
}

void TownMapLayer::sortMapExpandObjectList() {
    const std::vector<MapObject*> areas = getMapExpandObjectList();
    m_mapExpandList.clear();
    for (MapObject* area : areas) m_mapExpandList.emplace_back(area);
    std::sort(m_mapExpandList.begin(), m_mapExpandList.end(), [](const engine::WeakNodePtr& a, const engine::WeakNodePtr& b) {
        return static_cast<MapObject*>(a.get())->getClientActionId() < static_cast<MapObject*>(b.get())->getClientActionId();
    });
}

// Nothing of the expansion areas' unlock buttons is shown on the map: there is nothing to hide.
void TownMapLayer::hideObstacleUnlockButton() {}

void TownMapLayer::checkExpandables() {
    const std::vector<MapObject*> areas = getMapExpandObjectList();
    std::vector<std::size_t> order(areas.size());
    std::iota(order.begin(), order.end(), 0);
    // One draw of the game's own source seeds the minimal-standard shuffle: nothing is reseeded for the
    // game's other draws, and a run replays from its seed.
    std::minstd_rand shuffler(static_cast<std::minstd_rand::result_type>(
        GameRandom::between(0, std::numeric_limits<int>::max() - 1)));
    std::shuffle(order.begin(), order.end(), shuffler);
    for (std::size_t index : order) {
        auto* area = dynamic_cast<MapExpand*>(areas[index]);
        if (!area) continue;
        bool levelReached = false;
        if (area->checkUnlockable(&levelReached) || levelReached) {
            area->showExpandableIcon();
            return;
        }
    }
}

void TownMapLayer::removeMapExpandFromList(MapObject* object) { erase(m_mapExpandList, object); }

void TownMapLayer::removeMapExpandChildObstacleFromList(MapObject* object) { erase(m_obstacleList, object); }
