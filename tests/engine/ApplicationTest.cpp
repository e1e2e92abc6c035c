/*
 * Checks the application singleton and the simulated device state behind it. Constructing an
 * application is enough to make it the current instance, and destroying it clears that instance,
 * so each test keeps its object in a local scope. The lifecycle test drives virtual calls through
 * the base pointer and reads them back from a list in the derived object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "tests/support/EngineTest.h"

namespace {

// Records which slot the engine reached through a base pointer.
class RecordingApp : public engine::Application {
public:
    std::vector<std::string> calls;
    bool applicationDidFinishLaunching() override { calls.push_back("launch"); return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    void applicationWillTerminate() override { calls.push_back("terminate"); }
    void initGLContextAttrs() override { calls.push_back("attrs"); }
};

}  // namespace

class ApplicationTest : public testkit::EngineTest {};

TEST_F(ApplicationTest, OverriddenSlotsAreReachedThroughTheBaseInstance) {
    RecordingApp app;
    engine::Application* base = engine::Application::getInstance();
    // Asserted rather than expected, because the calls below go through this pointer and would
    // crash on null.
    ASSERT_EQ(base, &app);
    base->initGLContextAttrs();
    EXPECT_TRUE(base->applicationDidFinishLaunching());
    base->applicationDidEnterBackground();
    base->applicationWillEnterForeground();
    base->applicationWillTerminate();
    // Comparing the whole list catches a missing, doubled or misrouted call as well as a wrong
    // order.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launch", "background", "foreground", "terminate"}));
}

TEST_F(ApplicationTest, InstanceIsGoneWithTheApplication) {
    { RecordingApp app; }
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

TEST_F(ApplicationTest, DeviceLanguageDpiAndOpenedUrlsAreSettableAndRecorded) {
    RecordingApp app;
    EXPECT_EQ(engine::Device::getDPI(), 320);
    EXPECT_STREQ(app.getCurrentLanguageCode(), "en");

    engine::Application::setDeviceLanguage(engine::LanguageType::TRADITIONAL_CHINESE, "zh-tw");
    engine::Device::setDPI(480);
    EXPECT_EQ(app.getCurrentLanguage(), engine::LanguageType::TRADITIONAL_CHINESE);
    EXPECT_STREQ(app.getCurrentLanguageCode(), "zh-tw");
    EXPECT_EQ(engine::Device::getDPI(), 480);

    EXPECT_TRUE(app.openURL("https://example.invalid/help"));
    EXPECT_EQ(app.getOpenedURLs(), std::vector<std::string>{"https://example.invalid/help"});

    // One reset restores both values changed above: 480 returns to 320, and the language returns
    // to English.
    engine::Device::resetState();
    EXPECT_EQ(engine::Device::getDPI(), 320);
    EXPECT_EQ(app.getCurrentLanguage(), engine::LanguageType::ENGLISH);
}
