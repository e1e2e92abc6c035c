#pragma once
// Log texts of requests and answers with the values that act as credentials (tokens, tickets, user
// keys, advertising ids) and the web addresses of players' pictures masked, wherever they sit in the value.
#include <string>

#include <json/value.h>

class CommLogMask {
public:
    static constexpr const char* kMask = "***";

    // The styled text of the value with every credential member masked; only a value that holds one is
    // copied to be masked.
    static std::string styled(const Json::Value& value);
    // A member of a credential key with a value to hide, at any depth.
    static bool holdsCredential(const Json::Value& value);
    // kMask for a non-empty text; an empty one stays empty so that a missing value still shows.
    static std::string text(const std::string& value);

private:
    static bool isHidden(const Json::ValueIteratorBase& at, const Json::Value& member);
    static bool holdsCredential(const Json::Value& value, int depth);
    static void maskInPlace(Json::Value& value, int depth);
};
