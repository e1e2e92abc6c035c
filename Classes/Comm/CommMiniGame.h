/*
 * Gives the action strings a single compile-time definition, so the code that sends an action and
 * the row that matches it use the same spelling. Changing a string here changes both ends
 * together, while the server side has to know the new text as well.
 */
#pragma once
// The crane mini-game, block, candy factory and toy lab actions: the action names, sent by the builders and matched by the rows of CommMiniGame.cpp.
#include "Comm/CommResultTable.h"

namespace CommMiniGame {

// With inline, the source files that include this header share one array instead of each holding
// its own copy.
inline constexpr char kTbMiniGameToyInfo[] = "tb_mini_game_toy_info";
inline constexpr char kTbCraneGameStart[] = "tb_crane_game_start";
inline constexpr char kTbCraneGameInfo[] = "tb_crane_game_info";
inline constexpr char kTbCraneGameRestart[] = "tb_crane_game_restart";
inline constexpr char kTbCraneGameEnd[] = "tb_crane_game_end";
inline constexpr char kTbBlockInventoryGet[] = "tb_block_inventory_get";
inline constexpr char kTbBlockCombine[] = "tb_block_combine";
inline constexpr char kTbBlockExchange[] = "tb_block_exchange";
inline constexpr char kTbCandyProductBatchAllFactoryGet[] = "tb_candy_product_batch_all_factory_get";
inline constexpr char kTbCandyProductGet[] = "tb_candy_product_get";
inline constexpr char kTbCandyProductBatchGet[] = "tb_candy_product_batch_get";
inline constexpr char kTbCandyMake[] = "tb_candy_make";
inline constexpr char kTbCandyMakeBatch[] = "tb_candy_make_batch";
inline constexpr char kTbTutorialCandyMake[] = "tb_tutorial_candy_make";
inline constexpr char kTbCandyFlashComplete[] = "tb_candy_flash_complete";
inline constexpr char kTbCandyReceive[] = "tb_candy_receive";
inline constexpr char kTbCandyProduceGet[] = "tb_candy_produce_get";
// The toy_composite names carry no tb_ prefix. The prefix is part of the string, so adding one for
// uniformity would name a different action.
inline constexpr char kToyCompositeEventGet[] = "toy_composite_event_get";
inline constexpr char kToyCompositeCombinationGet[] = "toy_composite_combination_get";
// This whole name also begins the five other toy_composite names, so only a comparison of the full
// string tells them apart; a prefix match would confuse them.
inline constexpr char kToyComposite[] = "toy_composite";
inline constexpr char kToyCompositeStatusGet[] = "toy_composite_status_get";
inline constexpr char kToyCompositeCompleteCost[] = "toy_composite_complete_cost";
inline constexpr char kToyCompositeReceiveLocate[] = "toy_composite_receive_locate";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommMiniGame
