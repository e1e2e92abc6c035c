#include "platform/log/Format.h"

#include <cstdio>
#include <cstring>

namespace platform {

std::string vformat(const char* format, va_list args) {
    if (!format) return {};
    // A line handed over whole ("%s") is copied, not run through printf byte by byte.
    if (std::strcmp(format, "%s") == 0) {
        va_list copy;
        va_copy(copy, args);
        const char* text = va_arg(copy, const char*);
        va_end(copy);
        return text ? std::string(text) : std::string("(null)");
    }
    // Most lines fit the stack buffer and are formatted once; a longer one is formatted again at its size.
    char buffer[4096];
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length <= 0) return {};
    if (static_cast<std::size_t>(length) < sizeof buffer) return std::string(buffer, static_cast<std::size_t>(length));
    std::string text(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    return text;
}

}  // namespace platform
