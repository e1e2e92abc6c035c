#include "platform/android/log.h"

#include <cstdarg>
#include <string>

#include "platform/log/Format.h"

namespace platform {
LogRing& androidLog() {
    static LogRing ring("[android] ");
    return ring;
}
}  // namespace platform

int __android_log_write(int prio, const char* tag, const char* text) {
    platform::androidLog().write(prio, tag ? tag : "", text ? text : "");
    return 1;
}

int __android_log_print(int prio, const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string text = platform::vformat(fmt, args);
    va_end(args);
    return __android_log_write(prio, tag, text.c_str());
}
