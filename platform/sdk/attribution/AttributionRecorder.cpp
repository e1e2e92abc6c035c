/*
 * Selects tracked events by token and holds the one recorder that Adjust's methods share.
 */
#include "platform/sdk/attribution/AttributionRecorder.h"

namespace platform {

std::vector<Json::Value> AttributionRecorder::eventsWithToken(const std::string& token) const {
    // The call's name is tested as well because "setPushToken" records also have a "token" key.
    return where(
        [&token](const Json::Value& record) { return record["call"] == "trackEvent" && record["token"] == token; });
}

AttributionRecorder& attributionRecorder() {
    static AttributionRecorder recorder;
    return recorder;
}

}  // namespace platform
