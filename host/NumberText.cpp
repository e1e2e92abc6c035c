/*
 * Turns text into numbers with the C library's parsers and writes the result only on success, so a
 * caller's default survives bad input.
 */
#include "host/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace host {

bool parseCount(const std::string& text, long& count) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol reports overflow only through errno, so an older error must be cleared first.
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < 0) return false;
    count = value;
    return true;
}

bool parseNumber(const std::string& text, double& number) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(value)) return false;
    number = value;
    return true;
}

}  // namespace host
