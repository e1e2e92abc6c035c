#include "platform/PlatformReset.h"

#include "platform/jni/JavaRegistry.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "platform/sdk/pennant/PennantStandIn.h"

namespace platform {

void resetPlatform() {
    jni::JavaRegistry::instance().reset();
    PennantStandIn::instance().reset();
    analyticsRecorder().reset();
    attributionRecorder().reset();
}

}  // namespace platform
