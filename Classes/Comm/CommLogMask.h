#pragma once
// Log texts of requests and answers with the values that act as credentials (tokens, tickets, user
// keys, advertising ids) and the web addresses of players' pictures masked, wherever they sit in the value.
#include <string>
#include <string_view>

#include <json/value.h>

class CommLogMask {
public:
    static constexpr const char* kMask = "***";

    // The styled text of the value with every credential member masked, written in one pass.
    static std::string styled(const Json::Value& value);
    // kMask for a non-empty text; an empty one stays empty so that a missing value still shows.
    static std::string text(const std::string& value);
    // A text, number or boolean under a credential key, or a picture's web address: what the styled
    // text (CommStyledText) masks, at any depth.
    static bool hides(std::string_view key, const Json::Value& member);
};
