#pragma once
// The user-event actions: the action names, sent by the builders and matched by the rows of CommEvent.cpp.
#include "Comm/CommResultTable.h"

namespace CommEvent {

inline constexpr char kTbUserEventAllGet[] = "tb_user_event_all_get";
inline constexpr char kTbUserEventGet[] = "tb_user_event_get";
inline constexpr char kTbUserEventRewardCheckById[] = "tb_user_event_reward_check_by_id";
inline constexpr char kTbUserEventRewardCheckByType[] = "tb_user_event_reward_check_by_type";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommEvent
