// The town snapshot of the user properties: what the player stores, which toys stand where and which
// buildings stand on the map. Read-only on the inventory, the tables and the town.
#include "Adjust/TDManager.h"

#include <utility>
#include <vector>

#include "Building/Building.h"
#include "Data/InventoryMgr.h"
#include "Data/TbInvenItem.h"
#include "Data/TbInvenObject.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuilding.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Util/TimeUtil.h"
#include "platform/sdk/analytics/TDAnalytics.h"

using thinkingdata::TDJSONObject;

namespace {

// These two texts are sent unchanged as the construction_status value, so editing them changes the
// collected data, not just a label.
const char* const kConstructionFinished = "완성";
const char* const kConstructionRunning = "진행중";

TDJSONObject storageEntry(int32_t id, const std::string& type, int32_t level, int32_t count) {
    TDJSONObject entry;
    entry.setNumber("item_id", id);
    entry.setString("item_type", type);
    entry.setNumber("item_level", level);
    entry.setNumber("item_num", count);
    return entry;
}

// Joins two inventory lists, placeable objects and items, into one list of equal shape. Entries
// whose inventory info or table record is missing are skipped.
std::vector<TDJSONObject> storageInfo() {
    const InventoryMgr* inventory = InventoryMgr::instance();
    std::vector<TDJSONObject> list;
    // The key here is the inventory's unique id, which is why the id sent is taken from the table
    // record. In the item list below, the key is itself the item id.
    for (const auto& [uniqueId, count] : inventory->getMappableObjectCountList()) {
        const TbInvenObject* held = inventory->getObjectInfo(uniqueId);
        const TbObject* record = held ? held->getObject() : nullptr;
        if (!record) continue;
        list.push_back(storageEntry(record->getId(), record->getTypeName(), held->getLevel(), count));
    }
    for (const auto& [itemId, count] : inventory->getItemList()) {
        const TbInvenItem* held = inventory->getItemInfo(itemId);
        if (!held || !held->getItem()) continue;
        // Items are sent with level 0, since the entry shape needs a level and none is read for
        // them.
        list.push_back(storageEntry(itemId, held->getItem()->getTypeName(), 0, count));
    }
    return list;
}

// Lists only toys that stand in a building with a table record, so it can be shorter than the toy
// count that userDataSet sends.
std::vector<TDJSONObject> toyPlaceInfo() {
    std::vector<TDJSONObject> list;
    for (const Toy* toy : ToyMgr::instance()->getToys()) {
        const ToyBuilding* building = toy->getBuilding();
        const TbObject* record = building ? building->getTbObject() : nullptr;
        if (!record) continue;
        TDJSONObject entry;
        entry.setNumber("build_id", record->getId());
        entry.setString("build_type", record->getTypeName());
        entry.setNumber("toy_id", toy->getId());
        entry.setNumber("toy_level", toy->getLevel());
        list.push_back(std::move(entry));
    }
    return list;
}

TDJSONObject buildEntry(const Building& building, const TbObject& record) {
    TDJSONObject entry;
    entry.setNumber("build_id", record.getId());
    entry.setString("build_type", record.getTypeName());
    entry.setNumber("level", building.getLevel());
    TDJSONObject position;
    position.setNumber("x", static_cast<double>(building.getTilePos().x));
    position.setNumber("y", static_cast<double>(building.getTilePos().y));
    entry.setJsonObject("position", std::move(position));
    entry.setNumber("direction", building.isFlipped() ? 1 : 0);
    // A building whose construction is done but which has not been opened yet already counts as
    // finished.
    const bool finished = building.isOpened() || building.isConstructionDone();
    entry.setString("construction_status", finished ? kConstructionFinished : kConstructionRunning);
    // A finished building sends 0, the start of 1970, instead of asking for a remaining time. One
    // still under construction sends what getRemainTime gives, as a date-time.
    entry.setDateTime("real_time", TimeUtil::toTDString(finished ? 0 : building.getRemainTime()));
    return entry;
}

std::vector<TDJSONObject> buildInfo() {
    std::vector<TDJSONObject> list;
    StageTown* stage = StageTown::instance();
    TownMapLayer* mapLayer = stage ? stage->getTownMapLayer() : nullptr;
    engine::Node* map = mapLayer ? mapLayer->getMapNode() : nullptr;
    // Without a town, its map layer or its map node, the list stays empty and the rest of the
    // snapshot is still sent.
    if (!map) return list;
    for (engine::Node* child : map->getChildren()) {
        // The map node's children are plain nodes, so the cast picks out the buildings and gives
        // null for anything else.
        const auto* building = dynamic_cast<const Building*>(child);
        const TbObject* record = building ? building->getTbObject() : nullptr;
        if (record) list.push_back(buildEntry(*building, *record));
    }
    return list;
}

}  // namespace

// Sends the three lists together, empty ones included. The building list is read from the town's
// map node, so call this once the town is on stage; before that, build_info goes out empty.
void TDManager::userDataSetOnLogIn() {
    TDJSONObject properties;
    properties.setList("storage_info", storageInfo());
    properties.setList("toy_place_info", toyPlaceInfo());
    properties.setList("build_info", buildInfo());
    thinkingdata::TDAnalytics::userSet(properties);
}
