#pragma once
// The home request and the home's toys: the action names, sent by the builders and matched by the rows of CommHome.cpp.
#include "Comm/CommResultTable.h"

namespace CommHome {

inline constexpr char kUserHomeGet[] = "user_home_get";
inline constexpr char kUserHomeFirstGet[] = "user_home_first_get";
inline constexpr char kTbToyAllGet[] = "tb_toy_all_get";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommHome
