/*
 * Wraps static Java calls in one pattern: look the method up by name and signature, convert the
 * arguments, call, then release the local references. The lookup result decides between the call
 * and the default, so a method that exists with other parameter or return types counts as missing.
 * Each successful lookup hands over a class reference that its caller must delete, while a failed
 * one leaves nothing to release.
 */
#include "Adjust/AppActivityCall.h"

#include "platform/jni/JniHelper.h"

namespace {

// Looks the method up; on success the caller owns info.classID.
bool lookUp(engine::JniMethodInfo& info, const char* method, const char* signature) {
    // The null test comes first, so a null name is answered as a missing method without reaching
    // JNI.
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
    // The vector type must be spelled out: bare braces would match the single-text overload again
    // and recurse without end.
    return callVoid(method, std::vector<std::string>{text});
}

bool AppActivityCall::callVoid(const char* method, const std::vector<std::string>& texts) {
    std::string signature = "(";
    // One string parameter per text: two texts give "(Ljava/lang/String;Ljava/lang/String;)V".
    for (size_t i = 0; i < texts.size(); ++i) signature += "Ljava/lang/String;";
    signature += ")V";
    engine::JniMethodInfo info;
    if (!lookUp(info, method, signature.c_str())) return false;
    std::vector<jstring> arguments;
    for (const std::string& text : texts) arguments.push_back(info.env->NewStringUTF(text.c_str()));
    // The variadic JNI call needs its arguments written out, so each count has its own call; an
    // empty list takes the default branch.
    switch (arguments.size()) {
    case 1:
        info.env->CallStaticVoidMethod(info.classID, info.methodID, arguments[0]);
        break;
    case 2:
        info.env->CallStaticVoidMethod(info.classID, info.methodID, arguments[0], arguments[1]);
        break;
    case 3:
        info.env->CallStaticVoidMethod(info.classID, info.methodID, arguments[0], arguments[1], arguments[2]);
        break;
    default:
        info.env->CallStaticVoidMethod(info.classID, info.methodID);
        break;
    }
    // Local references otherwise live until the thread returns to Java, and piling them up can
    // fill the reference table.
    for (jstring argument : arguments) info.env->DeleteLocalRef(argument);
    info.env->DeleteLocalRef(info.classID);
    return true;
}

bool AppActivityCall::callVoid(const char* method, bool first, bool second) {
    engine::JniMethodInfo info;
    if (!lookUp(info, method, "(ZZ)V")) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jboolean>(first),
                                   static_cast<jboolean>(second));
    info.env->DeleteLocalRef(info.classID);
    return true;
}

bool AppActivityCall::callVoid(const char* method, const std::string& first, const std::string& second,
                               const std::string& third, int number, bool flag) {
    engine::JniMethodInfo info;
    if (!lookUp(info, method, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IZ)V")) return false;
    // The strings are made only after the lookup succeeded, so the early return has none to
    // release.
    jstring texts[] = {info.env->NewStringUTF(first.c_str()), info.env->NewStringUTF(second.c_str()),
                       info.env->NewStringUTF(third.c_str())};
    info.env->CallStaticVoidMethod(info.classID, info.methodID, texts[0], texts[1], texts[2], static_cast<jint>(number),
                                   static_cast<jboolean>(flag));
    for (jstring text : texts) info.env->DeleteLocalRef(text);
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
    // Comparing with 0 turns the jboolean into a C++ bool.
    const bool value = info.env->CallStaticBooleanMethod(info.classID, info.methodID) != 0;
    info.env->DeleteLocalRef(info.classID);
    return value;
}

std::string AppActivityCall::callString(const char* method) { return callString(method, std::string()); }

std::string AppActivityCall::callString(const char* method, const std::string& fallback) {
    engine::JniMethodInfo info;
    // The fallback covers only a failed lookup; an existing method's answer is used even when it
    // is empty.
    if (!lookUp(info, method, "()Ljava/lang/String;")) return fallback;
    auto answer = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    // The text is copied out before the Java string's reference is deleted.
    const std::string text = engine::JniHelper::jstring2string(answer);
    if (answer) info.env->DeleteLocalRef(answer);
    info.env->DeleteLocalRef(info.classID);
    return text;
}
