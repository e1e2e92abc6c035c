#pragma once
// Text building for everything the game shows or sends: a stream-style builder, printf-style formatting
// that is safe with formats from outside, numbers with thousands separators, replacement, case mapping,
// mark-up stripping, white-space tests and the fitting of a text into a label. All texts are UTF-8 bytes.
// Everything but trunc() is a pure function and may run on any thread; trunc() is main-thread only.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "Data/TbToy.h"

namespace engine {
class Label;
}

class make_string {
public:
    make_string() = default;

    // A null C string writes nothing (and says so on the engine log).
    make_string& operator<<(const char* text);
    make_string& operator<<(const std::string& text);
    make_string& operator<<(int value);
    make_string& operator<<(long value);
    make_string& operator<<(unsigned int value);
    make_string& operator<<(unsigned long value);
    // The %g form: six significant digits, trailing zeros dropped.
    make_string& operator<<(double value);
    make_string& operator<<(TbToy::TbToyGradeType grade);
    operator std::string() const;

    // printf-style. The format may come from outside (downloaded texts): every conversion is checked
    // against the argument in its place (%d and its kin take whole numbers, %f and its kin floating ones,
    // %s texts, %% stands alone; %n, %p, "*" and positional forms are refused). A format that does not
    // match the arguments is returned as it stands. Extra arguments are ignored, as printf does.
    template <class... Args>
    static std::string format(const char* fmt, const Args&... args);

    // 1234567 -> "1,234,567"; -1000 -> "-1,000".
    static std::string formatNumber(int64_t value);
    // Fixed notation with exactly `precision` decimals (rounded as printf rounds), the whole part grouped.
    static std::string formatNumberWithPrecision(double value, int precision);

    // Replaces `from` by `to` until none is left, occurrences made by a replacement included. An empty
    // `from` changes nothing; when `to` holds `from` each occurrence of the text is replaced once.
    static std::string replace(std::string text, const char* from, const char* to);
    // The non-empty parts between the separators, in order: "a;;b;" gives "a" and "b".
    static std::vector<std::string> split(const std::string& text, char separator);
    // Only the ASCII letters change.
    static std::string tolower(std::string text);
    static std::string toupper(std::string text);
    // A "C"-locale white-space byte, or the ideographic space U+3000.
    static bool containsWhitespace(const std::string& text);
    // The number of UTF-8 characters (code points): every byte but the continuation bytes counts.
    static std::size_t lengthInCodePoints(const std::string& text);
    // Removes every "<...>"; with replaceNbsp, then every "&nbsp;" becomes a space. A "<" without a later
    // ">" stays. One linear pass, whatever the length.
    static std::string removeHtmlTags(const std::string& text, bool replaceNbsp);
    // Fits the text into at most `lines` lines of at most `width` points on the label, with "…" when it is
    // cut. The label must not wrap by itself (fixed width 0). Nothing for a null label, width or lines < 1.
    static void trunc(engine::Label* label, const std::string& text, int width, int lines);

    // One argument of format(), as a tagged value.
    struct FormatArg {
        enum class Kind { NONE, INT, UINT, INT64, UINT64, DOUBLE, TEXT };
        Kind kind = Kind::NONE;
        long long integer = 0;
        unsigned long long unsignedInteger = 0;
        double floating = 0.0;
        const char* text = nullptr;

        FormatArg() = default;
        template <class T>
        FormatArg(const T& value);  // NOLINT: every argument converts implicitly
    };

private:
    static std::string formatChecked(const char* fmt, const FormatArg* args, std::size_t count);

    std::ostringstream _stream;
};

// Case-blind and partial comparisons of byte strings.
class compare_string {
public:
    // Equal when their upper-case forms in the "C" locale are equal.
    static bool iequal(char a, char b);
    static bool iequals(const std::string& a, const std::string& b);
    // False when either text is too short for its position plus length; else whether the two runs agree.
    static bool subequals(const std::string& a, const std::string& b, std::size_t posA, std::size_t posB,
                          std::size_t length);
};

template <class T>
class make_vector;

template <>
class make_vector<int> {
public:
    // The `count` int arguments that follow, in order; empty for a count of 0 or less.
    static std::vector<int> push_back(int count, ...);
};

// --- template bodies -------------------------------------------------------------------------------------

template <class T>
make_string::FormatArg::FormatArg(const T& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, std::string>) {
        kind = Kind::TEXT;
        text = value.c_str();
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        kind = Kind::TEXT;
        text = value;
    } else if constexpr (std::is_floating_point_v<D>) {
        kind = Kind::DOUBLE;
        floating = static_cast<double>(value);
    } else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>) {
        using Whole = std::conditional_t<std::is_enum_v<D>, std::underlying_type<D>, std::common_type<D>>;
        using W = typename Whole::type;
        if constexpr (std::is_signed_v<W>) {
            kind = sizeof(W) > sizeof(int) ? Kind::INT64 : Kind::INT;
            integer = static_cast<long long>(value);
        } else {
            kind = sizeof(W) > sizeof(unsigned int) ? Kind::UINT64 : Kind::UINT;
            unsignedInteger = static_cast<unsigned long long>(value);
        }
    } else {
        static_assert(std::is_pointer_v<D> && !std::is_pointer_v<D>, "make_string::format: unsupported argument");
    }
}

template <class... Args>
std::string make_string::format(const char* fmt, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg()};
    return formatChecked(fmt, list, sizeof...(Args));
}
