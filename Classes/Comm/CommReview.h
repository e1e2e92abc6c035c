#pragma once
// The store-review report: the action name, sent by the builder and matched by the row of CommReview.cpp.
#include "Comm/CommResultTable.h"

namespace CommReview {

inline constexpr char kTbUserReviewComplete[] = "tb_user_review_complete";

// Its rows, joined by the dispatcher.
const CommFeatureTable& table();

}  // namespace CommReview
