#pragma once
// What the attribution SDK was asked, one JSON record per call in order (see Adjust.h).
#include <string>
#include <vector>

#include <json/value.h>

#include "platform/common/JsonCallRecorder.h"

namespace platform {

class AttributionRecorder : public JsonCallRecorder {
public:
    // "trackEvent" records of that token.
    std::vector<Json::Value> eventsWithToken(const std::string& token) const;

    void setAdid(const std::string& adid) { setId(adid); }
    std::string adid() const { return id(); }

    // No records, no device id.
    void reset() { resetRecords(); }
};

AttributionRecorder& attributionRecorder();

}  // namespace platform
