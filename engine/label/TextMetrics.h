#pragma once
// Fixed text metrics, the same for every font (measuring reads no font file; the raster fits the drawn glyphs
// into them). At font size s a code point advances 0 for combining marks (U+0300-036F, U+0E31, U+0E34-0E3A,
// U+0E47-0E4E), s from U+1100 up (Hangul, kana, CJK, full width) and s/2 otherwise; a line is 1.25 s high.
//
// Line breaking: "\n" always breaks. With a line width w > 0 a line wraps after the last space that
// fits; without one, before the code point that overflows. A space that itself overflows ends the line
// and is dropped. A line holds at least one code point, so a glyph wider than w stands alone.
#include <string>
#include <vector>

namespace engine {

struct TextLine {
    std::string text;  // UTF-8; a wrap keeps the space it wrapped after
    float width = 0.f;
};

class TextMetrics {
public:
    static float advance(char32_t codePoint, float fontSize);
    static float lineHeight(float fontSize);
    // Width of the widest line, without wrapping.
    static float measureWidth(const std::string& utf8, float fontSize);
    // Empty text has no lines; lineWidth <= 0 wraps only at "\n".
    static std::vector<TextLine> breakLines(const std::string& utf8, float fontSize, float lineWidth);
    // The code points of the text; an invalid byte is one U+FFFD.
    static std::vector<char32_t> codePoints(const std::string& utf8);
};

}  // namespace engine
