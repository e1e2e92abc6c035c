/*
 * Gives the test executable its own natives for AppCallback and PennantCallback, so that a call to
 * one ends in a record. Each native turns its arguments into strings and passes them to receive(),
 * which adds one entry to the single recorder behind receivedNatives(). Tests read whole entries
 * there, or just the names through receivedNames(). The macros generate the natives with common
 * signatures; those taking booleans or six strings are written out at the end.
 */
#include "tests/platform/TestNatives.h"

#include "platform/jni/NativeCall.h"
#include "platform/jni/jni.h"

// Built on the first call and shared by reference from then on, so the recorder exists whenever a
// native first needs it.
platform::Recorder<ReceivedNative>& receivedNatives() {
    static platform::Recorder<ReceivedNative> received;
    return received;
}

// Keeps repeats and the order of entries(): a native received twice is listed twice.
std::vector<std::string> receivedNames() {
    std::vector<std::string> names;
    for (const auto& native : receivedNatives().entries()) names.push_back(native.name);
    return names;
}

namespace {

// A null from GetStringUTFChars becomes a placeholder text, since std::string must not be built
// from a null pointer. The copy is made before the release, after which the characters are no
// longer valid.
std::string text(JNIEnv* env, jstring string) {
    const char* chars = env->GetStringUTFChars(string, nullptr);
    if (!chars) return "<null>";
    std::string copy(chars);
    env->ReleaseStringUTFChars(string, chars);
    return copy;
}

// Must run on the thread that called the native, because the thread id is taken here.
void receive(const char* name, std::vector<std::string> arguments = {}) {
    receivedNatives().add(ReceivedNative{name, std::move(arguments), std::this_thread::get_id()});
}

}  // namespace

// The method argument forms both the exported symbol and, through #method, the recorded name, so
// the two cannot drift apart. The class is not recorded: GenericLogin is stored as just
// "GenericLogin".
#define TEST_NATIVE_NO_ARGUMENTS(className, method) \
    extern "C" JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(className, method)(JNIEnv*, jclass) { receive(#method); }
#define TEST_NATIVE_ONE_STRING(className, method)                                                                     \
    extern "C" JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(className, method)(JNIEnv * env, jclass, jstring first) { \
        receive(#method, {text(env, first)});                                                                         \
    }
#define TEST_NATIVE_THREE_STRINGS(className, method)                                                                \
    extern "C" JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(className, method)(JNIEnv * env, jclass, jstring first, \
                                                                               jstring second, jstring third) {     \
        receive(#method, {text(env, first), text(env, second), text(env, third)});                                  \
    }

TEST_NATIVE_NO_ARGUMENTS(AppCallback, nativeReceiveLogin)
TEST_NATIVE_NO_ARGUMENTS(AppCallback, nativeReceiveLoginCancel)
TEST_NATIVE_ONE_STRING(AppCallback, nativeReceiveLoginError)
TEST_NATIVE_ONE_STRING(AppCallback, nativeReceiveTermsError)
TEST_NATIVE_NO_ARGUMENTS(AppCallback, nativeReceiveLogout)
TEST_NATIVE_ONE_STRING(AppCallback, nativeReceiveLogoutError)
TEST_NATIVE_NO_ARGUMENTS(AppCallback, nativeReceiveDeleteAccount)
TEST_NATIVE_ONE_STRING(AppCallback, nativeReceiveDeleteAccountError)
TEST_NATIVE_NO_ARGUMENTS(AppCallback, nativeReceiveReLogin)
TEST_NATIVE_NO_ARGUMENTS(AppCallback, setPermissionAllGranted)
TEST_NATIVE_NO_ARGUMENTS(AppCallback, restart)
TEST_NATIVE_NO_ARGUMENTS(AppCallback, quit)
TEST_NATIVE_NO_ARGUMENTS(AppCallback, nativeOnProductDetailsComplete)
TEST_NATIVE_ONE_STRING(AppCallback, nativeOnProductDetailsError)
TEST_NATIVE_NO_ARGUMENTS(AppCallback, nativeGetPurchaseResponse)
TEST_NATIVE_ONE_STRING(AppCallback, nativeGetPurchaseCancel)
TEST_NATIVE_ONE_STRING(AppCallback, nativeGetPurchaseError)

TEST_NATIVE_NO_ARGUMENTS(PennantCallback, GenericLogin)
TEST_NATIVE_THREE_STRINGS(PennantCallback, NaverLogin)
TEST_NATIVE_ONE_STRING(PennantCallback, NaverkLoginError)
TEST_NATIVE_THREE_STRINGS(PennantCallback, GoogleLogin)
TEST_NATIVE_ONE_STRING(PennantCallback, GoogleLoginError)
TEST_NATIVE_NO_ARGUMENTS(PennantCallback, LogoutSuccess)
TEST_NATIVE_NO_ARGUMENTS(PennantCallback, ShowLanNotice)

extern "C" JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback,
                                                        nativeReceiveTerms)(JNIEnv*, jclass, jboolean first,
                                                                            jboolean second, jboolean third) {
    // std::to_string promotes a jboolean to int and prints the number, so a raw 2 is recorded as
    // "2" and not folded into "1".
    receive("nativeReceiveTerms", {std::to_string(first), std::to_string(second), std::to_string(third)});
}

extern "C" JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, showPermissionNeed)(JNIEnv*, jclass,
                                                                                         jboolean okOnly) {
    receive("showPermissionNeed", {std::to_string(okOnly)});
}

extern "C" JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeOnProductDetailsResponse)(
    JNIEnv* env, jclass, jstring id, jstring title, jstring currencyCode, jstring currencySign, jstring price,
    jstring description) {
    // A braced list is evaluated left to right, so the strings are read and stored in parameter
    // order.
    receive("nativeOnProductDetailsResponse", {text(env, id), text(env, title), text(env, currencyCode),
                                               text(env, currencySign), text(env, price), text(env, description)});
}
