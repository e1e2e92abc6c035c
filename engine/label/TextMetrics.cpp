/*
 * Measures and wraps UTF-8 text using widths computed from the code point and font size alone.
 * breakLines decodes the text into glyphs that remember their byte positions, splits them at
 * newlines and gives each paragraph to a ParagraphBreaker, which appends to one shared list of
 * lines. The breaker works in glyph indices and goes back to bytes only when it cuts a line out of
 * the original text.
 */
#include "engine/label/TextMetrics.h"

#include <algorithm>

namespace engine {

namespace {

// Summed float advances can land slightly above the line width; without this slack, text that fits
// exactly could wrap.
constexpr float kFitTolerance = 1e-4f;
constexpr char32_t kReplacement = 0xFFFD;

struct Glyph {
    char32_t codePoint;
    std::size_t byteStart;
    std::size_t byteLength;
};

// An invalid byte becomes one replacement code point.
Glyph decodeAt(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80            ? 1
                               : (lead >> 5) == 0x06  ? 2
                               : (lead >> 4) == 0x0E  ? 3
                               : (lead >> 3) == 0x1E  ? 4
                                                      : 0;
    // Covers a stray continuation byte and a sequence cut off by the end of the text. Consuming
    // one byte lets decoding resume at the next.
    if (length == 0 || at + length > text.size()) return {kReplacement, at, 1};
    // The mask strips the length bits from the lead byte. For C3 A9 the length is 2, C3 & 1F gives
    // 3, and (3 << 6) | 29 gives E9.
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {kReplacement, at, 1};
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return {codePoint, at, length};
}

std::vector<Glyph> decode(const std::string& text) {
    std::vector<Glyph> glyphs;
    for (std::size_t at = 0; at < text.size();) {
        glyphs.push_back(decodeAt(text, at));
        at += glyphs.back().byteLength;
    }
    return glyphs;
}

bool isCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E);
}

// Breaks one paragraph (no "\n" inside) of glyphs [begin, end) into lines.
class ParagraphBreaker {
public:
    ParagraphBreaker(const std::string& text, const std::vector<Glyph>& glyphs, float fontSize, float lineWidth,
                     std::vector<TextLine>& lines)
        : _text(text), _glyphs(glyphs), _fontSize(fontSize), _lineWidth(lineWidth), _lines(lines) {}

    void run(std::size_t begin, std::size_t end) {
        _lineStart = begin;
        for (std::size_t i = begin; i < end;) {
            const float advance = TextMetrics::advance(_glyphs[i].codePoint, _fontSize);
            // The second test keeps at least one glyph on each wrapped line, so a glyph wider than
            // the line is still placed and the loop moves on.
            if (overflows(advance) && i > _lineStart) {
                i = wrapBefore(i);
                continue;
            }
            _width += advance;
            if (_glyphs[i].codePoint == U' ') {
                _lastSpace = i;
                _widthThroughSpace = _width;
            }
            ++i;
        }
        // Emits what is left, and for an empty paragraph a single empty line.
        emit(_lineStart, end, _width);
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    bool overflows(float advance) const {
        // A line width of 0 turns wrapping off. Zero-advance marks never overflow, so they stay on
        // the line of the glyph before them.
        return _lineWidth > 0.f && advance > 0.f && _width + advance > _lineWidth + kFitTolerance;
    }

    // Ends the current line for glyph i; gives the glyph to look at next.
    std::size_t wrapBefore(std::size_t i) {
        // The overflowing space is dropped: it belongs to neither line.
        if (_glyphs[i].codePoint == U' ') {
            emit(_lineStart, i, _width);
            restartAt(i + 1, 0.f);
            return i + 1;
        }
        if (_lastSpace != kNone) {
            emit(_lineStart, _lastSpace + 1, _widthThroughSpace);
            // The glyphs after the space are already measured, so their width carries over. At
            // size 10 and line width 20, "ab cd" overflows at d: "ab " is emitted with width 15,
            // and the new line starts with 20 - 15 = 5 for c.
            restartAt(_lastSpace + 1, _width - _widthThroughSpace);
            return i;
        }
        // With no space on the line, the word itself is split before glyph i.
        emit(_lineStart, i, _width);
        restartAt(i, 0.f);
        return i;
    }

    void restartAt(std::size_t start, float width) {
        _lineStart = start;
        _width = width;
        // This also retires _widthThroughSpace, which is read only while _lastSpace is set.
        _lastSpace = kNone;
    }

    void emit(std::size_t begin, std::size_t end, float width) {
        // An index past the last glyph stands for the end of the text.
        const std::size_t byteBegin = begin < _glyphs.size() ? _glyphs[begin].byteStart : _text.size();
        const std::size_t byteEnd = end < _glyphs.size() ? _glyphs[end].byteStart : _text.size();
        _lines.push_back({_text.substr(byteBegin, byteEnd - byteBegin), width});
    }

    const std::string& _text;
    const std::vector<Glyph>& _glyphs;
    const float _fontSize;
    const float _lineWidth;
    std::vector<TextLine>& _lines;
    std::size_t _lineStart = 0;
    float _width = 0.f;
    std::size_t _lastSpace = kNone;
    float _widthThroughSpace = 0.f;
};

}  // namespace

float TextMetrics::advance(char32_t codePoint, float fontSize) {
    // At size 20 a combining mark takes 0, a Latin letter 10 and a Chinese character 20.
    if (isCombiningMark(codePoint)) return 0.f;
    return codePoint >= 0x1100 ? fontSize : fontSize * 0.5f;
}

float TextMetrics::lineHeight(float fontSize) { return fontSize * 1.25f; }

float TextMetrics::measureWidth(const std::string& utf8, float fontSize) {
    float widest = 0.f;
    // Width 0 disables wrapping, so this is the widest newline-separated line.
    for (const TextLine& line : breakLines(utf8, fontSize, 0.f)) widest = std::max(widest, line.width);
    return widest;
}

std::vector<TextLine> TextMetrics::breakLines(const std::string& utf8, float fontSize, float lineWidth) {
    std::vector<TextLine> lines;
    // Without this return the loop below would give one empty line for empty text.
    if (utf8.empty()) return lines;
    const std::vector<Glyph> glyphs = decode(utf8);
    std::size_t paragraphStart = 0;
    // The extra step at glyphs.size() closes the last paragraph. "a\n" therefore gives two lines,
    // the second empty.
    for (std::size_t i = 0; i <= glyphs.size(); ++i) {
        if (i < glyphs.size() && glyphs[i].codePoint != U'\n') continue;
        ParagraphBreaker(utf8, glyphs, fontSize, lineWidth, lines).run(paragraphStart, i);
        paragraphStart = i + 1;
    }
    return lines;
}

std::vector<char32_t> TextMetrics::codePoints(const std::string& utf8) {
    std::vector<char32_t> points;
    for (const Glyph& glyph : decode(utf8)) points.push_back(glyph.codePoint);
    return points;
}

}  // namespace engine
