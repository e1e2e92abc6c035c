#include "platform/jni/BuiltInClasses.h"

#include <utility>

#include "platform/jni/LocalRefs.h"

namespace platform::jni {

JavaArrayList::JavaArrayList() : JavaObject("java/util/ArrayList") {}

void JavaArrayList::add(std::shared_ptr<JavaObject> item) { _items.push_back(std::move(item)); }

std::vector<std::string> JavaArrayList::strings() const {
    std::vector<std::string> texts;
    for (const auto& item : _items) {
        const auto string = std::dynamic_pointer_cast<JavaString>(item);
        texts.push_back(string ? string->text() : std::string());
    }
    return texts;
}

JavaLocale::JavaLocale(std::string language, std::string country)
    : JavaObject("java/util/Locale"), _language(std::move(language)), _country(std::move(country)) {}

std::vector<BuiltInMethod> builtInMethods() {
    return {
        {"java/util/ArrayList", "<init>", "()V",
         [](const JavaCall&) { return javaObject(newLocalRef(std::make_shared<JavaArrayList>())); }},
        {"java/util/ArrayList", "add", "(Ljava/lang/Object;)Z",
         [](const JavaCall& call) {
             const auto list = objectAs<JavaArrayList>(call.self());
             if (!list) return javaBoolean(false);
             const jobject item = call.objectArgument(0);
             list->add(item ? item->target() : nullptr);
             return javaBoolean(true);
         }},
        {"java/util/Locale", "<init>", "(Ljava/lang/String;Ljava/lang/String;)V",
         [](const JavaCall& call) {
             return javaObject(
                 newLocalRef(std::make_shared<JavaLocale>(call.stringArgument(0), call.stringArgument(1))));
         }},
    };
}

}  // namespace platform::jni
