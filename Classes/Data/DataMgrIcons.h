#pragma once
// The static-data look-ups the icon names read that the static-data manager does not keep yet: items,
// the toys' picture codes and linked items, the objects' image steps, the toy towers and the block kinds.
// Each table is replaced by its setter, row by row; a row without its id is skipped. Main thread.
#include <string>

#include <json/value.h>

#include "Data/ColorType.h"

class TbItem;

namespace DataMgrIcons {

// Rows of {"item_id", "type"}.
void setTbItem(const Json::Value& rows);
// Null when there is no such item.
const TbItem* getTbItem(int itemId);

// Rows of {"toy_id", "toy_resource_code", "link_item_id"}.
void setTbToy(const Json::Value& rows);
// False when there is no such toy.
bool getToyResourceCode(int toyId, std::string& resourceCode);
// The code of the toy whose link_item_id is the item (the toy a toy ball opens into); false when none.
bool getToyResourceCodeLinkedToItem(int itemId, std::string& resourceCode);

// Rows of {"object_id", "object_level", "object_image_step"}.
void setTbObjectUpgrade(const Json::Value& rows);
// False when the object has no upgrade row for the level.
bool getTbObjectUpgradeImageStep(int objectId, int level, int& imageStep);
// The highest image step stored for the object; 0 when none is.
int getTbObjectMaxImgStep(int objectId);

// Rows of {"object_id", "color"} with the colour as its word ("RED" ...).
void setTbToyTower(const Json::Value& rows);
// The toy tower object of the colour; 0 when there is none.
int getToyTowerObjectId(COLOR_TYPE color);

// Rows of {"block_id", "block_type", "block_level"} with the block type as its colour word.
void setBlockAssemblyInfo(const Json::Value& rows);
// False when there is no such block.
bool getBlockAssemblyInfo(int blockId, COLOR_TYPE& color, int& level);

void reset();

}  // namespace DataMgrIcons
