/*
 * Records attribution calls as JSON objects on the shared recorder, in the order they come.
 * record() starts an entry with the call's name, and the methods add their fields. getAdid() only
 * reads the recorder's id and adds no record.
 */
#include "platform/sdk/attribution/Adjust.h"

#include "platform/sdk/attribution/AttributionRecorder.h"

namespace adjust {
namespace {

Json::Value record(const char* call) {
    Json::Value entry(Json::objectValue);
    entry["call"] = call;
    return entry;
}

}  // namespace

void Adjust::start(const AdjustConfig& config) {
    Json::Value entry = record("start");
    entry["appToken"] = config.getAppToken();
    entry["environment"] = config.getEnvironment();
    // Written as a name, not a number; a config whose level was never set records "info".
    entry["logLevel"] = logLevelName(config.getLogLevel());
    platform::attributionRecorder().add(entry);
}

void Adjust::onPause() { platform::attributionRecorder().add(record("onPause")); }

void Adjust::onResume() { platform::attributionRecorder().add(record("onResume")); }

void Adjust::setPushToken(const std::string& token) {
    Json::Value entry = record("setPushToken");
    entry["token"] = token;
    platform::attributionRecorder().add(entry);
}

std::string Adjust::getAdid() { return platform::attributionRecorder().adid(); }

void Adjust::trackEvent(const AdjustEvent& event) {
    Json::Value entry = record("trackEvent");
    entry["token"] = event.getEventToken();
    // Asks the flag and not the amount, since zero is a valid revenue: setRevenue(0, "USD")
    // records both keys, while an event without revenue has neither.
    if (event.hasRevenue()) {
        entry["revenue"] = event.getRevenue();
        entry["currency"] = event.getCurrency();
    }
    // The product id has no flag, so an empty one counts as not set.
    if (!event.getProductId().empty()) entry["productId"] = event.getProductId();
    // Here the flag decides, so a transaction id set to an empty text is still recorded.
    if (event.hasTransactionId()) entry["transactionId"] = event.getTransactionId();
    platform::attributionRecorder().add(entry);
}

void Adjust::addSessionCallbackParameter(const std::string& key, const std::string& value) {
    Json::Value entry = record("addSessionCallbackParameter");
    entry["key"] = key;
    entry["value"] = value;
    platform::attributionRecorder().add(entry);
}

}  // namespace adjust
