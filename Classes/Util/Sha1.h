#pragma once
// SHA-1 of a byte string, for names derived from a text (the portrait cache's file names), not for
// security. Safe from any thread.
#include <string>

namespace Sha1 {

// The digest as 40 upper-case hexadecimal digits.
std::string hexUpper(const std::string& bytes);

}  // namespace Sha1
