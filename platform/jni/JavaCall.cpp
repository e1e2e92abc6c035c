#include "platform/jni/JavaCall.h"

#include <utility>

#include "platform/jni/JavaObject.h"
#include "platform/jni/LocalRefs.h"

namespace platform::jni {

JavaCall::JavaCall(jobject self, std::vector<jvalue> arguments) : _self(self), _arguments(std::move(arguments)) {}

jvalue JavaCall::argument(std::size_t index) const {
    return index < _arguments.size() ? _arguments[index] : javaVoid();
}

bool JavaCall::booleanArgument(std::size_t index) const { return argument(index).z != JNI_FALSE; }

jint JavaCall::intArgument(std::size_t index) const { return argument(index).i; }

jlong JavaCall::longArgument(std::size_t index) const { return argument(index).j; }

jobject JavaCall::objectArgument(std::size_t index) const { return argument(index).l; }

std::string JavaCall::stringArgument(std::size_t index) const { return stringText(objectArgument(index)); }

jvalue javaVoid() {
    jvalue value;
    value.j = 0;
    return value;
}

jvalue javaBoolean(bool value) {
    jvalue result = javaVoid();
    result.z = value ? JNI_TRUE : JNI_FALSE;
    return result;
}

jvalue javaInt(jint value) {
    jvalue result = javaVoid();
    result.i = value;
    return result;
}

jvalue javaObject(jobject value) {
    jvalue result = javaVoid();
    result.l = value;
    return result;
}

jvalue javaString(const std::string& text) { return javaObject(newLocalString(text)); }

}  // namespace platform::jni
