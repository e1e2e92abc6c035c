#include "tests/platform/PlatformTest.h"

#include <json/reader.h>

#include <sstream>

#include "platform/PlatformReset.h"
#include "platform/android/log.h"

void PlatformTest::SetUp() {
    platform::resetPlatform();
    platform::androidLog().setEcho(false);
    platform::androidLog().clear();
}

void PlatformTest::TearDown() { platform::resetPlatform(); }

Json::Value parseJson(const std::string& text) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream stream(text);
    EXPECT_TRUE(Json::parseFromStream(builder, stream, &value, &errors)) << errors;
    return value;
}
