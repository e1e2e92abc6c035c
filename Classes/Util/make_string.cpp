/*
 * Builds, formats, edits, compares and fits texts, working on UTF-8 bytes without regard to the
 * locale. Formatting is checked: formatChecked() walks the format, parseConversion() reads each
 * conversion, argumentFits() compares it with the tagged argument, and only then does
 * appendConversion() call snprintf. Number texts are printed plainly first and then grouped by
 * groupThousands(). Fitting a text measures trial strings in the label itself, so trunc()
 * overwrites what the label showed.
 */
#include "Util/make_string.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/label/Label.h"

namespace {

// Written as bytes, so the encoding of the source file does not matter.
const char* const kEllipsis = "\xE2\x80\xA6";
const char* const kIdeographicSpace = "\xE3\x80\x80";
// Wider fields or precisions than this are refused rather than allocated.
constexpr long kMaxFieldWidth = 4096;

// --- checked formatting --------------------------------------------------------------------------------

using Kind = make_string::FormatArg::Kind;

// One conversion of a format: its flags, width and precision as written, its conversion letter.
struct Conversion {
    // For "%-08.3lf" this holds "-08.3": the percent sign, the length modifier and the letter are
    // kept out, so that the print can put its own modifier before the letter.
    std::string flagsWidthPrecision;
    char letter = '\0';
};

bool isFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLengthModifier(char c) { return c == 'h' || c == 'l' || c == 'L' || c == 'q' || c == 'j' || c == 'z' || c == 't'; }
// strchr also finds the terminator of its list, so without the second test the end of a format
// would pass as a letter.
bool isIntegerLetter(char c) { return std::strchr("diouxXc", c) != nullptr && c != '\0'; }
bool isFloatingLetter(char c) { return std::strchr("fFeEgGaA", c) != nullptr && c != '\0'; }

// Reads a run of digits; false when it is wider than any field we allow.
bool readNumber(const char*& p, std::string& out) {
    // Having no digits is fine, as width and precision are optional. The limit is tested after
    // each digit, so the value cannot overflow however long the run is: 4096 passes and 4097 is
    // refused.
    long value = 0;
    while (isDigit(*p)) {
        value = value * 10 + (*p - '0');
        if (value > kMaxFieldWidth) return false;
        out += *p++;
    }
    return true;
}

// Parses the conversion after a '%'; p ends after its letter. Length modifiers are dropped: the
// argument's own type decides the width it is printed with.
bool parseConversion(const char*& p, Conversion& out) {
    while (isFlag(*p)) out.flagsWidthPrecision += *p++;
    if (!readNumber(p, out.flagsWidthPrecision)) return false;
    if (*p == '.') {
        out.flagsWidthPrecision += *p++;
        if (!readNumber(p, out.flagsWidthPrecision)) return false;
    }
    while (isLengthModifier(*p)) ++p;
    // A format ending after its '%' gives '\0' here and is refused before p moves past the end. A
    // '*' width is refused too, since it is neither a digit nor an accepted letter, so no
    // conversion takes a second argument.
    out.letter = *p;
    if (!isIntegerLetter(out.letter) && !isFloatingLetter(out.letter) && out.letter != 's') return false;
    ++p;
    return true;
}

bool argumentFits(const Conversion& conversion, const make_string::FormatArg& arg) {
    // Kinds are never converted into one another: a number under %s would be read as a pointer,
    // and an integer under %f would be fetched as a double. Among integers, sign and size may
    // differ, as appendConversion() casts them.
    if (conversion.letter == 's') return arg.kind == Kind::TEXT;
    if (isFloatingLetter(conversion.letter)) return arg.kind == Kind::DOUBLE;
    return arg.kind == Kind::INT || arg.kind == Kind::UINT || arg.kind == Kind::INT64 || arg.kind == Kind::UINT64;
}

bool isSignedLetter(char c) { return c == 'd' || c == 'i'; }

// Prints one conversion with the argument at the width of the argument's own type.
bool appendConversion(std::string& out, const Conversion& conversion, const make_string::FormatArg& arg) {
    const std::string base = "%" + conversion.flagsWidthPrecision;
    const char letter[2] = {conversion.letter, '\0'};
    char stackBuffer[256];
    const auto print = [&](auto value, const char* lengthModifier) {
        const std::string spec = base + lengthModifier + letter;
        // snprintf returns the length the full text needs, without the terminator. Up to 255
        // characters fit the stack buffer; from 256 on the text was cut and is printed again into
        // a string of the right size.
        int length = std::snprintf(stackBuffer, sizeof stackBuffer, spec.c_str(), value);
        if (length < 0) return false;
        if (static_cast<std::size_t>(length) < sizeof stackBuffer) {
            out.append(stackBuffer, static_cast<std::size_t>(length));
            return true;
        }
        // One more than the length, for the terminator snprintf writes; the append below leaves it
        // out.
        std::string wide(static_cast<std::size_t>(length) + 1, '\0');
        std::snprintf(wide.data(), wide.size(), spec.c_str(), value);
        out.append(wide.data(), static_cast<std::size_t>(length));
        return true;
    };
    switch (arg.kind) {
        case Kind::TEXT: return print(arg.text ? arg.text : "", "");
        case Kind::DOUBLE: return print(arg.floating, "");
        default: break;
    }
    // %c takes an int whatever the argument's size, so it must not get the "ll" modifier that
    // 64-bit values receive below.
    if (conversion.letter == 'c') {
        const long long whole = arg.kind == Kind::INT || arg.kind == Kind::INT64
                                    ? arg.integer
                                    : static_cast<long long>(arg.unsignedInteger);
        return print(static_cast<int>(whole), "");
    }
    const bool wide = arg.kind == Kind::INT64 || arg.kind == Kind::UINT64;
    const bool signedArg = arg.kind == Kind::INT || arg.kind == Kind::INT64;
    // The letter decides the sign and the argument decides the size, so that modifier and value
    // agree. An unsigned 4294967295 under %d prints -1, and an int of -1 under %u prints
    // 4294967295.
    if (isSignedLetter(conversion.letter)) {
        const long long value = signedArg ? arg.integer : static_cast<long long>(arg.unsignedInteger);
        return wide ? print(value, "ll") : print(static_cast<int>(value), "");
    }
    const unsigned long long value = signedArg ? static_cast<unsigned long long>(arg.integer) : arg.unsignedInteger;
    return wide ? print(value, "ll") : print(static_cast<unsigned int>(value), "");
}

// --- numbers ---------------------------------------------------------------------------------------------

// "1234567.89" -> "1,234,567.89": groups the leading digits only, keeps a sign and anything that follows.
std::string groupThousands(const std::string& plain) {
    // A sign is stepped over so that it does not count as a digit. Text without leading digits,
    // such as "inf" or "nan", comes out unchanged.
    std::size_t start = (!plain.empty() && (plain[0] == '-' || plain[0] == '+')) ? 1 : 0;
    std::size_t end = start;
    while (end < plain.size() && isDigit(plain[end])) ++end;
    std::string out = plain.substr(0, start);
    for (std::size_t i = start; i < end; ++i) {
        out += plain[i];
        // A comma follows a digit when a multiple of three digits is still to come. In "-1234"
        // three are left after the 1, giving "-1,234"; the test for more than 0 keeps a comma off
        // the end.
        const std::size_t left = end - i - 1;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    out += plain.substr(end);
    return out;
}

// --- text fitting ---------------------------------------------------------------------------------------

// Bytes of the UTF-8 character starting with this byte (1 for stray continuation bytes).
std::size_t characterLength(unsigned char first) {
    // Bytes from 0xF8 up start no UTF-8 character and count as one byte, so that trunc() moves on
    // whatever the text holds.
    if (first >= 0xF0 && first <= 0xF7) return 4;
    if (first >= 0xE0) return first <= 0xEF ? 3 : 1;
    if (first >= 0xC0) return 2;
    return 1;
}

bool overflows(engine::Label* label, const std::string& text, int width) {
    // The label is the measuring tool: the trial text stays in it after the call.
    label->setString(text);
    return label->getContentSize().width > static_cast<float>(width);
}

}  // namespace

// --- builder -----------------------------------------------------------------------------------------------

make_string& make_string::operator<<(const char* text) {
    // Streaming a null char pointer is undefined, so it is logged and skipped, and the chain goes
    // on.
    if (!text) {
        engine::log("null entered in make_string operator<<");
        return *this;
    }
    _stream << text;
    return *this;
}

make_string& make_string::operator<<(const std::string& text) {
    _stream << text;
    return *this;
}

make_string& make_string::operator<<(int value) {
    _stream << value;
    return *this;
}

make_string& make_string::operator<<(long value) {
    _stream << value;
    return *this;
}

make_string& make_string::operator<<(unsigned int value) {
    _stream << value;
    return *this;
}

make_string& make_string::operator<<(unsigned long value) {
    _stream << value;
    return *this;
}

make_string& make_string::operator<<(double value) {
    _stream << value;
    return *this;
}

// The grade is written as its number.
make_string& make_string::operator<<(TbToy::TbToyGradeType grade) { return *this << static_cast<int>(grade); }

make_string::operator std::string() const { return _stream.str(); }

// --- formatting --------------------------------------------------------------------------------------------

std::string make_string::formatChecked(const char* fmt, const FormatArg* args, std::size_t count) {
    // A null format gives an empty text, without a log entry.
    if (!fmt) return std::string();
    std::string out;
    std::size_t next = 0;
    for (const char* p = fmt; *p;) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        ++p;
        // "%%" prints one percent sign and uses up no argument.
        if (*p == '%') {
            out += *p++;
            continue;
        }
        Conversion conversion;
        // The order matters: the argument's index is tested before args[next] is read. On a
        // mismatch the text built so far is dropped and the raw format returned, so a bad format
        // shows on the screen instead of reading a wrong argument. Arguments left over at the end
        // are ignored.
        if (!parseConversion(p, conversion) || next >= count || !argumentFits(conversion, args[next])) {
            engine::log("make_string::format: the format does not match its arguments, kept as it is: %s", fmt);
            return fmt;
        }
        if (!appendConversion(out, conversion, args[next++])) return std::string();
    }
    return out;
}

