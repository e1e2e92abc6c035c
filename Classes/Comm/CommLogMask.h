#pragma once
// Log texts of requests and answers with the values that act as credentials (tokens, tickets, user
// keys, advertising ids) masked, wherever they sit in the value.
#include <string>

#include <json/value.h>

class CommLogMask {
public:
    static constexpr const char* kMask = "***";

    // The styled text of a copy of the value with every credential member masked.
    static std::string styled(const Json::Value& value);
    // kMask for a non-empty text; an empty one stays empty so that a missing value still shows.
    static std::string text(const std::string& value);
    static bool isCredentialKey(const std::string& key);

private:
    static void maskInPlace(Json::Value& value, int depth);
};
