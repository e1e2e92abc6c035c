/*
 * Formats printf-style messages into one ring shared by the whole server, which is created on
 * first use.
 */
#include "devserver/ServerLog.h"

#include <cstdarg>
#include <string>

#include "platform/log/Format.h"

namespace devserver {

platform::LogRing& serverLog() {
    static platform::LogRing ring("[devserver] ");
    return ring;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = platform::vformat(format, args);
    va_end(args);
    serverLog().write(0, "", text);
}

}  // namespace devserver
