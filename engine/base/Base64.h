#pragma once
// Base64 with the standard alphabet and padding.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string base64Encode(const unsigned char* bytes, std::size_t size);
// Line breaks and spaces between groups are skipped (map files wrap their data); any other character
// outside the alphabet, a missing or misplaced "=", or non-zero trailing bits refuse the whole text.
bool base64Decode(std::string_view text, std::vector<unsigned char>& bytes);

}  // namespace engine
