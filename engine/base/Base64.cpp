/*
 * Converts between bytes and Base64 text by packing three bytes, or four characters of six bits,
 * into one 24-bit value. Decoding strips whitespace first, then checks and unpacks group by group,
 * and gives either the whole result or an empty vector.
 */
#include "engine/base/Base64.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kNotInAlphabet = -1;

int sextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return kNotInAlphabet;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Decodes one group of four characters, `padding` of them "=" at its end.
bool decodeGroup(const char* group, int padding, std::vector<unsigned char>& bytes) {
    // The first character lands in the top six bits. "TWE=" gives 19, 22 and 4, which combine to
    // 0x4D6100 and yield the two bytes 0x4D and 0x61.
    unsigned value = 0;
    for (int i = 0; i < 4 - padding; ++i) {
        const int sextet = sextetOf(group[i]);
        if (sextet == kNotInAlphabet) return false;
        value |= static_cast<unsigned>(sextet) << (18 - 6 * i);
    }
    for (int i = 4 - padding; i < 4; ++i) {
        if (group[i] != '=') return false;
    }
    const int byteCount = 3 - padding;
    // The mask covers the low 8 bits for one "=" and the low 16 for two. "TWF=" leaves 0x40 there
    // and is refused.
    if ((value & ((1u << (8 * (3 - byteCount))) - 1)) != 0) return false;  // stray bits under the padding
    for (int i = 0; i < byteCount; ++i) bytes.push_back(static_cast<unsigned char>(value >> (16 - 8 * i)));
    return true;
}

// Looks at the last two characters only; an "=" earlier in the group is refused later by sextetOf.
int paddingOf(const char* group) {
    if (group[3] != '=') return 0;
    return group[2] == '=' ? 2 : 1;
}

}  // namespace

std::string base64Encode(const unsigned char* bytes, std::size_t size) {
    std::string text;
    text.reserve((size + 2) / 3 * 4);
    for (std::size_t at = 0; at < size; at += 3) {
        const std::size_t count = size - at < 3 ? size - at : 3;
        unsigned value = static_cast<unsigned>(bytes[at]) << 16;
        if (count > 1) value |= static_cast<unsigned>(bytes[at + 1]) << 8;
        if (count > 2) value |= bytes[at + 2];
        // N bytes fill N + 1 characters, so a single byte gives two letters and two "=".
        for (std::size_t i = 0; i < 4; ++i) text.push_back(i <= count ? kAlphabet[(value >> (18 - 6 * i)) & 63] : '=');
    }
    return text;
}

bool base64Decode(std::string_view text, std::vector<unsigned char>& bytes) {
    bytes.clear();
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!isSpace(c)) compact.push_back(c);
    }
    bool valid = compact.size() % 4 == 0;
    for (std::size_t at = 0; valid && at < compact.size(); at += 4) {
        const char* group = compact.data() + at;
        const int padding = paddingOf(group);
        // Padding is accepted only in the last group.
        valid = (padding == 0 || at + 4 == compact.size()) && decodeGroup(group, padding, bytes);
    }
    if (!valid) {
        // Groups before the bad one have already been appended, so they are dropped here. Empty
        // text is valid and gives no bytes.
        bytes.clear();
        log("Base64: malformed text (%zu characters)", text.size());
    }
    return valid;
}

}  // namespace engine
