#pragma once
// How the stand-in activity and SDKs call the game's exported natives: by the Java-facing class
// ("AppCallback") and method name, as the VM would, through the symbol it would look for.
#include <string>

#include "platform/jni/JniRuntime.h"
#include "platform/jni/LocalRefs.h"
#include "platform/jni/jni.h"

// Names a native export of a class of the activity's package, e.g.
//   extern "C" JNIEXPORT void JNICALL PELLMOOR_JNI_FUNCTION(AppCallback, nativeReceiveLogin)(JNIEnv*, jclass)
// The prefix ("Java_com_zelocorp_pellmoor") comes from the package setting.
#define PELLMOOR_JNI_PASTE_(prefix, className, method) prefix##_##className##_##method
#define PELLMOOR_JNI_PASTE(prefix, className, method) PELLMOOR_JNI_PASTE_(prefix, className, method)
#define PELLMOOR_JNI_FUNCTION(className, method) PELLMOOR_JNI_PASTE(PELLMOOR_JNI_PREFIX, className, method)

namespace platform::jni {

// "AppActivity" -> "com/zelocorp/pellmoor/AppActivity".
std::string packageClassName(const std::string& simpleClassName);
// "AppCallback", "nativeReceiveLogin" -> "Java_com_zelocorp_pellmoor_AppCallback_nativeReceiveLogin".
std::string nativeSymbolName(const std::string& simpleClassName, const std::string& method);

// Natives are looked up in this library first (the host's dlopen handle), then in the whole process.
void setNativeLibrary(void* handle);
// Null, with a logged error, when the process has no such native.
void* findNative(const std::string& simpleClassName, const std::string& method);

namespace detail {
inline jstring nativeArgument(const std::string& text) { return newLocalString(text); }
inline jstring nativeArgument(const char* text) { return newLocalString(text ? text : ""); }
inline jboolean nativeArgument(bool value) { return value ? JNI_TRUE : JNI_FALSE; }
inline jboolean nativeArgument(jboolean value) { return value; }
inline jint nativeArgument(jint value) { return value; }
}  // namespace detail

// Calls the native on the calling thread with the env, the class object and the arguments (texts
// become Java strings, bools Java booleans), inside a local frame, as a Java-to-native call is.
// A missing native is logged and skipped: false.
template <class... Arguments>
bool callNative(const std::string& simpleClassName, const std::string& method, const Arguments&... arguments) {
    void* symbol = findNative(simpleClassName, method);
    if (!symbol) return false;
    LocalFrame frame;
    using Native = void (*)(JNIEnv*, jclass, decltype(detail::nativeArgument(arguments))...);
    const jclass clazz = newLocalClass(packageClassName(simpleClassName));
    reinterpret_cast<Native>(symbol)(env(), clazz, detail::nativeArgument(arguments)...);
    return true;
}

}  // namespace platform::jni
