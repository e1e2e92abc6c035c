#pragma once
// A byte count as a short number and its unit, for the download prompt: "117.74" "MB".
#include <cstdint>
#include <string>

class size_to_str {
public:
    static constexpr int kUnitCount = 4;
    static const char* const measures[kUnitCount];  // "B", "KB", "MB", "GB"

    static void convert(uint64_t bytes, std::string& number, std::string& unit);
    // To two decimals, halves going up.
    static double roundOff(double value);
};