// The grouping works on the printed text, so even the smallest int64_t needs no negation, which
// would overflow.
std::string make_string::formatNumber(int64_t value) { return groupThousands(std::to_string(value)); }

std::string make_string::formatNumberWithPrecision(double value, int precision) {
    // A negative precision would make printf fall back to six decimals, so it counts as 0. For
    // 1234.5 and a precision of 2 the result is "1,234.50".
    const int decimals = precision < 0 ? 0 : precision;
    char buffer[128];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    if (length <= 0) return std::string();
    // Large doubles run to more than 300 digits, beyond this buffer; they are printed a second
    // time at full length.
    if (static_cast<std::size_t>(length) < sizeof buffer) return groupThousands(std::string(buffer, length));
    std::string plain(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(plain.data(), plain.size(), "%.*f", decimals, value);
    plain.resize(static_cast<std::size_t>(length));
    return groupThousands(plain);
}

// --- replacing and mapping ---------------------------------------------------------------------------------

std::string make_string::replace(std::string text, const char* from, const char* to) {
    // An empty pattern would match at every position.
    if (!from || !*from) return text;
    const std::string pattern(from);
    // A null replacement deletes the pattern.
    const std::string replacement(to ? to : "");
    // When the replacement contains the pattern, as in "a" to "aa", the search goes on behind the
    // inserted text, or it would find its own work again. Otherwise it steps back, so that matches
    // formed by joining are replaced as well: deleting "ab" from "aabb" leaves "ab" and then
    // nothing.
    const bool replacementHoldsPattern = replacement.find(pattern) != std::string::npos;
    // Some patterns keep re-creating themselves ("ab" -> "bbaa"); no honest text needs more passes.
    std::size_t passesLeft = text.size() + 1;
    std::size_t position = text.find(pattern);
    while (position != std::string::npos) {
        if (passesLeft-- == 0) {
            engine::log("make_string::replace: '%s' keeps coming back; stopped", from);
            break;
        }
        text.replace(position, pattern.size(), replacement);
        // Nothing before the replaced place matched, so a new match can begin at most a pattern's length back.
        const std::size_t resume = replacementHoldsPattern
                                       ? position + replacement.size()
                                       : (position >= pattern.size() - 1 ? position - (pattern.size() - 1) : 0);
        position = text.find(pattern, resume);
    }
    return text;
}

std::vector<std::string> make_string::split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= text.size()) {
        // Without a further separator, find gives npos and the minimum turns it into the end of
        // the text, so the step past it ends the loop.
        const std::size_t end = std::min(text.find(separator, from), text.size());
        // Empty parts are dropped: "a,,b" gives "a" and "b", and an empty text gives an empty
        // list.
        if (end > from) parts.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return parts;
}

