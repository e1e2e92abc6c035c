/*
 * Picks the tracked calls of one event out of the records and holds the recorder that the SDK's
 * methods write to.
 */
#include "platform/sdk/analytics/AnalyticsRecorder.h"

namespace platform {

std::vector<Json::Value> AnalyticsRecorder::eventsNamed(const std::string& eventName) const {
    return where([&eventName](const Json::Value& record) {
        // A record without an event, such as a login, yields null here and fails isString() before
        // asString() runs.
        const Json::Value& call = record["call"];
        const Json::Value& event = record["event"];
        return (call == "track" || call == "trackFirst") && event.isString() && event.asString() == eventName;
    });
}

AnalyticsRecorder& analyticsRecorder() {
    static AnalyticsRecorder recorder;
    return recorder;
}

}  // namespace platform
