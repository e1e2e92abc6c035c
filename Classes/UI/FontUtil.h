#pragma once
// The font family that suits the player's language, and the font file shipped under "fonts/" for a
// font name.
#include <string>

class FontUtil {
public:
    // Locales compared exactly: "tw", "ja", "th", "ko"; any other gets the common family.
    static std::string getFontNameFromLocale(const std::string& locale, bool bold);
    // A font's compact or family name, exactly; an unknown name raises the engine assertion and gives "".
    static std::string getFontPath(const std::string& fontName);
};
