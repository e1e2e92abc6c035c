// The library entry and the device natives, called as the activity calls them.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "AppDelegate.h"
#include "Comm/Comm.h"
#include "Frame/EnvMgr.h"
#include "Pennant/Classes/Pennant_JNI.h"
#include "SingletonManager.h"
#include "Title/Start.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "platform/PlatformReset.h"
#include "platform/android/log.h"
#include "platform/jni/JniRuntime.h"
#include "platform/jni/NativeCall.h"
#include "tests/support/GameTest.h"

// Declared at global scope, because inside app_test the same line would name a different function
// and fail to link.
void appCallbackNativesLinked();

namespace app_test {
namespace {

using Entry = jint (*)(JavaVM*, void*);

// Quitting reaches the server client, which runs its worker thread.
class LibraryEntryThread : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        platform::resetPlatform();
        platform::androidLog().setEcho(false);
        appCallbackNativesLinked();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
    }
    void TearDown() override {
        // The entry point creates the delegate and the fixture holds no owner for it, so it is
        // terminated and deleted here. It is null when a test stopped before calling the entry.
        if (AppDelegate* app = AppDelegate::instance()) {
            app->applicationWillTerminate();
            delete app;
        }
        Pennant_JNI::uninstall();
        GameTest::TearDown();
        platform::resetPlatform();
    }
    // Looks for an exact match of priority, tag and whole text, so a longer message that merely
    // contains the text does not count.
    static bool debugRecord(const std::string& text) {
        for (const platform::LogRecord& record : platform::androidLog().records()) {
            if (record.priority == ANDROID_LOG_DEBUG && record.tag == "main" && record.text == text) return true;
        }
        return false;
    }
};

TEST_F(LibraryEntryThread, MakesTheDelegateWithItsManagersAndTheBridgeOnce) {
    // The symbol is looked up by name at run time, as a Java VM does it, so the lookup fails if
    // the library entry is not exported.
    auto entry = reinterpret_cast<Entry>(dlsym(RTLD_DEFAULT, "JNI_OnLoad"));
    ASSERT_NE(entry, nullptr) << "exported for the host";
    EXPECT_EQ(entry(&platform::jni::javaVM(), nullptr), JNI_VERSION_1_6);
    AppDelegate* app = AppDelegate::instance();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(engine::Application::getInstance(), app);
    EXPECT_TRUE(SingletonManager::checkInstance());
    EXPECT_NE(Pennant_JNI::instance(), nullptr);
    EXPECT_TRUE(debugRecord("JNI_OnLoad"));

    // A second load must keep the existing delegate. The pointer comparison would show a
    // replacement.
    entry(&platform::jni::javaVM(), nullptr);
    EXPECT_EQ(AppDelegate::instance(), app);
}

TEST_F(LibraryEntryThread, DeviceNativesWriteTheirRecordAndReachTheDelegateOnTheEngineThread) {
    // Without a delegate the natives only write their record.
    EXPECT_TRUE(platform::jni::callNative("AppCallback", "restart"));
    // The step gives any work posted to the engine thread its chance to run, so the missing
    // restart line below means that nothing was done, not that it was still waiting.
    step();
    EXPECT_TRUE(debugRecord("restart called."));
    EXPECT_FALSE(engineLogContains("restartWithMsg"));

    auto entry = reinterpret_cast<Entry>(dlsym(RTLD_DEFAULT, "JNI_OnLoad"));
    ASSERT_NE(entry, nullptr);
    entry(&platform::jni::javaVM(), nullptr);
    EXPECT_TRUE(platform::jni::callNative("AppCallback", "setPermissionAllGranted"));
    EXPECT_TRUE(platform::jni::callNative("AppCallback", "restart"));
    // Read before any step: the native has returned, but the flag must still be unset. It turns
    // true after the engine has stepped, which shows that the call crossed over to the engine
    // thread.
    EXPECT_FALSE(AppDelegate::instance()->isPermissionGranted()) << "re-posted, not run on the caller's thread";
    step(2);
    EXPECT_TRUE(debugRecord("setPermissionAllGranted called."));
    EXPECT_TRUE(AppDelegate::instance()->isPermissionGranted());
    EXPECT_NE(Start::g_start, nullptr);

    EXPECT_TRUE(platform::jni::callNative("AppCallback", "showPermissionNeed", true));
    // Quit goes last because it ends the director, and the steps after it let both posted calls
    // run.
    EXPECT_TRUE(platform::jni::callNative("AppCallback", "quit"));
    step(3);
    EXPECT_TRUE(debugRecord("showPermissionNeed called."));
    EXPECT_TRUE(debugRecord("quit called."));
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

}  // namespace
}  // namespace app_test
