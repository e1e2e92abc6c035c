#include "platform/jni/JniHelper.h"

#include <atomic>

#include "platform/android/log.h"
#include "platform/jni/JniRuntime.h"

namespace engine {
namespace {

const char* const kTag = "JniHelper";

std::atomic<JavaVM*>& currentVM() {
    static std::atomic<JavaVM*> vm{&platform::jni::javaVM()};
    return vm;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { currentVM() = vm; }

JavaVM* JniHelper::getJavaVM() { return currentVM(); }

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = getJavaVM();
    if (!vm) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "No Java VM is set");
        return nullptr;
    }
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    if (vm->AttachCurrentThread(&env, nullptr) == JNI_OK) return env;
    __android_log_print(ANDROID_LOG_ERROR, kTag, "Failed to attach the thread to the Java VM");
    return nullptr;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    if (!className || !methodName || !signature) return false;
    JNIEnv* env = getEnv();
    if (!env) return false;
    jclass classID = env->FindClass(className);
    if (!classID) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "Failed to find class %s", className);
        env->ExceptionClear();
        return false;
    }
    jmethodID methodID = env->GetStaticMethodID(classID, methodName, signature);
    if (!methodID) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "Failed to find static method id of %s", methodName);
        env->ExceptionClear();
        env->DeleteLocalRef(classID);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

std::string JniHelper::jstring2string(jstring string) {
    if (!string) return std::string();
    JNIEnv* env = getEnv();
    if (!env) return std::string();
    const char* chars = env->GetStringUTFChars(string, nullptr);
    if (!chars) return std::string();
    std::string text(chars);
    env->ReleaseStringUTFChars(string, chars);
    return text;
}

}  // namespace engine
