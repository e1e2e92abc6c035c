#pragma once
// The block kinds the icon names read, until the static-data manager keeps the block tables.
// Each table is replaced by its setter, row by row; a row without its id is skipped. Main thread.
#include <string>

#include <json/value.h>

#include "Data/ColorType.h"

namespace DataMgrIcons {

// Rows of {"block_id", "block_type", "block_level"} with the block type as its colour word.
void setBlockAssemblyInfo(const Json::Value& rows);
// False when there is no such block.
bool getBlockAssemblyInfo(int blockId, COLOR_TYPE& color, int& level);

void reset();

}  // namespace DataMgrIcons
