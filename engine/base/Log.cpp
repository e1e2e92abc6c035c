/*
 * Formats engine messages and writes them to one ring shared by the whole process. Printf-style
 * calls are formatted first and then take the same path as ready text, at debug priority. A failed
 * assertion goes that way too, and then to the Android error log with its place in the source.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <string>

#include "platform/android/log.h"
#include "platform/log/Format.h"

namespace engine {

platform::LogRing& engineLog() {
    static platform::LogRing ring("[engine] ");
    return ring;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = platform::vformat(format, args);
    va_end(args);
    // The finished text goes on as data, so a percent sign in it is not read as a format again.
    logText(text);
}

void logText(const std::string& text) { engineLog().write(ANDROID_LOG_DEBUG, "", text); }

void assertFailed(const char* message, const char* file, const char* function, int line) {
    log("Assert failed: %s", message ? message : "");
    __android_log_print(ANDROID_LOG_ERROR, "engine", "Assert failed: %s function:%s line:%d (%s)",
                        message ? message : "", function, line, file);
}

}  // namespace engine
