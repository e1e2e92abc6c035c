/*
 * Names the requests a town's buildings and decorations send, so that the sending and the
 * answering code share one spelling of each. A builder passes a constant to the queue as the
 * action name, and table() pairs the same constant with the Comm method that reads the answer. The
 * strings are the wire format: changing one changes what the server receives.
 */
#pragma once
// The map-object and decoration actions: the action names, sent by the builders of CommMapObjectActions.cpp
// and matched by the rows of CommMapObject.cpp.
#include "Comm/CommResultTable.h"

namespace CommMapObject {

// One make call of the client can leave under this name, the discount name or the tutorial name;
// buildObjectMake chooses.
inline constexpr char kTbObjectMake[] = "tb_object_make";
inline constexpr char kTbObjectDiscountMake[] = "tb_object_discount_make";
inline constexpr char kTbTutorialObjectMake[] = "tb_tutorial_object_make";
inline constexpr char kTbObjectUnlockBuildTimeCost[] = "tb_object_unlock_build_time_cost";
inline constexpr char kTbObjectOpen[] = "tb_object_open";
inline constexpr char kTbObjectPoll[] = "tb_object_poll";
inline constexpr char kTbObjectKeep[] = "tb_object_keep";
inline constexpr char kTbObjectMove[] = "tb_object_move";
inline constexpr char kTbObjectDelete[] = "tb_object_delete";
inline constexpr char kTbObjectDeleteCost[] = "tb_object_delete_cost";
inline constexpr char kTbObjectUpgrade[] = "tb_object_upgrade";
inline constexpr char kTbObjectUpgradeCost[] = "tb_object_upgrade_cost";
inline constexpr char kTbObjectUpgradeFinish[] = "tb_object_upgrade_finish";
inline constexpr char kTbObjectSlotExtend[] = "tb_object_slot_extend";
inline constexpr char kTbObjectSell[] = "tb_object_sell";
inline constexpr char kTbInventoryObjectSell[] = "tb_inventory_object_sell";
inline constexpr char kTbInventoryDecoObjectSell[] = "tb_inventory_deco_object_sell";
// The decoration names put "deco" before "object", while the Comm methods they pair with say
// ObjectDeco.
inline constexpr char kTbDecoObjectMake[] = "tb_deco_object_make";
inline constexpr char kTbDecoObjectDiscountMake[] = "tb_deco_object_discount_make";
inline constexpr char kTbDecoObjectMakeCost[] = "tb_deco_object_make_cost";
inline constexpr char kTbDecoObjectMove[] = "tb_deco_object_move";
inline constexpr char kTbDecoObjectPoll[] = "tb_deco_object_poll";
inline constexpr char kTbDecoObjectKeep[] = "tb_deco_object_keep";
inline constexpr char kTbDecoObjectUnlockBuildTimeCost[] = "tb_deco_object_unlock_build_time_cost";
inline constexpr char kTbDecoObjectOpen[] = "tb_deco_object_open";
inline constexpr char kTbDecoObjectSell[] = "tb_deco_object_sell";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommMapObject
