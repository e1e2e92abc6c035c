#pragma once
// The cross state of one toy lab: which two toys, which toy ball comes out, when it started and ends. A
// plain record copied by value; the lab keeps one, every answer reads a fresh one.
#include <cstdint>

#include <json/value.h>

// The lab state follows from the complete time and the server time alone.
enum TOYLAB_STATE : int { TOYLAB_STATE_NONE = 0, TOYLAB_STATE_CROSSING = 1, TOYLAB_STATE_FINISHED = 2 };

class ToyCrossInfo {
public:
    // Every field zero or false, the skip gem base too.
    void clear();
    // The record's keys (a missing key reads as 0 or false), then the skip gem base from the result ball's
    // item row ("cross_flash_gem"); 0 when the ball links no toy or the row is missing.
    void deserialize(const Json::Value& record);
    // None without a complete time; crossing until the server time reaches it; finished from then on.
    TOYLAB_STATE getState() const;
    // The gems finishing now costs: G - G * elapsed / total, truncated; G when the cross has no length.
    // Not clamped: before the start it is above G.
    int getSkipCost() const;
    // The price a skip may charge: the cost kept in [1, G] while crossing; 0 when it cannot be sold
    // (not crossing, or G unknown because the ball has no item row).
    int getSkipPrice() const;

    int64_t userId = 0;
    int64_t clientActionId = 0;  // the lab's
    int toyId1 = 0;              // left
    int toyId2 = 0;              // right
    int64_t toyClientActionId1 = 0;
    int64_t toyClientActionId2 = 0;
    int resultToyBallId = 0;     // an item id
    int64_t startTime = 0;       // server seconds
    int64_t completeTime = 0;    // server seconds; 0: the lab holds no cross
    int64_t receivedTime = 0;
    bool isReceive = false;
    int skipGemBase = 0;         // derived, never sent
};
