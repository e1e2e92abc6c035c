#pragma once
// Reading a Cookie request header.
#include <string>
#include <vector>

namespace devserver {

// The values of every "name=value" pair called `name`, in order. Pairs are split at ";" and
// trimmed; text that is not a pair is skipped.
std::vector<std::string> cookieValues(const std::string& header, const std::string& name);

}  // namespace devserver
