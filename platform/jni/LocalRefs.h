#pragma once
// Local references, owned by the thread that made them and counted per thread so that tests can
// check that every one is deleted. A thread's remaining references go when the thread ends.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/jni/jni.h"

namespace platform::jni {

class JavaObject;

// A new local reference of the calling thread; a string gets a jstring, a class a jclass.
jobject newLocalRef(std::shared_ptr<JavaObject> target);
jstring newLocalString(const std::string& text);
jclass newLocalClass(const std::string& className);

// False when the calling thread holds no such reference (already deleted, or another thread's).
bool deleteLocalRef(jobject reference);

// Live local references of the calling thread.
std::size_t localRefCount();

// What a Java-to-native transition does: the references made while it lives and not deleted by then
// are deleted when it ends.
class LocalFrame {
public:
    LocalFrame();
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
};

}  // namespace platform::jni
