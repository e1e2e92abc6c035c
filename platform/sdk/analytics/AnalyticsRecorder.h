#pragma once
// What the analytics SDK was asked, one JSON record per call in order:
//   {"call": "track", "appId": "", "event": "te_splash", "properties": {...}}
// Calls: "init" (appId, serverUrl), "login" (accountId), "enableAutoTrack", "setSuperProperties",
// "userSet", "userSetOnce" (properties), "track" and "trackFirst" (event, properties, firstCheckId).
#include <string>
#include <vector>

#include <json/value.h>

#include "platform/common/JsonCallRecorder.h"

namespace platform {

class AnalyticsRecorder : public JsonCallRecorder {
public:
    // "track" and "trackFirst" records of that event.
    std::vector<Json::Value> eventsNamed(const std::string& eventName) const;

    void setDistinctId(const std::string& distinctId) { setId(distinctId); }
    std::string distinctId() const { return id(); }

    // No records, no distinct id.
    void reset() { resetRecords(); }
};

AnalyticsRecorder& analyticsRecorder();

}  // namespace platform
