#pragma once
// The Java library classes the game builds objects of: "java/util/ArrayList" (the "()V" constructor
// and "add") and "java/util/Locale" (the language-and-country constructor).
#include <memory>
#include <string>
#include <vector>

#include "platform/jni/JavaObject.h"
#include "platform/jni/JavaRegistry.h"

namespace platform::jni {

class JavaArrayList : public JavaObject {
public:
    JavaArrayList();

    void add(std::shared_ptr<JavaObject> item);
    const std::vector<std::shared_ptr<JavaObject>>& items() const { return _items; }
    // The items' texts in order; an item that is not a string reads as empty text.
    std::vector<std::string> strings() const;

private:
    std::vector<std::shared_ptr<JavaObject>> _items;
};

class JavaLocale : public JavaObject {
public:
    JavaLocale(std::string language, std::string country);

    const std::string& language() const { return _language; }
    const std::string& country() const { return _country; }

private:
    std::string _language;
    std::string _country;
};

struct BuiltInMethod {
    std::string className;
    std::string name;
    std::string signature;
    JavaMethod handler;
};

std::vector<BuiltInMethod> builtInMethods();

}  // namespace platform::jni
