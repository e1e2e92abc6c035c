#pragma once
// Strict JSON from text that may come from outside (files, downloads). The reader throws past its own
// nesting limit, so deeper text is refused before it sees it: this never throws.
#include <string>

#include <json/value.h>

namespace platform {

constexpr int kMaxJsonNesting = 256;

// False, with out null and the reason in errors (when given), for anything but strict JSON nested at
// most kMaxJsonNesting deep.
bool parseJson(const std::string& text, Json::Value& out, std::string* errors = nullptr);

}  // namespace platform
