#include "Purchase/ProductInfo.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

double ProductInfo::priceOf(const std::string& text) {
    if (text.empty()) return 0.0;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // the whole text must be the number, and a finite one
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value)) return 0.0;
    return value;
}
