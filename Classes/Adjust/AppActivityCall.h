#pragma once
// Calls of the activity's static methods through JNI. A method the activity lacks is no error: the call
// does nothing and answers its default. Every local reference made here is released here.
#include <string>
#include <vector>

class AppActivityCall {
public:
    // "<package>/AppActivity".
    static const char* activityClass();

    // True when the activity has the method. The texts go as string arguments, in order.
    static bool callVoid(const char* method);
    static bool callVoid(const char* method, const std::string& text);
    static bool callVoid(const char* method, const std::vector<std::string>& texts);
    // "(ZZ)V".
    static bool callVoid(const char* method, bool first, bool second);
    // "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IZ)V".
    static bool callVoid(const char* method, const std::string& first, const std::string& second,
                         const std::string& third, int number, bool flag);
    static int callInt(const char* method, int fallback);
    static bool callBool(const char* method, bool fallback);
    // Empty text when the method is missing or answers no string.
    static std::string callString(const char* method);
    static std::string callString(const char* method, const std::string& fallback);
};
