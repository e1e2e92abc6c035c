/*
 * Builds PNG and JPEG bytes in memory, decodes them with engine::Image and compares the result
 * with pixels computed from the same formula. A PngSource carries that formula as a function of x
 * and y: pngRows packs it into rows of the wanted colour type and depth, makePng has libpng encode
 * them, and expectedRgba evaluates it again as plain RGBA. JPEG input is assembled by hand from
 * segments, since the tests look at its size and not at its picture. The remaining tests cover
 * refused data, search paths, saving and decoding on two threads.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Four bytes with no padding, which lets pngRows compare two pixels with memcmp.
struct Pixel {
    unsigned char r, g, b, a;
};
using PixelAt = std::function<Pixel(int x, int y)>;

// Rows run from top to bottom with four bytes a pixel, the layout the tests expect from
// Image::getData.
Bytes expectedRgba(int width, int height, const PixelAt& pixelAt) {
    Bytes rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel p = pixelAt(x, y);
            rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
        }
    }
    return rgba;
}

// Packs samples of `depth` bits (1 to 16) into a PNG row, high bits first.
class RowWriter {
public:
    explicit RowWriter(int depth) : _depth(depth) {}
    // Scales an 8-bit value to the row's depth. At 16 bits the byte is doubled, so 0x28 becomes
    // 0x2828 and its high byte is still the original value. Below 8 bits the division rounds down:
    // at depth 2, 170 * 3 / 255 = 2. Only values that are exact levels of the depth survive the
    // round trip, such as multiples of 85 at depth 2.
    void sample(unsigned value8) {
        if (_depth == 16) {
            _row.insert(_row.end(), {static_cast<unsigned char>(value8), static_cast<unsigned char>(value8)});
        } else if (_depth == 8) {
            _row.push_back(static_cast<unsigned char>(value8));
        } else {
            index(value8 * ((1u << _depth) - 1) / 255);
        }
    }
    // Stores the value unscaled, as palette indices need. It must fit in the depth, because extra
    // high bits would spill into the neighbouring sample.
    void index(unsigned value) {
        if (_depth >= 8) {
            _row.push_back(static_cast<unsigned char>(value));
            return;
        }
        // Depths 1, 2 and 4 divide 8, so a sample does not straddle two bytes. A new zero byte is
        // needed just when the bits used so far fill whole bytes.
        if (_bitsUsed % 8 == 0) _row.push_back(0);
        // At depth 2 with 2 bits used, the value 3 is shifted by 8 - 2 - 2 = 4 and sets 0x30,
        // right after the first sample.
        _row.back() |= static_cast<unsigned char>(value << (8 - _depth - _bitsUsed % 8));
        _bitsUsed += _depth;
    }
    // Moving the row out leaves the vector empty, and with the bit count back at zero the next
    // sample starts a fresh byte.
    Bytes take() { _bitsUsed = 0; return std::move(_row); }

private:
    int _depth;
    int _bitsUsed = 0;
    Bytes _row;
};

// pixelAt returns 8-bit channels whatever the bitDepth. The same function feeds the encoder and
// the expected pixels, so it must give the same answer on each call.
struct PngSource {
    int colorType;
    int bitDepth;
    bool interlaced;
    int width;
    int height;
    PixelAt pixelAt;
};

// libpng calls this with each piece of output; the io pointer is the Bytes handed to
// png_set_write_fn.
void appendToBuffer(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

// The pixels must be representable in the colour type: grey ones for grey types, at most 2^depth
// colours for a palette.
std::vector<Bytes> pngRows(const PngSource& source, std::vector<png_color>& palette, Bytes& paletteAlpha) {
    std::vector<Bytes> rows;
    std::vector<Pixel> colours;
    for (int y = 0; y < source.height; ++y) {
        RowWriter row(source.bitDepth);
        for (int x = 0; x < source.width; ++x) {
            const Pixel p = source.pixelAt(x, y);
            switch (source.colorType) {
                case PNG_COLOR_TYPE_PALETTE: {
                    // Looks the colour up among those seen so far. If the search runs off the end,
                    // i equals the size and is the index the new colour gets, so the palette is in
                    // order of first appearance. Alpha takes part in the comparison, so equal
                    // colours with different alpha get separate entries.
                    std::size_t i = 0;
                    while (i < colours.size() && std::memcmp(&colours[i], &p, sizeof p) != 0) ++i;
                    if (i == colours.size()) colours.push_back(p);
                    row.index(static_cast<unsigned>(i));
                    break;
                }
                case PNG_COLOR_TYPE_GRAY: row.sample(p.r); break;
                case PNG_COLOR_TYPE_GRAY_ALPHA: row.sample(p.r); row.sample(p.a); break;
                case PNG_COLOR_TYPE_RGB: row.sample(p.r); row.sample(p.g); row.sample(p.b); break;
                // PNG_COLOR_TYPE_RGBA is what is left for this branch.
                default: row.sample(p.r); row.sample(p.g); row.sample(p.b); row.sample(p.a); break;
            }
        }
        rows.push_back(row.take());
    }
    // For types without a palette, colours is empty here, so palette and paletteAlpha stay empty
    // and makePng sets neither chunk.
    bool anyAlpha = false;
    for (const Pixel& c : colours) {
        palette.push_back({c.r, c.g, c.b});
        paletteAlpha.push_back(c.a);
        anyAlpha = anyAlpha || c.a != 255;
    }
    // An opaque palette gets no transparency chunk, so the decoder has no alpha to report. The
    // "palette 2" case relies on this.
    if (!anyAlpha) paletteAlpha.clear();
    return rows;
}

Bytes makePng(const PngSource& source) {
    std::vector<png_color> palette;
    Bytes paletteAlpha;
    std::vector<Bytes> rows = pngRows(source, palette, paletteAlpha);
    std::vector<png_bytep> rowPointers;
    // These pointers lead into the rows' own storage, so rows must stay unchanged until the image
    // is written.
    for (Bytes& row : rows) rowPointers.push_back(row.data());

    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point with a nonzero result. The test is
    // then marked as failed and the caller gets empty bytes.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the test image";
        return {};
    }
    png_set_write_fn(png, &out, appendToBuffer, nullptr);
    png_set_IHDR(png, info, source.width, source.height, source.bitDepth, source.colorType,
                 source.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette and its alpha must be set before png_write_info, which writes them ahead of the
    // image data.
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    if (!paletteAlpha.empty()) {
        png_set_tRNS(png, info, paletteAlpha.data(), static_cast<int>(paletteAlpha.size()), nullptr);
    }
    png_write_info(png, info);
    // png_write_image goes through the interlace passes itself, so interlaced images are handed
    // over as full rows too.
    png_write_image(png, rowPointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

Pixel grey(unsigned char v) { return {v, v, v, 255}; }

struct DecodeCase {
    const char* label;
    PngSource source;
    bool expectAlpha;
};

// Each formula is limited to what its colour type can store, otherwise the decoded pixels could
// not equal the expected ones. Opaque types get alpha 255, grey types equal channels, and low
// depths just their exact levels.
std::vector<DecodeCase> decodeCases() {
    const PixelAt colourful = [](int x, int y) {
        return Pixel{static_cast<unsigned char>(x * 40), static_cast<unsigned char>(y * 50),
                     static_cast<unsigned char>(200 - x * y), static_cast<unsigned char>(255 - 20 * (x + y))};
    };
    // The captured copy of colourful keeps this function usable after decodeCases has returned.
    const PixelAt opaque = [colourful](int x, int y) { Pixel p = colourful(x, y); p.a = 255; return p; };
    const PixelAt greys = [](int x, int y) { return grey(static_cast<unsigned char>(x * 31 + y * 7)); };
    const PixelAt greyAlpha = [](int x, int y) {
        Pixel p = grey(static_cast<unsigned char>(x * 50));
        p.a = static_cast<unsigned char>(y * 60);
        return p;
    };
    const PixelAt fourColours = [](int x, int y) {
        const Pixel colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 255}};
        return colours[(x + 2 * y) % 4];
    };
    const PixelAt seeThrough = [](int x, int y) {
        const Pixel colours[] = {{255, 0, 0, 0}, {0, 255, 0, 128}, {0, 0, 255, 255}};
        return colours[(x + y) % 3];
    };
    const PixelAt blackWhite = [](int x, int y) { return grey((x + y) % 2 ? 255 : 0); };
    // Multiples of 85 are the four levels of 2-bit grey: 0, 85, 170 and 255.
    const PixelAt fourGreys = [](int x, int y) { return grey(static_cast<unsigned char>(85 * ((x * y) % 4))); };
    // Widths 7 at 2 bits and 11 at 1 bit end in a partly filled byte, which catches a decoder that
    // ignores row padding. DecodesOnTwoThreadsAtOnce takes the last entry, so a case appended here
    // changes what that test decodes.
    return {
        {"rgba 8", {PNG_COLOR_TYPE_RGBA, 8, false, 4, 3, colourful}, true},
        {"rgb 8", {PNG_COLOR_TYPE_RGB, 8, false, 4, 3, opaque}, false},
        {"grey 8", {PNG_COLOR_TYPE_GRAY, 8, false, 5, 4, greys}, false},
        {"grey 2", {PNG_COLOR_TYPE_GRAY, 2, false, 7, 3, fourGreys}, false},
        {"grey 1", {PNG_COLOR_TYPE_GRAY, 1, false, 11, 2, blackWhite}, false},
        {"grey alpha 8", {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, 4, 4, greyAlpha}, true},
        {"grey 16", {PNG_COLOR_TYPE_GRAY, 16, false, 5, 4, greys}, false},
        {"rgba 16", {PNG_COLOR_TYPE_RGBA, 16, false, 4, 3, colourful}, true},
        {"palette 8 with transparency", {PNG_COLOR_TYPE_PALETTE, 8, false, 5, 3, seeThrough}, true},
        {"palette 2", {PNG_COLOR_TYPE_PALETTE, 2, false, 5, 3, fourColours}, false},
        {"interlaced rgba 8", {PNG_COLOR_TYPE_RGBA, 8, true, 6, 5, colourful}, true},
        {"interlaced palette 4", {PNG_COLOR_TYPE_PALETTE, 4, true, 10, 9, seeThrough}, true},
        {"interlaced rgb 16", {PNG_COLOR_TYPE_RGB, 16, true, 5, 5, opaque}, false},
    };
}

class ImageTest : public testkit::EngineTest {};

TEST_F(ImageTest, DecodesPngFormatsToRgbaRowsTopToBottom) {
    for (const DecodeCase& c : decodeCases()) {
        SCOPED_TRACE(c.label);
        const Bytes png = makePng(c.source);
        engine::Image image;
        ASSERT_TRUE(image.initWithImageData(png.data(), png.size()));
        EXPECT_EQ(image.getWidth(), c.source.width);
        EXPECT_EQ(image.getHeight(), c.source.height);
        EXPECT_EQ(image.hasAlpha(), c.expectAlpha);
        // Comparing whole vectors checks the data length along with the bytes.
        EXPECT_EQ(Bytes(image.getData(), image.getData() + image.getDataLen()),
                  expectedRgba(c.source.width, c.source.height, c.source.pixelAt));
    }
}

// A frame header for three components, with height stored before width and the parameters in that
// same order. The length 0x11 counts itself but not the marker: 2 + 1 + 2 + 2 + 1 + 3 * 3 = 17. A
// width of 1000 becomes the bytes 0x03, 0xE8.
Bytes jpegFrame(unsigned char marker, unsigned height, unsigned width) {
    return {0xFF, marker, 0x00, 0x11, 0x08, static_cast<unsigned char>(height >> 8), static_cast<unsigned char>(height),
            static_cast<unsigned char>(width >> 8), static_cast<unsigned char>(width), 0x03, 0x01, 0x22, 0x00,
            0x02, 0x11, 0x01, 0x03, 0x11, 0x01};
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Bytes kJpegStart = {0xFF, 0xD8};
const Bytes kJfifHeader = {0xFF, 0xE0, 0x00, 0x10, 'J',  'F',  'I',  'F',  0x00,
                           0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
const Bytes kHuffmanTable = {0xFF, 0xC4, 0x00, 0x06, 0x00, 0x01, 0x02, 0x03};  // shares the frame range
const Bytes kRestartMarker = {0xFF, 0xD0};
const Bytes kFill = {0xFF, 0xFF};
const Bytes kJpegEnd = {0xFF, 0xD9};

// The streams hold headers but no picture data, so the size must come from the frame header and
// the pixels are an opaque mid grey. To reach the frame, the reader has to step over segments by
// their length, over a restart marker that has none, and over 0xFF fill bytes.
TEST_F(ImageTest, ReadsJpegSizeFromItsFrameHeaderWithGreyPixels) {
    struct Case {
        const char* label;
        Bytes bytes;
        int width;
        int height;
    };
    const std::vector<Case> cases = {
        {"baseline", concat({kJpegStart, kJfifHeader, jpegFrame(0xC0, 240, 320), kJpegEnd}), 320, 240},
        {"progressive", concat({kJpegStart, jpegFrame(0xC2, 3, 2), kJpegEnd}), 2, 3},
        {"after a table", concat({kJpegStart, kHuffmanTable, jpegFrame(0xC1, 17, 1000)}), 1000, 17},
        {"fill bytes and a standalone marker",
         concat({kJpegStart, kRestartMarker, kFill, jpegFrame(0xC0, 8, 8)}), 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Image image;
        ASSERT_TRUE(image.initWithImageData(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(image.getWidth(), c.width);
        EXPECT_EQ(image.getHeight(), c.height);
        EXPECT_FALSE(image.hasAlpha());
        // Has to stop the test on failure, because the next line steps back four bytes from the
        // end of the data.
        ASSERT_EQ(image.getDataLen(), static_cast<std::size_t>(c.width) * c.height * 4);
        const unsigned char* last = image.getData() + image.getDataLen() - 4;
        EXPECT_EQ(Bytes(last, last + 4), (Bytes{128, 128, 128, 255}));
    }
}

// Writes the low 32 bits, highest byte first: 13 becomes 0, 0, 0, 13.
void appendBigEndian32(Bytes& bytes, uLong value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<unsigned char>(value >> shift));
}

// Wraps a body as length, type, body and checksum. The 12 extra bytes are the three 4-byte fields
// around the body, and type must have at least four characters.
Bytes pngChunk(const char* type, const Bytes& body) {
    Bytes chunk;
    chunk.reserve(body.size() + 12);
    appendBigEndian32(chunk, body.size());
    for (int i = 0; i < 4; ++i) chunk.push_back(static_cast<unsigned char>(type[i]));
    chunk.insert(chunk.end(), body.begin(), body.end());
    // The checksum covers the type and the body but not the length, hence the start at offset 4
    // and the 4 extra bytes.
    appendBigEndian32(chunk, crc32(0, chunk.data() + 4, static_cast<uInt>(body.size() + 4)));
    return chunk;
}

TEST_F(ImageTest, RefusesCorruptOrHostileData) {
    const PixelAt pattern = [](int x, int y) { return grey(static_cast<unsigned char>(x ^ y)); };
    const Bytes good = makePng({PNG_COLOR_TYPE_RGB, 8, false, 16, 16, pattern});
    // A PNG file opens with a fixed 8-byte signature.
    const Bytes signature(good.begin(), good.begin() + 8);
    Bytes flipped = good;
    // From the end come the 12-byte end chunk and the 4-byte checksum of the image data, so 20
    // bytes back still falls in the compressed data and no longer matches that checksum.
    flipped[good.size() - 20] ^= 0x5A;  // inside the image data
    // 0x7530 is 30000. At four bytes a pixel the image would take 3,600,000,000 bytes, and the
    // chunk's checksum is correct, so the header is not refused as damaged.
    const Bytes hugeHeader = concat({signature, pngChunk("IHDR", {0, 0, 0x75, 0x30, 0, 0, 0x75, 0x30, 8, 6, 0, 0, 0})});
    struct Case {
        const char* label;
        Bytes bytes;
    };
    // The segment past the end declares 256 bytes but has one after its length. The short frame
    // header's length of 5 leaves room for the precision and height but not the width. The garbage
    // byte 0x12 stands where a marker's 0xFF is due.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"png signature only", signature},
        {"truncated png", Bytes(good.begin(), good.begin() + good.size() / 2)},
        {"damaged png data", flipped},
        {"png claiming 30000x30000", hugeHeader},
        {"jpeg without a frame", concat({kJpegStart, kJfifHeader, kJpegEnd})},
        {"jpeg segment past the end", concat({kJpegStart, {0xFF, 0xE0, 0x01, 0x00, 0x00}})},
        {"jpeg short frame header", concat({kJpegStart, {0xFF, 0xC0, 0x00, 0x05, 0x08, 0x00, 0x10}})},
        {"jpeg zero width", concat({kJpegStart, jpegFrame(0xC0, 10, 0)})},
        {"jpeg garbage between segments", concat({kJpegStart, {0x12}, jpegFrame(0xC0, 10, 10)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::Image image;
        EXPECT_FALSE(image.initWithImageData(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(image.getWidth(), 0);
        EXPECT_EQ(image.getDataLen(), 0u);
    }
    // The log gathers messages from the whole loop, so these checks show that each message
    // appeared for some case, not for which one.
    EXPECT_TRUE(engineLogContains("Image: unknown image format"));
    EXPECT_TRUE(engineLogContains("Image: corrupt PNG"));
    EXPECT_TRUE(engineLogContains("Image: corrupt JPEG"));
}

TEST_F(ImageTest, FailedDecodeClearsAnEarlierImage) {
    const Bytes png = makePng({PNG_COLOR_TYPE_RGB, 8, false, 2, 2, [](int, int) { return grey(1); }});
    engine::Image image;
    ASSERT_TRUE(image.initWithImageData(png.data(), png.size()));
    // Ten bytes keep the full signature, so the data still looks like a PNG and fails later, in
    // decoding. The 2 x 2 image from the first call must be gone by then.
    EXPECT_FALSE(image.initWithImageData(png.data(), 10));
    EXPECT_EQ(image.getWidth(), 0);
    EXPECT_EQ(image.getDataLen(), 0u);
}

TEST_F(ImageTest, LoadsFilesThroughTheSearchPaths) {
    // Alpha is 0 in the first row and 1 in the second, so decoded colours that were multiplied by
    // alpha or blanked would fail the comparison.
    const PngSource source{PNG_COLOR_TYPE_RGBA, 8, false, 3, 2, [](int x, int y) {
                               return Pixel{1, 2, static_cast<unsigned char>(x), static_cast<unsigned char>(y)};
                           }};
    auto* files = engine::FileUtils::getInstance();
    files->setSearchPaths({"img"});
    // The overlay name includes the search path, while the load below asks for "icon.png" alone
    // and finds the file through "img".
    files->addOverlayFile("img/icon.png", makePng(source));
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile("icon.png"));
    EXPECT_EQ(Bytes(image.getData(), image.getData() + image.getDataLen()), expectedRgba(3, 2, source.pixelAt));

    EXPECT_FALSE(image.initWithImageFile("missing.png"));
    EXPECT_TRUE(engineLogContains("Image: cannot read image file 'missing.png'"));
}

TEST_F(ImageTest, SavesPngThatDecodesToTheSamePixels) {
    const Bytes rgba = expectedRgba(3, 2, [](int x, int y) {
        return Pixel{static_cast<unsigned char>(x * 80), 7, static_cast<unsigned char>(y * 90),
                     static_cast<unsigned char>(60 + x)};
    });
    engine::Image source;
    ASSERT_TRUE(source.initWithRawData(rgba.data(), 3, 2));
    const std::string writable = engine::FileUtils::getInstance()->getWritablePath();

    struct Case {
        const char* file;
        bool toRgb;
    };
    // The pixels must come back exactly from both files, even the one named .jpg, so that file
    // cannot hold JPEG data, which decodes to uniform grey here.
    for (const Case& c : {Case{"shot.png", false}, Case{"shot.jpg", true}}) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(source.saveToFile(writable + c.file, c.toRgb));
        engine::Image saved;
        ASSERT_TRUE(saved.initWithImageFile(writable + c.file));
        EXPECT_EQ(saved.hasAlpha(), !c.toRgb);
        Bytes expected = rgba;
        // Saving as RGB drops the alpha, so bytes 3, 7, 11 and so on are expected to be 255. With
        // toRgb false the loop does not run.
        for (std::size_t at = 3; c.toRgb && at < expected.size(); at += 4) expected[at] = 255;
        EXPECT_EQ(Bytes(saved.getData(), saved.getData() + saved.getDataLen()), expected);
    }
    // An image without pixels refuses to save.
    EXPECT_FALSE(engine::Image().saveToFile(writable + "empty.png"));
}

TEST_F(ImageTest, DecodesOnTwoThreadsAtOnce) {
    // Taken as a copy, since the vector it comes from is gone at the end of this statement.
    const DecodeCase c = decodeCases().back();
    const Bytes png = makePng(c.source);
    const Bytes expected = expectedRgba(c.source.width, c.source.height, c.source.pixelAt);
    // Added before the threads start, so they only look the file up.
    engine::FileUtils::getInstance()->addOverlayFile("shared.png", png);
    // The threads share png and expected by reference and just read them; each round has its own
    // Image objects. A failed ASSERT returns from this lambda only, so the other thread carries
    // on.
    auto decodeMany = [&] {
        for (int i = 0; i < 50; ++i) {
            engine::Image fromFile;
            engine::Image fromBytes;
            ASSERT_TRUE(fromFile.initWithImageFile("shared.png"));
            ASSERT_TRUE(fromBytes.initWithImageData(png.data(), png.size()));
            EXPECT_EQ(Bytes(fromFile.getData(), fromFile.getData() + fromFile.getDataLen()), expected);
            EXPECT_EQ(Bytes(fromBytes.getData(), fromBytes.getData() + fromBytes.getDataLen()), expected);
        }
    };
    std::thread first(decodeMany);
    std::thread second(decodeMany);
    // Both threads must finish before the locals they refer to go out of scope.
    first.join();
    second.join();
}

}  // namespace
