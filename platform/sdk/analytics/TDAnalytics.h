#pragma once
// The analytics SDK (stand-in): every call goes, as JSON and in order, to platform::analyticsRecorder().
// An empty application id addresses the default instance.
#include <string>

#include "platform/sdk/analytics/TDJSONObject.h"

namespace thinkingdata {

class TDAnalytics {
public:
    static void init(const std::string& appId, const std::string& serverUrl);
    // The recorder's scripted distinct id.
    static std::string getDistinctId(const std::string& appId = "");
    static void login(const std::string& accountId, const std::string& appId = "");
    // The SDK's default set of automatic events.
    static void enableAutoTrack(const std::string& appId = "");

    static void setSuperProperties(const TDJSONObject& properties, const std::string& appId = "");
    static void userSet(const TDJSONObject& properties, const std::string& appId = "");
    static void userSetOnce(const TDJSONObject& properties, const std::string& appId = "");

    static void track(const std::string& eventName, const std::string& appId = "");
    static void track(const std::string& eventName, const TDJSONObject& properties, const std::string& appId = "");
    static void trackFirst(const TDFirstEventModel& event, const std::string& appId = "");
};

}  // namespace thinkingdata
