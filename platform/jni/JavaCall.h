#pragma once
// One call into the stand-in's Java side: the receiver and the arguments, decoded by the signature.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/jni/jni.h"

namespace platform::jni {

class JavaCall {
public:
    JavaCall(jobject self, std::vector<jvalue> arguments);

    // Null for a static method.
    jobject self() const { return _self; }
    std::size_t argumentCount() const { return _arguments.size(); }

    // An index past the arguments reads as false, 0 or null. intArgument also reads bytes, chars, shorts.
    bool booleanArgument(std::size_t index) const;
    jint intArgument(std::size_t index) const;
    jlong longArgument(std::size_t index) const;
    jobject objectArgument(std::size_t index) const;
    // Empty text for a null reference or an object that is not a string.
    std::string stringArgument(std::size_t index) const;

private:
    jvalue argument(std::size_t index) const;

    jobject _self;
    std::vector<jvalue> _arguments;
};

// Results of a Java-side method. An object result is a new local reference that the caller owns.
jvalue javaVoid();
jvalue javaBoolean(bool value);
jvalue javaInt(jint value);
jvalue javaObject(jobject value);
jvalue javaString(const std::string& text);

}  // namespace platform::jni
