#pragma once
// Inflation of zlib and gzip streams, bounded so that a hostile stream cannot exhaust memory.
#include <cstddef>
#include <vector>

namespace engine {

enum class CompressedFormat { Zlib, Gzip };

// Fails (and logs) on a corrupt or truncated stream, or when the output would pass `maxOutputSize`.
bool inflateBytes(const unsigned char* data, std::size_t size, CompressedFormat format, std::size_t maxOutputSize,
                  std::vector<unsigned char>& output);

}  // namespace engine
