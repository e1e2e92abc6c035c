#pragma once
// A property set of the analytics SDK (stand-in). Setting a key already present replaces its value.
#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

namespace thinkingdata {

class TDJSONObject {
public:
    void setString(const std::string& key, const std::string& value);
    void setNumber(const std::string& key, int32_t value);
    void setNumber(const std::string& key, int64_t value);
    void setNumber(const std::string& key, double value);
    void setBool(const std::string& key, bool value);
    // A date-time text in the form "%Y-%m-%d %H:%M:%S".
    void setDateTime(const std::string& key, const std::string& dateTime);
    // Taken by value: a snapshot of a thousand toys is handed over without copying it.
    void setJsonObject(const std::string& key, TDJSONObject value);
    void setList(const std::string& key, std::vector<TDJSONObject> values);

    // The properties as JSON, for the recorder; a date-time is kept as its text.
    const Json::Value& toJson() const { return _values; }

private:
    Json::Value _values{Json::objectValue};
};

// An event that the service counts once per device.
class TDFirstEventModel {
public:
    explicit TDFirstEventModel(std::string eventName, std::string firstCheckId = "");

    void setProperties(const TDJSONObject& properties) { _properties = properties; }
    const std::string& eventName() const { return _eventName; }
    const std::string& firstCheckId() const { return _firstCheckId; }
    const TDJSONObject& properties() const { return _properties; }

private:
    std::string _eventName;
    std::string _firstCheckId;
    TDJSONObject _properties;
};

}  // namespace thinkingdata
