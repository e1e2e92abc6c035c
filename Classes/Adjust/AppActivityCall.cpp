#include "Adjust/AppActivityCall.h"

#include "platform/jni/JniHelper.h"

namespace {

// Looks the method up; on success the caller owns info.classID.
bool lookUp(engine::JniMethodInfo& info, const char* method, const char* signature) {
    return method && engine::JniHelper::getStaticMethodInfo(info, AppActivityCall::activityClass(), method, signature);
}

}  // namespace

const char* AppActivityCall::activityClass() { return PELLMOOR_JAVA_PACKAGE "/AppActivity"; }

bool AppActivityCall::callVoid(const char* method) {
    engine::JniMethodInfo info;
    if (!lookUp(info, method, "()V")) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    info.env->DeleteLocalRef(info.classID);
    return true;
}

bool AppActivityCall::callVoid(const char* method, const std::string& text) {
    engine::JniMethodInfo info;
    if (!lookUp(info, method, "(Ljava/lang/String;)V")) return false;
    jstring argument = info.env->NewStringUTF(text.c_str());
    info.env->CallStaticVoidMethod(info.classID, info.methodID, argument);
    info.env->DeleteLocalRef(argument);
    info.env->DeleteLocalRef(info.classID);
    return true;
}

int AppActivityCall::callInt(const char* method, int fallback) {
    engine::JniMethodInfo info;
    if (!lookUp(info, method, "()I")) return fallback;
    const int value = info.env->CallStaticIntMethod(info.classID, info.methodID);
    info.env->DeleteLocalRef(info.classID);
    return value;
}

bool AppActivityCall::callBool(const char* method, bool fallback) {
    engine::JniMethodInfo info;
    if (!lookUp(info, method, "()Z")) return fallback;
    const bool value = info.env->CallStaticBooleanMethod(info.classID, info.methodID) != 0;
    info.env->DeleteLocalRef(info.classID);
    return value;
}

std::string AppActivityCall::callString(const char* method) {
    engine::JniMethodInfo info;
    if (!lookUp(info, method, "()Ljava/lang/String;")) return std::string();
    auto answer = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    const std::string text = engine::JniHelper::jstring2string(answer);
    if (answer) info.env->DeleteLocalRef(answer);
    info.env->DeleteLocalRef(info.classID);
    return text;
}
