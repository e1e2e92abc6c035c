#include "platform/sdk/attribution/AttributionRecorder.h"

namespace platform {

std::vector<Json::Value> AttributionRecorder::callsNamed(const std::string& call) const {
    return where([&call](const Json::Value& record) { return record["call"] == call; });
}

std::vector<Json::Value> AttributionRecorder::eventsWithToken(const std::string& token) const {
    return where(
        [&token](const Json::Value& record) { return record["call"] == "trackEvent" && record["token"] == token; });
}

void AttributionRecorder::setAdid(const std::string& adid) {
    std::lock_guard<std::mutex> lock(_mutex);
    _adid = adid;
}

std::string AttributionRecorder::adid() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _adid;
}

void AttributionRecorder::reset() {
    clear();
    setAdid("");
}

AttributionRecorder& attributionRecorder() {
    static AttributionRecorder recorder;
    return recorder;
}

}  // namespace platform
