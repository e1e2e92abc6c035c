#pragma once
// What the attribution SDK was asked, one JSON record per call in order (see Adjust.h).
#include <mutex>
#include <string>
#include <vector>

#include <json/value.h>

#include "platform/common/Recorder.h"

namespace platform {

class AttributionRecorder : public Recorder<Json::Value> {
public:
    std::vector<Json::Value> callsNamed(const std::string& call) const;
    // "trackEvent" records of that token.
    std::vector<Json::Value> eventsWithToken(const std::string& token) const;

    void setAdid(const std::string& adid);
    std::string adid() const;

    // No records, no device id.
    void reset();

private:
    mutable std::mutex _mutex;  // guards _adid
    std::string _adid;
};

AttributionRecorder& attributionRecorder();

}  // namespace platform
