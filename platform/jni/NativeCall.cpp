#include "platform/jni/NativeCall.h"

#include <dlfcn.h>

#include <atomic>

#include "platform/android/log.h"

namespace platform::jni {
namespace {

std::atomic<void*> g_nativeLibrary{nullptr};

// JNI's short-name mangling: '/' separates, '_' is escaped as "_1".
std::string mangle(const std::string& name) {
    std::string mangled;
    for (char c : name) {
        if (c == '/') {
            mangled += '_';
        } else if (c == '_') {
            mangled += "_1";
        } else {
            mangled += c;
        }
    }
    return mangled;
}

}  // namespace

std::string packageClassName(const std::string& simpleClassName) {
    return std::string(PELLMOOR_JAVA_PACKAGE) + "/" + simpleClassName;
}

std::string nativeSymbolName(const std::string& simpleClassName, const std::string& method) {
    return "Java_" + mangle(packageClassName(simpleClassName)) + "_" + mangle(method);
}

void setNativeLibrary(void* handle) { g_nativeLibrary = handle; }

void* findNative(const std::string& simpleClassName, const std::string& method) {
    const std::string symbol = nativeSymbolName(simpleClassName, method);
    void* found = nullptr;
    if (void* library = g_nativeLibrary.load()) found = dlsym(library, symbol.c_str());
    if (!found) found = dlsym(RTLD_DEFAULT, symbol.c_str());
    if (!found) __android_log_print(ANDROID_LOG_ERROR, "JNI", "Native %s is missing; call skipped", symbol.c_str());
    return found;
}

}  // namespace platform::jni
