#include "Ddr/size_to_str.h"

#include <sstream>

const char* const size_to_str::measures[size_to_str::kUnitCount] = {"B", "KB", "MB", "GB"};

void size_to_str::convert(uint64_t bytes, std::string& number, std::string& unit) {
    uint64_t whole = bytes;
    uint64_t rest = 0;
    int unitIndex = 0;
    while (whole >= 1024 && unitIndex < kUnitCount - 1) {
        rest = whole % 1024;
        whole /= 1024;
        ++unitIndex;
    }
    // Only the last division's remainder counts: "1.5 MB", never the kilobytes below it.
    const double value =
        static_cast<double>(static_cast<float>(whole)) + static_cast<double>(static_cast<float>(rest)) / 1024.0;
    std::ostringstream text;
    text << roundOff(value);
    number = text.str();
    unit = measures[unitIndex];
}

double size_to_str::roundOff(double value) {
    const auto hundredths = static_cast<int64_t>(value * 100.0 + 0.5);
    return static_cast<double>(static_cast<float>(hundredths)) / 100.0;
}
