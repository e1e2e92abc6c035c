/*
 * Keeps its own list of block rows, cut down to id, colour and level, apart from the tables inside
 * DataMgr. The setter replaces the list as a whole and the lookup copies values out, so callers
 * hold no pointer into it.
 */
#include "Data/DataMgrIcons.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Frame/SafeJson.h"
#include "Util/CommonUtil.h"

namespace {

struct BlockRow {
    int blockId;
    COLOR_TYPE color;
    int level;
};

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

// The list is cleared before the rows are checked, so a value that is not an array leaves no
// blocks.
void DataMgrIcons::setBlockAssemblyInfo(const Json::Value& rows) {
    g_blocks.clear();
    eachRow(rows, "block_id", [](const Json::Value& row) {
        g_blocks.push_back(BlockRow{SafeJson::getInt(row, "block_id"),
                                    CommonUtil::getColorTypeFromString(SafeJson::getString(row, "block_type")),
                                    SafeJson::getInt(row, "block_level")});
    });
}

// Scans for the first row with the id; when it returns false, color and level are left untouched.
bool DataMgrIcons::getBlockAssemblyInfo(int blockId, COLOR_TYPE& color, int& level) {
    const BlockRow* block = findRow(g_blocks, [&](const BlockRow& row) { return row.blockId == blockId; });
    if (!block) return false;
    color = block->color;
    level = block->level;
    return true;
}

void DataMgrIcons::reset() {
    g_blocks.clear();
}
