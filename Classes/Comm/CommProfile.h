#pragma once
// The profile-image list, user profile, nickname and other users' data and status actions: the action names,
// sent by the builders and matched by the rows of CommProfile.cpp.
#include "Comm/CommResultTable.h"

namespace CommProfile {

inline constexpr char kProfileImageListGet[] = "profile_image_list_get";
inline constexpr char kUserProfileGet[] = "user_profile_get";
inline constexpr char kUse3rdPartyProfileImage[] = "use_3rdParty_profile_image";
inline constexpr char kChoiceMyProfileImage[] = "choice_my_profile_image";
inline constexpr char kTbUserNicknameSave[] = "tb_user_nickname_save";
inline constexpr char kUserDataGet[] = "user_data_get";
inline constexpr char kUserStatusGet[] = "user_status_get";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommProfile
