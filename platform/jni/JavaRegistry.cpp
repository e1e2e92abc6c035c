#include "platform/jni/JavaRegistry.h"

#include <utility>
#include <vector>

#include "platform/android/log.h"
#include "platform/jni/BuiltInClasses.h"

// A method of the Java side. Removing one only marks it, so that an id the game keeps stays valid.
struct _jmethodID {
    std::string className;
    std::string name;
    std::string signatureText;
    platform::jni::MethodSignature signature;
    bool isStatic = false;
    bool present = false;
    platform::jni::JavaMethod handler;
};

namespace platform::jni {
namespace {

const char* const kTag = "JNI";

// Variadic arguments arrive promoted: small integers as int, float as double. Bytes, chars and
// shorts are kept as their int value, so that JavaCall::intArgument reads any of them.
jvalue readArgument(JavaType type, va_list& arguments) {
    jvalue value = javaVoid();
    switch (type) {
        case JavaType::Boolean: value.z = static_cast<jboolean>(va_arg(arguments, int)); break;
        case JavaType::Byte: value.i = static_cast<jbyte>(va_arg(arguments, int)); break;
        case JavaType::Char: value.i = static_cast<jchar>(va_arg(arguments, int)); break;
        case JavaType::Short: value.i = static_cast<jshort>(va_arg(arguments, int)); break;
        case JavaType::Int: value.i = va_arg(arguments, jint); break;
        case JavaType::Long: value.j = va_arg(arguments, jlong); break;
        case JavaType::Float: value.f = static_cast<jfloat>(va_arg(arguments, double)); break;
        case JavaType::Double: value.d = va_arg(arguments, double); break;
        case JavaType::Object: value.l = va_arg(arguments, jobject); break;
        case JavaType::Void: break;
    }
    return value;
}

}  // namespace

JavaRegistry& JavaRegistry::instance() {
    static JavaRegistry registry;
    return registry;
}

JavaRegistry::JavaRegistry() { addBuiltIns(); }

JavaRegistry::~JavaRegistry() = default;

void JavaRegistry::addBuiltIns() {
    for (const auto& method : builtInMethods()) {
        add(method.className, method.name, method.signature, false, method.handler);
    }
}

bool JavaRegistry::addStaticMethod(const std::string& className, const std::string& name, const std::string& signature,
                                   JavaMethod method) {
    return add(className, name, signature, true, std::move(method));
}

bool JavaRegistry::addMethod(const std::string& className, const std::string& name, const std::string& signature,
                             JavaMethod method) {
    return add(className, name, signature, false, std::move(method));
}

bool JavaRegistry::add(const std::string& className, const std::string& name, const std::string& signature,
                       bool isStatic, JavaMethod method) {
    const auto parsed = parseSignature(signature);
    if (!parsed) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "Malformed signature %s of %s.%s", signature.c_str(),
                            className.c_str(), name.c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    auto& entry = _methods[Key(className, name, signature)];
    if (!entry) entry = std::make_unique<_jmethodID>();
    *entry = _jmethodID{className, name, signature, *parsed, isStatic, true, std::move(method)};
    return true;
}

void JavaRegistry::removeMethod(const std::string& className, const std::string& name) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto& [key, entry] : _methods) {
        if (entry->className == className && entry->name == name) entry->present = false;
    }
}

void JavaRegistry::removeClass(const std::string& className) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto& [key, entry] : _methods) {
        if (entry->className == className) entry->present = false;
    }
}

void JavaRegistry::reset() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        for (auto& [key, entry] : _methods) entry->present = false;
    }
    addBuiltIns();
}

bool JavaRegistry::hasClass(const std::string& className) const {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const auto& [key, entry] : _methods) {
        if (entry->present && entry->className == className) return true;
    }
    return false;
}

jmethodID JavaRegistry::findMethod(const std::string& className, const std::string& name, const std::string& signature,
                                   bool isStatic) const {
    std::lock_guard<std::mutex> lock(_mutex);
    const auto found = _methods.find(Key(className, name, signature));
    if (found == _methods.end()) return nullptr;
    const auto& entry = found->second;
    return entry->present && entry->isStatic == isStatic ? entry.get() : nullptr;
}

jvalue JavaRegistry::invoke(jmethodID method, jobject self, bool isStatic, JavaType result, va_list arguments) {
    if (!method) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "Call through a null method id");
        return javaVoid();
    }
    MethodSignature signature;
    JavaMethod handler;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!method->present || method->isStatic != isStatic || method->signature.result != result) {
            __android_log_print(ANDROID_LOG_ERROR, kTag, "Call of %s.%s%s does not match a present method",
                                method->className.c_str(), method->name.c_str(), method->signatureText.c_str());
            return javaVoid();
        }
        signature = method->signature;
        handler = method->handler;
    }
    std::vector<jvalue> values;
    va_list copy;
    va_copy(copy, arguments);
    for (JavaType type : signature.arguments) values.push_back(readArgument(type, copy));
    va_end(copy);
    return handler(JavaCall(self, std::move(values)));
}

}  // namespace platform::jni
