#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/android/log.h"
#include "platform/jni/LocalRefs.h"
#include "platform/jni/NativeCall.h"
#include "tests/platform/TestNatives.h"

#define PREFIX_TEXT_(prefix) #prefix
#define PREFIX_TEXT(prefix) PREFIX_TEXT_(prefix)

namespace {

class NativeCall : public ::testing::Test {
protected:
    void SetUp() override {
        platform::androidLog().setEcho(false);
        platform::androidLog().clear();
        receivedNatives().clear();
    }
};

TEST_F(NativeCall, TheSymbolIsBuiltFromThePackageSetting) {
    EXPECT_EQ(platform::jni::packageClassName("AppActivity"), std::string(PELLMOOR_JAVA_PACKAGE) + "/AppActivity");
    // The name the VM would look for is the one the export macro gives the function.
    EXPECT_EQ(platform::jni::findNative("AppCallback", "nativeReceiveLogin"),
              reinterpret_cast<void*>(&PELLMOOR_JNI_FUNCTION(AppCallback, nativeReceiveLogin)));
    EXPECT_EQ(platform::jni::nativeSymbolName("Pennant_Callback", "Generic_Login"),
              std::string(PREFIX_TEXT(PELLMOOR_JNI_PREFIX)) + "_Pennant_1Callback_Generic_1Login")
        << "underscores are escaped as the VM does";
}

TEST_F(NativeCall, ArgumentsArriveAsJavaValuesAndTheirReferencesGoAfterTheCall) {
    const std::size_t refsBefore = platform::jni::localRefCount();
    EXPECT_TRUE(platform::jni::callNative("AppCallback", "nativeReceiveTerms", true, false, jboolean(2)));
    EXPECT_TRUE(platform::jni::callNative("PennantCallback", "GoogleLogin", std::string("type"), "provider", ""));
    EXPECT_EQ(platform::jni::localRefCount(), refsBefore);
    const auto received = receivedNatives().entries();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].name, "nativeReceiveTerms");
    EXPECT_EQ(received[0].arguments, (std::vector<std::string>{"1", "0", "2"}));
    EXPECT_EQ(received[1].arguments, (std::vector<std::string>{"type", "provider", ""}));
}

TEST_F(NativeCall, AMissingNativeIsLoggedAndSkipped) {
    EXPECT_FALSE(platform::jni::callNative("AppCallback", "nativeNobodyExports", "text"));
    EXPECT_TRUE(receivedNatives().entries().empty());
    EXPECT_TRUE(platform::androidLog().contains(platform::jni::nativeSymbolName("AppCallback", "nativeNobodyExports") +
                                                " is missing"));
}

}  // namespace