std::string make_string::tolower(std::string text) {
    for (char& c : text) {
        // Only ASCII letters change. The bytes of multi-byte UTF-8 characters lie outside this
        // range and stay whole.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string make_string::toupper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

bool make_string::containsWhitespace(const std::string& text) {
    if (text.find_first_of(" \t\n\v\f\r") != std::string::npos) return true;
    // This space is several bytes long, so it is searched as a whole; in the set above, each of
    // its bytes would match alone, also inside other characters.
    return text.find(kIdeographicSpace) != std::string::npos;
}

std::size_t make_string::lengthInCodePoints(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char byte : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. The two bytes C3 A9
        // thus count as one, and a combining mark counts as a code point of its own.
        if ((byte & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::string make_string::removeHtmlTags(const std::string& text, bool replaceNbsp) {
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find('<', position);
        // Whatever stands between a '<' and the next '>' goes, so "a<b>c</b>" becomes "ac". A '<'
        // that is never closed is kept with all the text after it.
        const std::size_t close = open == std::string::npos ? std::string::npos : text.find('>', open + 1);
        if (close == std::string::npos) {
            out.append(text, position, std::string::npos);
            break;
        }
        out.append(text, position, open - position);
        position = close + 1;
    }
    // Of the entities only this one is replaced, and only on request; others such as "&amp;" stay
    // as written.
    return replaceNbsp ? replace(out, "&nbsp;", " ") : out;
}

// --- fitting into a label ----------------------------------------------------------------------------------

void make_string::trunc(engine::Label* label, const std::string& text, int width, int lines) {
    // With nothing to fit into, the label keeps its present text.
    if (!label || width < 1 || lines < 1) return;
    std::string result;
    std::string carried;
    std::size_t read = 0;
    int lineNumber = 0;
    while (read < text.size() && lineNumber < lines) {
        // A line starts with the character that overflowed the line before, which has been read
        // already but not yet shown.
        std::string line = carried;
        carried.clear();
        const bool lastLine = lineNumber == lines - 1;
        while (read < text.size()) {
            // A multi-byte character cut off at the end of the text is taken with the bytes that
            // are there.
            const std::size_t length = std::min(characterLength(static_cast<unsigned char>(text[read])),
                                                text.size() - read);
            const std::string character = text.substr(read, length);
            read += length;
            const std::string before = line;
            line += character;
            // Tried one character at a time, together with the lines already set. The last line is
            // measured with the ellipsis attached, so that there is room for it if text is left
            // over.
            if (!overflows(label, result + line + (lastLine ? kEllipsis : ""), width)) continue;
            line = before;
            if (read >= text.size()) {
                line += "\n" + character;
            } else {
                carried = character;
            }
            break;
        }
        result += line;
        if (lineNumber < lines - 1 && read < text.size()) result += "\n";
        ++lineNumber;
    }
    // The ellipsis appears only when the lines ran out before the text did.
    if (lineNumber == lines && read < text.size()) result += kEllipsis;
    // Needed even when nothing was cut, because the measuring left a trial string in the label.
    label->setString(result);
}

// --- comparisons -------------------------------------------------------------------------------------------

bool compare_string::iequal(char a, char b) {
    // Only ASCII letters are folded; other bytes must be equal as they are.
    const auto upper = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
    return upper(a) == upper(b);
}

bool compare_string::iequals(const std::string& a, const std::string& b) {
    // Unequal lengths settle it at once and keep b[i] within range below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!iequal(a[i], b[i])) return false;
    }
    return true;
}

bool compare_string::subequals(const std::string& a, const std::string& b, std::size_t posA, std::size_t posB,
                               std::size_t length) {
    // The remaining length is found by subtraction, after the position has been checked, so
    // nothing can wrap around as posA + length could. Without these tests compare would throw for
    // a position past the end and shorten a length that reaches beyond it. For "abc", position 2
    // and length 5 give false, as only one character is left.
    if (a.size() < posA || a.size() - posA < length) return false;
    if (b.size() < posB || b.size() - posB < length) return false;
    return a.compare(posA, length, b, posB, length) == 0;
}

// --- lists -----------------------------------------------------------------------------------------------

std::vector<int> make_vector<int>::push_back(int count, ...) {
    std::vector<int> list;
    // Returns before the argument list is opened, so each va_start has its va_end.
    if (count <= 0) return list;
    va_list args;
    va_start(args, count);
    // Nothing here can check the arguments: the caller must pass at least count values, each of
    // them an int after promotion, or the read is undefined.
    for (int i = 0; i < count; ++i) list.push_back(va_arg(args, int));
    va_end(args);
    return list;
}
