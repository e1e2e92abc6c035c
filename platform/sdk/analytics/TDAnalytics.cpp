/*
 * Turns SDK calls into JSON objects and appends them to the shared analytics recorder. record()
 * builds the common part, the call's name and the application id, and the calling method adds its
 * own fields before it hands the entry over. Reading the distinct id is the exception: it takes
 * the recorder's value and leaves no record.
 */
#include "platform/sdk/analytics/TDAnalytics.h"

#include <utility>

#include "platform/sdk/analytics/AnalyticsRecorder.h"

namespace thinkingdata {
namespace {

// An empty application id is still written, so the entry has its "appId" key either way.
Json::Value record(const char* call, const std::string& appId) {
    Json::Value entry(Json::objectValue);
    entry["call"] = call;
    entry["appId"] = appId;
    return entry;
}

// Serves the calls that carry a property set and nothing else; `call` becomes the record's name,
// which readers filter by.
void recordProperties(const char* call, const TDJSONObject& properties, const std::string& appId) {
    Json::Value entry = record(call, appId);
    // The assignment copies the JSON, so later changes to the caller's set do not reach the
    // record.
    entry["properties"] = properties.toJson();
    platform::analyticsRecorder().add(std::move(entry));
}

}  // namespace

void TDAnalytics::init(const std::string& appId, const std::string& serverUrl) {
    Json::Value entry = record("init", appId);
    entry["serverUrl"] = serverUrl;
    platform::analyticsRecorder().add(entry);
}

// The application id is ignored: every instance gets the same id.
std::string TDAnalytics::getDistinctId(const std::string&) { return platform::analyticsRecorder().distinctId(); }

void TDAnalytics::login(const std::string& accountId, const std::string& appId) {
    Json::Value entry = record("login", appId);
    entry["accountId"] = accountId;
    platform::analyticsRecorder().add(entry);
}

void TDAnalytics::enableAutoTrack(const std::string& appId) {
    platform::analyticsRecorder().add(record("enableAutoTrack", appId));
}

void TDAnalytics::setSuperProperties(const TDJSONObject& properties, const std::string& appId) {
    recordProperties("setSuperProperties", properties, appId);
}

void TDAnalytics::userSet(const TDJSONObject& properties, const std::string& appId) {
    recordProperties("userSet", properties, appId);
}

void TDAnalytics::userSetOnce(const TDJSONObject& properties, const std::string& appId) {
    recordProperties("userSetOnce", properties, appId);
}

// Passes an empty set on, so the record still has "properties", as an empty object, and the call
// is recorded once.
void TDAnalytics::track(const std::string& eventName, const std::string& appId) {
    track(eventName, TDJSONObject(), appId);
}

void TDAnalytics::track(const std::string& eventName, const TDJSONObject& properties, const std::string& appId) {
    Json::Value entry = record("track", appId);
    entry["event"] = eventName;
    entry["properties"] = properties.toJson();
    platform::analyticsRecorder().add(entry);
}

// Both "firstCheckId" and "properties" are written even if the model was given neither; they are
// then an empty text and an empty object.
void TDAnalytics::trackFirst(const TDFirstEventModel& event, const std::string& appId) {
    Json::Value entry = record("trackFirst", appId);
    entry["event"] = event.eventName();
    entry["firstCheckId"] = event.firstCheckId();
    entry["properties"] = event.properties().toJson();
    platform::analyticsRecorder().add(entry);
}

}  // namespace thinkingdata
