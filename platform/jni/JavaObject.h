#pragma once
// The objects of the stand-in's Java side. References (jobject) point at them; they live as long as
// a reference or a container holds them.
#include <memory>
#include <string>

#include "platform/jni/jni.h"

namespace platform::jni {

class JavaObject {
public:
    explicit JavaObject(std::string className);
    virtual ~JavaObject();

    // Slash form, as FindClass takes it: "java/lang/String".
    const std::string& className() const { return _className; }

private:
    std::string _className;
};

class JavaString : public JavaObject {
public:
    explicit JavaString(std::string utf8);

    const std::string& text() const { return _text; }

private:
    std::string _text;
};

// What FindClass answers: the class object of a class of the Java side.
class JavaClass : public JavaObject {
public:
    explicit JavaClass(std::string name);

    const std::string& name() const { return _name; }

private:
    std::string _name;
};

// The object a reference points at, as the given kind; null for a null reference or another kind.
template <class T>
std::shared_ptr<T> objectAs(jobject reference) {
    return reference ? std::dynamic_pointer_cast<T>(reference->target()) : nullptr;
}

// The text of a Java string; empty for a null reference or an object that is not a string.
std::string stringText(jobject reference);

}  // namespace platform::jni
