#pragma once
// In-process host tests: a fresh engine on the host's view (1136x640 over 568x320), a test clock, quiet
// logs; the engine is reset after each test and must hold no objects then.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/core/EngineReset.h"
#include "engine/core/TimeSource.h"
#include "host/EngineSetup.h"
#include "platform/android/log.h"

namespace host_test {

class HostEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetEngine();
        engine::TimeSource::getInstance()->setTestMode(1704067200LL * 1000000LL, 1000000);
        for (platform::LogRing* ring : {&engine::engineLog(), &platform::androidLog()}) {
            ring->setEcho(false);
            ring->clear();
        }
        host::startView();
    }

    void TearDown() override {
        engine::resetEngine();
        EXPECT_EQ(engine::debug::liveRefCount(), 0u) << "engine objects alive after the reset";
    }
};

}  // namespace host_test
