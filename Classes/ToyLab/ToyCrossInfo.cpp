#include "ToyLab/ToyCrossInfo.h"

#include "Frame/SafeJson.h"

void ToyCrossInfo::deserialize(const Json::Value& record) {
    userId = SafeJson::getInt(record, "user_id");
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
}
