// The game server's base address: the environment's value when one is set, else the build's setting.
#include <stdlib.h>

#include <gtest/gtest.h>

#include "Adjust/GameApiBaseUrl.h"
#include "Adjust/SdkSettings.h"

namespace {

TEST(GameApiBaseUrl, TheEnvironmentOverridesTheBuildSettingOnlyWithAText) {
    struct Case {
        const char* environment;  // null: unset
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, PELLMOOR_GAME_API_BASE_URL},
        {"", PELLMOOR_GAME_API_BASE_URL},
        {"http://127.0.0.1:40123", "http://127.0.0.1:40123"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment ? c.environment : "(unset)");
        if (c.environment) {
            setenv(kGameApiBaseUrlVariable, c.environment, 1);
        } else {
            unsetenv(kGameApiBaseUrlVariable);
        }
        EXPECT_EQ(gameApiBaseUrl(), c.expected);
    }
    unsetenv(kGameApiBaseUrlVariable);
}

}  // namespace
