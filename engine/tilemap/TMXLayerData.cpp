/*
 * Turns the text of a layer's data into GIDs. decodeTMXLayerData clears the output, decodeGids
 * picks the CSV or base64 path by the encoding, and the helpers append to that same vector or fill
 * in the error text. A successful path still has to pass the count check, and a failure empties
 * the vector, so the caller never sees a partial array.
 */
#include "engine/tilemap/TMXLayerData.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/base/Base64.h"
#include "engine/base/Inflate.h"

namespace engine {

namespace {

// Characters are tested as unsigned char because isspace is undefined for negative values other
// than EOF. Text of blanks alone gives an empty string.
std::string trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// A whole decimal token that fits 32 bits (flag bits included).
bool parseGid(const std::string& token, uint32_t& gid) {
    // strtoull itself would take leading blanks and a sign, and would turn "-1" into a huge value,
    // so the first character must be a digit.
    if (token.empty() || !std::isdigit(static_cast<unsigned char>(token[0]))) return false;
    // strtoull sets errno on overflow but does not reset it on success; a stale value would refuse
    // a good token.
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(token.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value > UINT32_MAX) return false;
    gid = static_cast<uint32_t>(value);
    return true;
}

bool decodeCsv(const std::string& text, std::vector<uint32_t>& gids, std::string& error) {
    std::size_t start = 0;
    // Equality is allowed so that a trailing comma is noticed: "1,2," reaches start 4 with size 4,
    // and the empty token is refused. After a last token without a comma, start is size + 1 and
    // the loop ends.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string token = trimmed(text.substr(start, comma - start));
        uint32_t gid = 0;
        if (!parseGid(token, gid)) {
            error = "bad CSV value \"" + token + "\"";
            return false;
        }
        gids.push_back(gid);
        start = comma + 1;
    }
    return true;
}

bool unpackBase64(const std::string& text, const std::string& compression, std::size_t tileCount,
                  std::vector<unsigned char>& bytes, std::string& error) {
    std::vector<unsigned char> decoded;
    if (!base64Decode(trimmed(text), decoded)) {
        error = "bad base64 data";
        return false;
    }
    if (compression.empty()) {
        bytes = std::move(decoded);
        return true;
    }
    if (compression != "zlib" && compression != "gzip") {
        error = "unknown compression \"" + compression + "\"";
        return false;
    }
    const CompressedFormat format = compression == "zlib" ? CompressedFormat::Zlib : CompressedFormat::Gzip;
    // Four bytes per GID give the expected size: a 10 x 10 layer passes 400.
    if (!inflateBytes(decoded.data(), decoded.size(), format, tileCount * 4, bytes)) {
        error = "bad or oversized " + compression + " data";
        return false;
    }
    return true;
}

bool decodeBase64(const std::string& text, const std::string& compression, std::size_t tileCount,
                  std::vector<uint32_t>& gids, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!unpackBase64(text, compression, tileCount, bytes, error)) return false;
    if (bytes.size() % 4 != 0) {
        error = "data of " + std::to_string(bytes.size()) + " bytes is not a whole number of GIDs";
        return false;
    }
    // Lowest byte first, whatever the host's byte order: 1, 2, 0, 0 gives 1 + 2 * 256 = 513. Each
    // byte is widened before its shift, as a shift by 24 could reach the sign bit of an int.
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        gids.push_back(static_cast<uint32_t>(bytes[i]) | static_cast<uint32_t>(bytes[i + 1]) << 8 |
                       static_cast<uint32_t>(bytes[i + 2]) << 16 | static_cast<uint32_t>(bytes[i + 3]) << 24);
    }
    return true;
}

bool decodeGids(const std::string& text, const TMXLayerDataFormat& format, std::size_t tileCount,
                std::vector<uint32_t>& gids, std::string& error) {
    if (format.encoding == "base64") return decodeBase64(text, format.compression, tileCount, gids, error);
    if (format.encoding != "csv") {
        error = "unsupported encoding \"" + format.encoding + "\"";
        return false;
    }
    if (!format.compression.empty()) {
        error = "CSV data cannot be compressed";
        return false;
    }
    return decodeCsv(text, gids, error);
}

}  // namespace

bool decodeTMXLayerData(const std::string& text, const TMXLayerDataFormat& format, std::size_t tileCount,
                        std::vector<uint32_t>& gids, std::string& error) {
    gids.clear();
    bool decoded = decodeGids(text, format, tileCount, gids, error);
    if (decoded && gids.size() != tileCount) {
        error = std::to_string(gids.size()) + " tiles where the layer has " + std::to_string(tileCount);
        decoded = false;
    }
    if (!decoded) gids.clear();
    return decoded;
}

}  // namespace engine
