#pragma once
// The profile-image list action: the action names, sent by the builders and matched by the rows of CommProfile.cpp.
#include "Comm/CommResultTable.h"

namespace CommProfile {

inline constexpr char kProfileImageListGet[] = "profile_image_list_get";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommProfile
