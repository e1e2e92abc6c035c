#include "platform/common/JsonCallRecorder.h"

namespace platform {

std::vector<Json::Value> JsonCallRecorder::callsNamed(const std::string& call) const {
    return where([&call](const Json::Value& record) { return record["call"] == call; });
}

void JsonCallRecorder::setId(const std::string& id) {
    std::lock_guard<std::mutex> lock(_mutex);
    _id = id;
}

std::string JsonCallRecorder::id() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _id;
}

void JsonCallRecorder::resetRecords() {
    clear();
    setId("");
}

}  // namespace platform
