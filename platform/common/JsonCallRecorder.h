#pragma once
// What an SDK stand-in was asked, one JSON object per call named by its "call" member, and the one id the
// SDK hands back to the game (tests set it).
#include <mutex>
#include <string>
#include <vector>

#include <json/value.h>

#include "platform/common/Recorder.h"

namespace platform {

class JsonCallRecorder : public Recorder<Json::Value> {
public:
    std::vector<Json::Value> callsNamed(const std::string& call) const;

protected:
    void setId(const std::string& id);
    std::string id() const;
    // No records, no id.
    void resetRecords();

private:
    mutable std::mutex _mutex;  // guards _id
    std::string _id;
};

}  // namespace platform
