// The store review: the player was sent to the store page; once the server has taken the report the
// review offer is never made again.
#include "Comm/CommReview.h"

#include "Comm/Comm.h"
#include "Comm/CommResponse.h"
#include "Comm/zeloDefaults.h"
#include "Frame/EnvMgr.h"

bool Comm::tbUserReviewComplete() {
    return queueAction(zeloDefaults::ZELOCURL_ACTION_URL(), CommReview::kTbUserReviewComplete, Json::Value());
}

void Comm::processTbUserReviewComplete(Json::Value& data) {
    constexpr const char* kFailure = "TbUserReviewComplete failed";
    CommResponse::logData("processTbUserReviewComplete", data);
    CommResponse::walk(
        CommResponse::Shape::TOLERANT, kFailure, data,
        [](Json::Value&) { EnvMgr::instance()->setStoreReviewComplete(true); }, {}, kFailure);
}

const CommFeatureTable& CommReview::table() {
    static const CommFeatureTable kTable{
        {
            {kTbUserReviewComplete, &Comm::processTbUserReviewComplete},
        },
        {},
    };
    return kTable;
}
