#include "engine/base/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kZlibWindowBits = 15;
constexpr int kGzipWindowBits = 15 + 16;
constexpr std::size_t kChunk = 64 * 1024;

const char* formatName(CompressedFormat format) { return format == CompressedFormat::Gzip ? "gzip" : "zlib"; }

// Runs the stream to its end, growing the output a chunk at a time up to the limit.
int inflateAll(z_stream& stream, std::size_t maxOutputSize, std::vector<unsigned char>& output) {
    int status = Z_OK;
    while (status == Z_OK) {
        if (output.size() > maxOutputSize) return Z_BUF_ERROR;
        const std::size_t used = output.size();
        // One byte past the limit, so that a stream of exactly the limit still ends within it.
        const std::size_t room = std::min(kChunk, maxOutputSize + 1 - used);
        output.resize(used + room);
        stream.next_out = output.data() + used;
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        output.resize(used + room - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) return Z_DATA_ERROR;  // truncated
        if (status == Z_BUF_ERROR) status = Z_OK;
    }
    return status;
}

}  // namespace

bool inflateBytes(const unsigned char* data, std::size_t size, CompressedFormat format, std::size_t maxOutputSize,
                  std::vector<unsigned char>& output) {
    output.clear();
    if (!data || size == 0 || size > UINT_MAX) {
        log("Inflate: no %s stream to inflate", formatName(format));
        return false;
    }
    z_stream stream{};
    stream.next_in = const_cast<unsigned char*>(data);  // zlib does not write through it
    stream.avail_in = static_cast<uInt>(size);
    if (inflateInit2(&stream, format == CompressedFormat::Gzip ? kGzipWindowBits : kZlibWindowBits) != Z_OK) {
        log("Inflate: cannot start %s inflation", formatName(format));
        return false;
    }
    const std::size_t limit = std::min(maxOutputSize, SIZE_MAX - 1);  // the loop counts one byte past it
    const int status = inflateAll(stream, limit, output);
    inflateEnd(&stream);
    if (status == Z_STREAM_END && output.size() <= limit) return true;
    if (output.size() > limit) {
        log("Inflate: %s stream larger than %zu bytes", formatName(format), limit);
    } else {
        log("Inflate: corrupt or truncated %s stream", formatName(format));
    }
    output.clear();
    return false;
}

}  // namespace engine
