/*
 * Stores typed values by key in one JSON object, where the setter chosen decides the JSON type,
 * and builds the first-event model.
 */
#include "platform/sdk/analytics/TDJSONObject.h"

#include <utility>

namespace thinkingdata {

void TDJSONObject::setString(const std::string& key, const std::string& value) { _values[key] = value; }

void TDJSONObject::setNumber(const std::string& key, int32_t value) { _values[key] = Json::Int(value); }

// Kept as a 64-bit integer because a double is exact only up to 2^53: 9007199254740993 would
// become 9007199254740992.
void TDJSONObject::setNumber(const std::string& key, int64_t value) { _values[key] = Json::Int64(value); }

void TDJSONObject::setNumber(const std::string& key, double value) { _values[key] = value; }

void TDJSONObject::setBool(const std::string& key, bool value) { _values[key] = value; }

void TDJSONObject::setDateTime(const std::string& key, const std::string& dateTime) { _values[key] = dateTime; }

// Only the parameter is emptied by the move; a caller that passes a named set without std::move
// keeps its own.
void TDJSONObject::setJsonObject(const std::string& key, TDJSONObject value) {
    _values[key] = std::move(value._values);
}

void TDJSONObject::setList(const std::string& key, std::vector<TDJSONObject> values) {
    // Made an array from the start, so an empty list is stored as [] and not as null.
    Json::Value list(Json::arrayValue);
    for (auto& value : values) list.append(std::move(value._values));
    _values[key] = std::move(list);
}

TDFirstEventModel::TDFirstEventModel(std::string eventName, std::string firstCheckId)
    : _eventName(std::move(eventName)), _firstCheckId(std::move(firstCheckId)) {}

}  // namespace thinkingdata
