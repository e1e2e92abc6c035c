#include "platform/sdk/analytics/AnalyticsRecorder.h"

namespace platform {

std::vector<Json::Value> AnalyticsRecorder::eventsNamed(const std::string& eventName) const {
    return where([&eventName](const Json::Value& record) {
        const Json::Value& call = record["call"];
        const Json::Value& event = record["event"];
        return (call == "track" || call == "trackFirst") && event.isString() && event.asString() == eventName;
    });
}

std::vector<Json::Value> AnalyticsRecorder::callsNamed(const std::string& call) const {
    return where([&call](const Json::Value& record) { return record["call"] == call; });
}

void AnalyticsRecorder::setDistinctId(const std::string& distinctId) {
    std::lock_guard<std::mutex> lock(_mutex);
    _distinctId = distinctId;
}

std::string AnalyticsRecorder::distinctId() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _distinctId;
}

void AnalyticsRecorder::reset() {
    clear();
    setDistinctId("");
}

AnalyticsRecorder& analyticsRecorder() {
    static AnalyticsRecorder recorder;
    return recorder;
}

}  // namespace platform
