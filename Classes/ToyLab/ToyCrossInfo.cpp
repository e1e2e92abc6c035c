/*
 * Holds one lab's cross as read from the server and derives its state and skip price from the
 * server time. Nothing is cached but the gem base, so the same record can answer differently from
 * one call to the next.
 */
#include "ToyLab/ToyCrossInfo.h"

#include <algorithm>

#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/SafeJson.h"

namespace {

// The gems the whole cross costs: the item row of the toy that the result ball links to.
int skipGemBaseOf(int resultToyBallId) {
    DataMgr* data = DataMgr::instance();
    const TbToy* toy = data->getTbToyLinkItemId(resultToyBallId);
    // Each lookup may fail; a missing toy or item row ends as 0, which getSkipPrice() treats as
    // not for sale.
    const TbItem* item = toy ? data->getTbItem(toy->getLinkItemId()) : nullptr;
    return item ? item->getCrossFlashGem() : 0;
}

int64_t serverNow() { return EnvMgr::instance()->getCurrentTime(); }

}  // namespace

void ToyCrossInfo::clear() { *this = ToyCrossInfo(); }

void ToyCrossInfo::deserialize(const Json::Value& record) {
    userId = SafeJson::getInt64(record, "user_id");
    clientActionId = SafeJson::getInt64(record, "client_action_id");
    toyId1 = SafeJson::getInt(record, "toy_id1");
    toyId2 = SafeJson::getInt(record, "toy_id2");
    toyClientActionId1 = SafeJson::getInt64(record, "toy_client_action_id1");
    toyClientActionId2 = SafeJson::getInt64(record, "toy_client_action_id2");
    resultToyBallId = SafeJson::getInt(record, "result_toy_ball_id");
    startTime = SafeJson::getInt64(record, "start_time");
    completeTime = SafeJson::getInt64(record, "complete_time");
    receivedTime = SafeJson::getInt64(record, "received_time");
    isReceive = SafeJson::getBool(record, "is_receive");
    // Has to follow the reading of resultToyBallId, from which it is looked up.
    skipGemBase = skipGemBaseOf(resultToyBallId);
}

TOYLAB_STATE ToyCrossInfo::getState() const {
    // Asked first, because a complete time of 0 lies before the server time and would otherwise
    // count as finished.
    if (completeTime == 0) return TOYLAB_STATE_NONE;
    return serverNow() < completeTime ? TOYLAB_STATE_CROSSING : TOYLAB_STATE_FINISHED;
}

int ToyCrossInfo::getSkipCost() const {
    const int64_t total = completeTime - startTime;
    if (total == 0) return skipGemBase;
    const int64_t elapsed = serverNow() - startTime;
    // Multiplied in 64 bits before dividing, so the product does not overflow an int. With G = 50,
    // a length of 100 and 30 elapsed: 50 - 1500 / 100 = 35.
    return static_cast<int>(skipGemBase - (static_cast<int64_t>(skipGemBase) * elapsed) / total);
}

int ToyCrossInfo::getSkipPrice() const {
    if (skipGemBase < 1 || getState() != TOYLAB_STATE_CROSSING) return 0;
    // The check above guarantees a base of at least 1, so the bounds are in order. With G = 10 and
    // a length of 1000, a clock 100 before the start gives 11, cut to 10.
    return std::clamp(getSkipCost(), 1, skipGemBase);
}
