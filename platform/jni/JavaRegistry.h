#pragma once
// The "Java side" of the stand-in: classes and their methods, each a C++ handler found by
// (class, method name, signature). Built in: "java/util/ArrayList" and "java/util/Locale".
#include <cstdarg>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/jni/JavaCall.h"
#include "platform/jni/MethodSignature.h"
#include "platform/jni/jni.h"

namespace platform::jni {

// A constructor ("<init>") answers the new object as its result.
using JavaMethod = std::function<jvalue(const JavaCall&)>;

class JavaRegistry {
public:
    static JavaRegistry& instance();

    // A method already there under the same class, name and signature is replaced. A malformed
    // signature is logged and nothing is added.
    bool addStaticMethod(const std::string& className, const std::string& name, const std::string& signature,
                         JavaMethod method);
    bool addMethod(const std::string& className, const std::string& name, const std::string& signature,
                   JavaMethod method);
    // Every signature of that name goes; ids already handed out then fail their calls.
    void removeMethod(const std::string& className, const std::string& name);
    void removeClass(const std::string& className);
    // Back to the built-in classes alone.
    void reset();

    bool hasClass(const std::string& className) const;
    // Null when there is no such method.
    jmethodID findMethod(const std::string& className, const std::string& name, const std::string& signature,
                         bool isStatic) const;

    // Decodes the arguments by the method's signature and runs its handler on the calling thread. A null,
    // removed or mismatched method (static or not, result kind) is logged and answers zero.
    jvalue invoke(jmethodID method, jobject self, bool isStatic, JavaType result, va_list arguments);

private:
    JavaRegistry();
    ~JavaRegistry();
    bool add(const std::string& className, const std::string& name, const std::string& signature, bool isStatic,
             JavaMethod method);
    void addBuiltIns();

    using Key = std::tuple<std::string, std::string, std::string>;
    mutable std::mutex _mutex;                            // guards the methods and every method's handler and state
    std::map<Key, std::unique_ptr<_jmethodID>> _methods;  // never erased, so ids stay valid
};

}  // namespace platform::jni
