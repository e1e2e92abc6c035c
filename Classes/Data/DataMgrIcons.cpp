#include "Data/DataMgrIcons.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Data/TbItem.h"
#include "Frame/SafeJson.h"
#include "Util/CommonUtil.h"

namespace {

struct ToyRow {
    int toyId;
    std::string resourceCode;
    int linkItemId;
};

struct UpgradeRow {
    int objectId;
    int level;
    int imageStep;
};

struct ToyTowerRow {
    int objectId;
    COLOR_TYPE color;
};

struct BlockRow {
    int blockId;
    COLOR_TYPE color;
    int level;
};

std::vector<std::unique_ptr<TbItem>> g_items;
std::vector<ToyRow> g_toys;
std::vector<UpgradeRow> g_upgrades;
std::vector<ToyTowerRow> g_toyTowers;
std::vector<BlockRow> g_blocks;

// Calls add for every row that has the id key.
template <class Add>
void eachRow(const Json::Value& rows, const char* idKey, Add add) {
    if (!rows.isArray()) return;
    for (const Json::Value& row : rows) {
        if (SafeJson::has(row, idKey)) add(row);
    }
}

template <class Row, class Match>
const Row* findRow(const std::vector<Row>& rows, Match match) {
    const auto found = std::find_if(rows.begin(), rows.end(), match);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void DataMgrIcons::setTbItem(const Json::Value& rows) {
    g_items.clear();
    eachRow(rows, "item_id", [](const Json::Value& row) {
        auto item = std::make_unique<TbItem>();
        item->deserialize(row);
        g_items.push_back(std::move(item));
    });
}

const TbItem* DataMgrIcons::getTbItem(int itemId) {
    for (const auto& item : g_items) {
        if (item->getId() == itemId) return item.get();
    }
    return nullptr;
}

void DataMgrIcons::setTbToy(const Json::Value& rows) {
    g_toys.clear();
    eachRow(rows, "toy_id", [](const Json::Value& row) {
        g_toys.push_back(ToyRow{SafeJson::getInt(row, "toy_id"), SafeJson::getString(row, "toy_resource_code"),
                                SafeJson::getInt(row, "link_item_id")});
    });
}

bool DataMgrIcons::getToyResourceCode(int toyId, std::string& resourceCode) {
    const ToyRow* toy = findRow(g_toys, [&](const ToyRow& row) { return row.toyId == toyId; });
    if (toy) resourceCode = toy->resourceCode;
    return toy != nullptr;
}

bool DataMgrIcons::getToyResourceCodeLinkedToItem(int itemId, std::string& resourceCode) {
    const ToyRow* toy = findRow(g_toys, [&](const ToyRow& row) { return row.linkItemId == itemId; });
    if (toy) resourceCode = toy->resourceCode;
    return toy != nullptr;
}

void DataMgrIcons::setTbObjectUpgrade(const Json::Value& rows) {
    g_upgrades.clear();
    eachRow(rows, "object_id", [](const Json::Value& row) {
        g_upgrades.push_back(UpgradeRow{SafeJson::getInt(row, "object_id"), SafeJson::getInt(row, "object_level"),
                                        SafeJson::getInt(row, "object_image_step")});
    });
}

bool DataMgrIcons::getTbObjectUpgradeImageStep(int objectId, int level, int& imageStep) {
    const UpgradeRow* upgrade = findRow(
        g_upgrades, [&](const UpgradeRow& row) { return row.objectId == objectId && row.level == level; });
    if (upgrade) imageStep = upgrade->imageStep;
    return upgrade != nullptr;
}

int DataMgrIcons::getTbObjectMaxImgStep(int objectId) {
    int highest = 0;
    for (const UpgradeRow& row : g_upgrades) {
        if (row.objectId == objectId) highest = std::max(highest, row.imageStep);
    }
    return highest;
}

void DataMgrIcons::setTbToyTower(const Json::Value& rows) {
    g_toyTowers.clear();
    eachRow(rows, "object_id", [](const Json::Value& row) {
        g_toyTowers.push_back(ToyTowerRow{SafeJson::getInt(row, "object_id"),
                                          CommonUtil::getColorTypeFromString(SafeJson::getString(row, "color"))});
    });
}

int DataMgrIcons::getToyTowerObjectId(COLOR_TYPE color) {
    const ToyTowerRow* tower = findRow(g_toyTowers, [&](const ToyTowerRow& row) { return row.color == color; });
    return tower ? tower->objectId : 0;
}

void DataMgrIcons::setBlockAssemblyInfo(const Json::Value& rows) {
    g_blocks.clear();
    eachRow(rows, "block_id", [](const Json::Value& row) {
        g_blocks.push_back(BlockRow{SafeJson::getInt(row, "block_id"),
                                    CommonUtil::getColorTypeFromString(SafeJson::getString(row, "block_type")),
                                    SafeJson::getInt(row, "block_level")});
    });
}

bool DataMgrIcons::getBlockAssemblyInfo(int blockId, COLOR_TYPE& color, int& level) {
    const BlockRow* block = findRow(g_blocks, [&](const BlockRow& row) { return row.blockId == blockId; });
    if (!block) return false;
    color = block->color;
    level = block->level;
    return true;
}

void DataMgrIcons::reset() {
    g_items.clear();
    g_toys.clear();
    g_upgrades.clear();
    g_toyTowers.clear();
    g_blocks.clear();
}
