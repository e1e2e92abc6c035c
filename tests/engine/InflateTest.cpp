/*
 * Compresses data with zlib itself and checks that engine::inflateBytes restores it, refuses bad
 * streams and respects its size limit. deflateStream produces the packed bytes, and each test runs
 * for every entry of kFormats. After a refusal the output must be empty, whatever it held before.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "engine/base/Inflate.h"

namespace {

using Bytes = std::vector<unsigned char>;
using engine::CompressedFormat;

// Adding 16 to the window bits makes zlib write a gzip wrapper in place of its own. The buffer is
// sized from deflateBound because a single Z_FINISH call has to complete the stream, and it is
// then trimmed to the bytes written.
Bytes deflateStream(const Bytes& plain, CompressedFormat format) {
    z_stream stream{};
    const int windowBits = format == CompressedFormat::Gzip ? 15 + 16 : 15;
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    Bytes out(deflateBound(&stream, plain.size()) + 32);
    stream.next_in = const_cast<unsigned char*>(plain.data());
    stream.avail_in = static_cast<uInt>(plain.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Tile-like data: mostly repeating with some variation, larger than one inflation chunk.
Bytes tileData(std::size_t size) {
    Bytes data(size);
    // The first term repeats every 251 bytes and the second grows by one every 4096, so distant
    // blocks differ. Sums above 255 wrap in the cast.
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<unsigned char>((i * 7) % 251 + (i / 4096));
    return data;
}

const std::vector<std::pair<const char*, CompressedFormat>> kFormats = {
    {"zlib", CompressedFormat::Zlib}, {"gzip", CompressedFormat::Gzip}};

TEST(Inflate, RoundTripsZlibAndGzip) {
    for (const auto& [name, format] : kFormats) {
        for (const Bytes& plain : {Bytes{}, Bytes{'a'}, tileData(300 * 1024)}) {
            SCOPED_TRACE(std::string(name) + " of " + std::to_string(plain.size()) + " bytes");
            const Bytes packed = deflateStream(plain, format);
            // The stale byte shows that the output is replaced and not appended to, which matters
            // most for the empty input.
            Bytes out = {9};
            ASSERT_TRUE(engine::inflateBytes(packed.data(), packed.size(), format, plain.size(), out));
            EXPECT_EQ(out, plain);
        }
    }
}

TEST(Inflate, RefusesTruncatedDamagedAndMismatchedStreams) {
    const Bytes plain = tileData(5000);
    for (const auto& [name, format] : kFormats) {
        SCOPED_TRACE(name);
        const Bytes packed = deflateStream(plain, format);
        Bytes damaged = packed;
        // Only the trailer changes, so the data before it still inflates and the refusal has to
        // come from checking the trailer.
        damaged[damaged.size() - 3] ^= 0xFF;  // the trailer's check value
        const CompressedFormat otherFormat =
            format == CompressedFormat::Zlib ? CompressedFormat::Gzip : CompressedFormat::Zlib;
        const Bytes lastByteCut(packed.begin(), packed.end() - 1);
        const Bytes halfCut(packed.begin(), packed.begin() + packed.size() / 2);
        const Bytes otherFormatStream = deflateStream(plain, otherFormat);
        // The limit of 1 << 20 is far above the 5000 plain bytes, so it is not what causes these
        // refusals.
        for (const Bytes& bad : {lastByteCut, halfCut, damaged, otherFormatStream, Bytes{'n', 'o', 'p', 'e'}}) {
            Bytes out;
            EXPECT_FALSE(engine::inflateBytes(bad.data(), bad.size(), format, 1 << 20, out));
            EXPECT_TRUE(out.empty());
        }
        Bytes out;
        EXPECT_FALSE(engine::inflateBytes(nullptr, 0, format, 1 << 20, out));
    }
}

TEST(Inflate, StopsAtTheSizeLimit) {
    const Bytes zeros(8 * 1024 * 1024, 0);
    for (const auto& [name, format] : kFormats) {
        SCOPED_TRACE(name);
        const Bytes packed = deflateStream(zeros, format);
        Bytes out;
        EXPECT_TRUE(engine::inflateBytes(packed.data(), packed.size(), format, zeros.size(), out));
        EXPECT_EQ(out.size(), zeros.size());
        // The limit is inclusive: exactly 8 MiB passes and one byte less fails. The output still
        // holds the previous result here and must be emptied.
        EXPECT_FALSE(engine::inflateBytes(packed.data(), packed.size(), format, zeros.size() - 1, out));
        EXPECT_TRUE(out.empty());
        EXPECT_FALSE(engine::inflateBytes(packed.data(), packed.size(), format, 1024, out));
    }
}

}  // namespace
