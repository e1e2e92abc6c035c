#pragma once
// The stand-in VM and env, and what tests read of their state.
#include <string>

#include "platform/jni/jni.h"

namespace platform::jni {

JavaVM& javaVM();
JNIEnv* env();

// Copies handed out by GetStringUTFChars and not yet released, over all threads.
int outstandingUtfChars();

// The calling thread's pending exception ("java/lang/NoSuchMethodError: …"); empty when none.
std::string pendingException();

}  // namespace platform::jni
