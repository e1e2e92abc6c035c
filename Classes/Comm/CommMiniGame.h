#pragma once
// The crane mini-game, candy factory and toy lab actions: the action names, sent by the builders and matched by the rows of CommMiniGame.cpp.
#include "Comm/CommResultTable.h"

namespace CommMiniGame {

inline constexpr char kTbMiniGameToyInfo[] = "tb_mini_game_toy_info";
inline constexpr char kTbCandyProduceGet[] = "tb_candy_produce_get";
inline constexpr char kTbCandyFlashComplete[] = "tb_candy_flash_complete";
inline constexpr char kToyCompositeEventGet[] = "toy_composite_event_get";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommMiniGame
