#pragma once
// The achievement, daily-mission and welcome-mission actions: the action names, sent by the builders and matched by the rows of CommMission.cpp.
#include "Comm/CommResultTable.h"

namespace CommMission {

inline constexpr char kTbAchieveMissionGet[] = "tb_achieve_mission_get";
inline constexpr char kTbDailyMissionGet[] = "tb_daily_mission_get";
inline constexpr char kTbDailyMissionReward[] = "tb_daily_mission_reward";
inline constexpr char kTbAchieveMissionReward[] = "tb_achieve_mission_reward";
inline constexpr char kWelcomeMissionReward[] = "welcome_mission_reward";
inline constexpr char kWelcomeMissionCompleteReward[] = "welcome_mission_complete_reward";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommMission
