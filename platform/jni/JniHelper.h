#pragma once
// The engine's JNI helper, as the game's bridges use it.
#include <string>

#include "platform/jni/jni.h"

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;  // a local reference; the caller deletes it
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // The stand-in VM until another is set.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The env of the calling thread, attaching it when needed.
    static JNIEnv* getEnv();

    // Looks up a static method by class ("com/…/AppActivity"), name and signature. A failed lookup is
    // logged, its exception cleared, and nothing is left to delete.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    // Empty text for a null reference.
    static std::string jstring2string(jstring string);
};

}  // namespace engine
