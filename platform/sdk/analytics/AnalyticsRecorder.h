#pragma once
// What the analytics SDK was asked, one JSON record per call in order:
//   {"call": "track", "appId": "", "event": "te_splash", "properties": {...}}
// Calls: "init" (appId, serverUrl), "login" (accountId), "enableAutoTrack", "setSuperProperties",
// "userSet", "userSetOnce" (properties), "track" and "trackFirst" (event, properties, firstCheckId).
#include <string>
#include <vector>

#include <json/value.h>

#include "platform/common/Recorder.h"

namespace platform {

class AnalyticsRecorder : public Recorder<Json::Value> {
public:
    // "track" and "trackFirst" records of that event.
    std::vector<Json::Value> eventsNamed(const std::string& eventName) const;
    std::vector<Json::Value> callsNamed(const std::string& call) const;

    void setDistinctId(const std::string& distinctId);
    std::string distinctId() const;

    // No records, no distinct id.
    void reset();

private:
    mutable std::mutex _mutex;  // guards _distinctId
    std::string _distinctId;
};

AnalyticsRecorder& analyticsRecorder();

}  // namespace platform
