#include "platform/jni/JavaObject.h"

#include <utility>

_jobject::_jobject(std::shared_ptr<platform::jni::JavaObject> target) : _target(std::move(target)) {}

_jobject::~_jobject() = default;

namespace platform::jni {

JavaObject::JavaObject(std::string className) : _className(std::move(className)) {}

JavaObject::~JavaObject() = default;

JavaString::JavaString(std::string utf8) : JavaObject("java/lang/String"), _text(std::move(utf8)) {}

JavaClass::JavaClass(std::string name) : JavaObject("java/lang/Class"), _name(std::move(name)) {}

std::string stringText(jobject reference) {
    const auto string = objectAs<JavaString>(reference);
    return string ? string->text() : std::string();
}

}  // namespace platform::jni
