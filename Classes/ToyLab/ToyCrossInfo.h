#pragma once
// The record of one toy-lab crossing.
#include <cstdint>

#include <json/value.h>

class ToyCrossInfo {
public:
    // A missing key reads as 0 or false.
    void deserialize(const Json::Value& record);

    int userId = 0;
    int64_t clientActionId = 0;
    int toyId1 = 0;
    int toyId2 = 0;
    int64_t toyClientActionId1 = 0;
    int64_t toyClientActionId2 = 0;
    int resultToyBallId = 0;
    int64_t startTime = 0;
    int64_t completeTime = 0;
    int64_t receivedTime = 0;
    bool isReceive = false;
};
