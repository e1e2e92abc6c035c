#pragma once
// Decoding of a tile layer's data: CSV, or base64 of little-endian 32-bit GIDs, optionally zlib or gzip
// compressed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct TMXLayerDataFormat {
    std::string encoding;     // "csv" or "base64"
    std::string compression;  // "", "zlib" or "gzip"
};

// Exactly `tileCount` GIDs, or false with the reason in `error`.
bool decodeTMXLayerData(const std::string& text, const TMXLayerDataFormat& format, std::size_t tileCount,
                        std::vector<uint32_t>& gids, std::string& error);

}  // namespace engine
