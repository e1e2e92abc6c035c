#pragma once
// The attribution SDK (stand-in): every call goes, as JSON and in order, to
// platform::attributionRecorder():
//   {"call": "start", "appToken": …, "environment": …, "logLevel": "verbose"}
//   {"call": "trackEvent", "token": …, "revenue": 12.5, "currency": …, "productId": …, "transactionId": …}
//   (revenue and currency, product id and transaction id only when set), "onPause", "onResume",
//   {"call": "setPushToken", "token": …}, {"call": "addSessionCallbackParameter", "key": …, "value": …}.
#include <string>

#include "platform/sdk/attribution/AdjustConfig.h"

namespace adjust {

class Adjust {
public:
    static void start(const AdjustConfig& config);
    static void onPause();
    static void onResume();
    static void setPushToken(const std::string& token);
    // The recorder's scripted device id.
    static std::string getAdid();
    static void trackEvent(const AdjustEvent& event);
    static void addSessionCallbackParameter(const std::string& key, const std::string& value);
};

}  // namespace adjust
