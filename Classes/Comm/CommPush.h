#pragma once
// The push-switch actions: the action names, sent by the builders and matched by the rows of CommPush.cpp.
#include "Comm/CommResultTable.h"

namespace CommPush {

inline constexpr char kUserPushGet[] = "user_push_get";
inline constexpr char kUserPushConfigSet[] = "user_push_config_set";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommPush
