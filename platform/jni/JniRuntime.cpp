#include "platform/jni/JniRuntime.h"

#include <atomic>
#include <cstdarg>
#include <cstring>

#include "platform/android/log.h"
#include "platform/jni/JavaObject.h"
#include "platform/jni/JavaRegistry.h"
#include "platform/jni/LocalRefs.h"

namespace platform::jni {
namespace {

const char* const kTag = "JNI";

std::atomic<int> g_outstandingUtfChars{0};

std::string& threadException() {
    thread_local std::string description;
    return description;
}

void setPendingException(const std::string& description) { threadException() = description; }

std::string className(jclass clazz) {
    const auto object = objectAs<JavaClass>(clazz);
    return object ? object->name() : std::string();
}

jmethodID lookUp(jclass clazz, const char* name, const char* signature, bool isStatic) {
    const std::string methodName = name ? name : "";
    const std::string methodSignature = signature ? signature : "";
    const jmethodID method =
        JavaRegistry::instance().findMethod(className(clazz), methodName, methodSignature, isStatic);
    if (!method) {
        setPendingException("java/lang/NoSuchMethodError: " + className(clazz) + "." + methodName + methodSignature);
    }
    return method;
}

jvalue invoke(jmethodID method, jobject self, bool isStatic, JavaType result, va_list arguments) {
    return JavaRegistry::instance().invoke(method, self, isStatic, result, arguments);
}

}  // namespace

JavaVM& javaVM() {
    static JavaVM vm;
    return vm;
}

JNIEnv* env() {
    static JNIEnv sharedEnv;
    return &sharedEnv;
}

int outstandingUtfChars() { return g_outstandingUtfChars.load(); }

std::string pendingException() { return threadException(); }

}  // namespace platform::jni

using platform::jni::JavaType;

jclass _JNIEnv::FindClass(const char* name) {
    const std::string className = name ? name : "";
    if (!platform::jni::JavaRegistry::instance().hasClass(className)) {
        platform::jni::setPendingException("java/lang/NoClassDefFoundError: " + className);
        return nullptr;
    }
    return platform::jni::newLocalClass(className);
}

jmethodID _JNIEnv::GetStaticMethodID(jclass clazz, const char* name, const char* signature) {
    return platform::jni::lookUp(clazz, name, signature, true);
}

jmethodID _JNIEnv::GetMethodID(jclass clazz, const char* name, const char* signature) {
    return platform::jni::lookUp(clazz, name, signature, false);
}

void _JNIEnv::CallStaticVoidMethod(jclass, jmethodID method, ...) {
    va_list arguments;
    va_start(arguments, method);
    platform::jni::invoke(method, nullptr, true, JavaType::Void, arguments);
    va_end(arguments);
}

jint _JNIEnv::CallStaticIntMethod(jclass, jmethodID method, ...) {
    va_list arguments;
    va_start(arguments, method);
    const jvalue result = platform::jni::invoke(method, nullptr, true, JavaType::Int, arguments);
    va_end(arguments);
    return result.i;
}

jboolean _JNIEnv::CallStaticBooleanMethod(jclass, jmethodID method, ...) {
    va_list arguments;
    va_start(arguments, method);
    const jvalue result = platform::jni::invoke(method, nullptr, true, JavaType::Boolean, arguments);
    va_end(arguments);
    return result.z;
}

jobject _JNIEnv::CallStaticObjectMethod(jclass, jmethodID method, ...) {
    va_list arguments;
    va_start(arguments, method);
    const jvalue result = platform::jni::invoke(method, nullptr, true, JavaType::Object, arguments);
    va_end(arguments);
    return result.l;
}

jobject _JNIEnv::NewObject(jclass, jmethodID constructor, ...) {
    va_list arguments;
    va_start(arguments, constructor);
    const jvalue result = platform::jni::invoke(constructor, nullptr, false, JavaType::Void, arguments);
    va_end(arguments);
    return result.l;
}

jboolean _JNIEnv::CallBooleanMethod(jobject object, jmethodID method, ...) {
    va_list arguments;
    va_start(arguments, method);
    const jvalue result = platform::jni::invoke(method, object, false, JavaType::Boolean, arguments);
    va_end(arguments);
    return result.z;
}

jstring _JNIEnv::NewStringUTF(const char* text) { return text ? platform::jni::newLocalString(text) : nullptr; }

const char* _JNIEnv::GetStringUTFChars(jstring string, jboolean* isCopy) {
    if (isCopy) *isCopy = JNI_TRUE;
    if (!platform::jni::objectAs<platform::jni::JavaString>(string)) {
        __android_log_print(ANDROID_LOG_ERROR, platform::jni::kTag,
                            "GetStringUTFChars of a null or non-string reference");
        return nullptr;
    }
    const std::string text = platform::jni::stringText(string);
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    ++platform::jni::g_outstandingUtfChars;
    return copy;
}

void _JNIEnv::ReleaseStringUTFChars(jstring, const char* chars) {
    if (!chars) return;
    delete[] chars;
    --platform::jni::g_outstandingUtfChars;
}

void _JNIEnv::DeleteLocalRef(jobject object) {
    if (!platform::jni::deleteLocalRef(object)) {
        __android_log_print(ANDROID_LOG_ERROR, platform::jni::kTag,
                            "DeleteLocalRef of a reference this thread does not hold");
    }
}

jboolean _JNIEnv::ExceptionCheck() { return platform::jni::pendingException().empty() ? JNI_FALSE : JNI_TRUE; }

void _JNIEnv::ExceptionClear() { platform::jni::setPendingException(""); }

jint _JavaVM::AttachCurrentThread(JNIEnv** env, void*) {
    if (env) *env = platform::jni::env();
    return JNI_OK;
}

jint _JavaVM::DetachCurrentThread() { return JNI_OK; }

jint _JavaVM::GetEnv(void** env, jint) {
    if (env) *env = platform::jni::env();
    return JNI_OK;
}
