#pragma once
// Numbers read from flags and script lines: the whole text must be the number.
#include <string>

namespace host {

// A whole number of at least 0.
bool parseCount(const std::string& text, long& count);
// A finite decimal number.
bool parseNumber(const std::string& text, double& number);

}  // namespace host
