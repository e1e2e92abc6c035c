#pragma once
#include <cstdarg>
#include <string>

namespace platform {
// printf-style formatting into a string of any length (the logs never cut a text).
std::string vformat(const char* format, va_list args);
}  // namespace platform
