#pragma once
// The ranking actions: the action names, sent by the builders and matched by the rows of CommRanking.cpp.
#include "Comm/CommResultTable.h"

namespace CommRanking {

inline constexpr char kLeaderboardActiveGet[] = "tb_leaderboard_active_get";
inline constexpr char kRankingScorePut[] = "tb_ranking_score_put";
inline constexpr char kRankingMyscoreGet[] = "tb_ranking_myscore_get";
inline constexpr char kRankingTopRangeGet[] = "tb_ranking_top_range_get";
inline constexpr char kRankingMynearGet[] = "tb_ranking_mynear_get";
inline constexpr char kRankingUserGet[] = "tb_ranking_user_get";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommRanking
