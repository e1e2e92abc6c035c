/*
 * Holds the strings that tie a request to its answer: builders in CommToy.cpp queue an action
 * under one of them, and the row with the same string in table() picks the handler. The strings go
 * to the server as they stand, so changing one changes the protocol and not just a label.
 */
#pragma once
// The toy, map-toy, coin and collection actions: the action names, sent by the builders and matched by the rows of CommToy.cpp.
#include "Comm/CommResultTable.h"

namespace CommToy {

inline constexpr char kTbToyGet[] = "tb_toy_get";
inline constexpr char kTbToyMapObjectPoll[] = "tb_toy_map_object_poll";
inline constexpr char kTbToyMapObjectMove[] = "tb_toy_map_object_move";
inline constexpr char kTbToyMapObjectSell[] = "tb_toy_map_object_sell";
inline constexpr char kTbToyLock[] = "tb_toy_lock";
inline constexpr char kTbToyFeed[] = "tb_toy_feed";
inline constexpr char kTbToyFeedBatch[] = "tb_toy_feed_batch";
inline constexpr char kTbToyMapObjectCoinAutogen[] = "tb_toy_map_object_coin_autogen";
// Sent by tbMapObjectCoinAutogen and answered in processTbMapObjectCoinAutogen, though neither has
// this name.
inline constexpr char kTbMapObjectGetCoinCapacity[] = "tb_map_object_get_coin_capacity";
inline constexpr char kTbMapObjectGet[] = "tb_map_object_get";
inline constexpr char kTbToyTownHallCoinAutogen[] = "tb_toy_town_hall_coin_autogen";
// Takes the place of kTbMapToyMake when addTownTutorial returns true.
inline constexpr char kTbTutorialMapToyMake[] = "tb_tutorial_map_toy_make";
inline constexpr char kTbMapToyMake[] = "tb_map_toy_make";
inline constexpr char kTbMapToyFinishCost[] = "tb_map_toy_finish_cost";
inline constexpr char kTbMapToyOpen[] = "tb_map_toy_open";
inline constexpr char kTbMapToySell[] = "tb_map_toy_sell";
inline constexpr char kTbMapToyGather[] = "tb_map_toy_gather";
inline constexpr char kTbToyCollectionGet[] = "tb_toy_collection_get";
inline constexpr char kTbToyCollectionGetReward[] = "tb_toy_collection_get_reward";
inline constexpr char kTbToyMaxLevelListGet[] = "tb_toy_max_level_list_get";
inline constexpr char kTbTcpAllMaxLevelGet[] = "tb_tcp_all_max_level_get";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommToy
