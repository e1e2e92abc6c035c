#pragma once
// The login and account actions: the action names, sent by the builders and matched by the rows of CommLogin.cpp.
#include "Comm/CommResultTable.h"

namespace CommLogin {

inline constexpr char kLogin[] = "login";
inline constexpr char kLoginGamepotGuest[] = "login_gamepot_guest";
inline constexpr char kLoginGamepot[] = "login_gamepot";
inline constexpr char kUserAdConfigSet[] = "user_ad_config_set";
inline constexpr char kVerifyAuth[] = "verify_auth";
inline constexpr char kAccountDelete[] = "account_delete";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommLogin
