/*
 * Resets the platform before and after each test, then quiets and empties the Android log.
 */
#include "tests/platform/PlatformTest.h"

#include "platform/PlatformReset.h"
#include "platform/android/log.h"

void PlatformTest::SetUp() {
    platform::resetPlatform();
    platform::androidLog().setEcho(false);
    platform::androidLog().clear();
}

void PlatformTest::TearDown() { platform::resetPlatform(); }
