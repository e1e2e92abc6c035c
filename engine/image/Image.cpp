/*
 * Holds an image as tightly packed RGBA8888 rows, top row first, and reads and writes it through
 * libpng. The init methods empty the image first, and setSize() checks the dimensions before it
 * allocates, so a failed load leaves no pixels behind. PNG input is decoded through PngReader; for
 * JPEG input the size comes from the frame header and the pixels are filled with opaque grey.
 * encodePng() produces the bytes that saveToFile() writes.
 */
#include "engine/image/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/base/Data.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// A hostile header must not make us allocate gigabytes.
constexpr long long kMaxPixels = 1LL << 26;
// Together with the pixel limit this bounds the RGBA buffer to 256 MiB: 32768 x 2048 is exactly 1
// << 26 pixels and still passes.
constexpr int kMaxDimension = 1 << 15;
constexpr unsigned char kJpegGrey = 128;

bool hasPngSignature(const unsigned char* data, std::size_t size) {
    // The size is tested first because the comparison reads 8 bytes.
    return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool hasJpegSignature(const unsigned char* data, std::size_t size) {
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// High byte first: 0x01 0x2C gives 300.
unsigned readBigEndian16(const unsigned char* bytes) { return (unsigned(bytes[0]) << 8) | bytes[1]; }

// Start-of-frame markers carry the size; C4, C8 and CC share the range but are tables.
bool isStartOfFrame(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length field.
bool isStandaloneMarker(unsigned char marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8); }

// Walks the segments after the start-of-image marker up to the first frame header.
bool readJpegSize(const unsigned char* data, std::size_t size, int& width, int& height) {
    std::size_t at = 2;
    while (at < size) {
        if (data[at] != 0xFF) return false;
        while (at < size && data[at] == 0xFF) ++at;  // fill bytes
        if (at >= size) return false;
        const unsigned char marker = data[at++];
        if (isStandaloneMarker(marker)) continue;
        if (marker == 0xD9 || marker == 0xDA || at + 2 > size) return false;  // image data before any frame
        const std::size_t length = readBigEndian16(data + at);
        // The length counts its own two bytes, so a smaller value is malformed; adding it to the
        // position leads to the next marker.
        if (length < 2 || at + length > size) return false;
        if (isStartOfFrame(marker)) {
            // Length (2 bytes), precision (1), height (2) and width (2) make 7 bytes. For 00 11 08
            // 01 2C 01 90 the height at offset 3 is 300 and the width at offset 5 is 400.
            if (length < 7) return false;
            height = static_cast<int>(readBigEndian16(data + at + 3));
            width = static_cast<int>(readBigEndian16(data + at + 5));
            return true;
        }
        at += length;
    }
    return false;
}

// One PNG decode with libpng's full read interface, converting every colour type, bit depth and
// interlacing to RGBA8888. libpng reports errors by longjmp back to the setjmp in readHeader or
// readRows, so those two hold no object with a destructor and nothing libpng calls back does either.
class PngReader {
public:
    PngReader(const unsigned char* data, std::size_t size) : _data(data), _size(size) {
        _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
        _info = _png ? png_create_info_struct(_png) : nullptr;
        if (!_png) return;
        png_set_read_fn(_png, this, onRead);
        // Each chunk's CRC already covers the compressed bytes; zlib's second checksum of the inflated
        // rows is half the decode and finds nothing the CRC would not.
        png_set_option(_png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    }
    ~PngReader() { png_destroy_read_struct(&_png, _info ? &_info : nullptr, nullptr); }
    // Not copyable: libpng holds a pointer to this object for its callbacks, and two copies would
    // destroy the same structs.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool valid() const { return _png && _info; }
    const char* error() const { return valid() ? _error : "out of memory"; }
    int width() const { return static_cast<int>(png_get_image_width(_png, _info)); }
    int height() const { return static_cast<int>(png_get_image_height(_png, _info)); }
    bool hasAlpha() const { return _hasAlpha; }

    // Needs valid(). The transformations are chosen from the header, so they come after
    // png_read_info(), and png_read_update_info() must follow them for the row size to reflect
    // them.
    bool readHeader() {
        if (setjmp(png_jmpbuf(_png))) return false;
        png_read_info(_png, _info);
        const png_byte colorType = png_get_color_type(_png, _info);
        // Noted before the conversion, since every image has an alpha channel after it. A tRNS
        // chunk gives transparency without an alpha colour type.
        _hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(_png, _info, PNG_INFO_tRNS) != 0;
        png_set_expand(_png);  // palette to RGB, grey below 8 bits to 8, transparency to alpha
        png_set_scale_16(_png);
        if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(_png);
        if (!_hasAlpha) png_set_add_alpha(_png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(_png);
        png_read_update_info(_png, _info);
        // decodePng() lays its rows out at 4 bytes per pixel, so a row of any other size must not
        // reach readRows(). A width of 100 has to give 400 bytes.
        return png_get_rowbytes(_png, _info) == static_cast<png_size_t>(png_get_image_width(_png, _info)) * 4;
    }

    // Runs after readHeader() and sets its own jump target, because the one set there is no longer
    // valid once that function has returned. There must be one row pointer for each line of the
    // image.
    bool readRows(png_bytepp rows) {
        if (setjmp(png_jmpbuf(_png))) return false;
        png_read_image(_png, rows);
        return true;
    }

private:
    static void onRead(png_structp png, png_bytep out, png_size_t length) {
        auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
        // The offset never passes the size, so the subtraction cannot wrap. With 10 bytes left, a
        // request for 20 ends in png_error(), which does not return, and nothing is copied.
        if (length > reader->_size - reader->_offset) png_error(png, "data ends early");
        std::memcpy(out, reader->_data + reader->_offset, length);
        reader->_offset += length;
    }
    static void onError(png_structp png, png_const_charp message) {
        auto* reader = static_cast<PngReader*>(png_get_error_ptr(png));
        std::snprintf(reader->_error, sizeof reader->_error, "%s", message ? message : "unknown error");
        // libpng does not allow its error handler to return. The message is already copied, cut to
        // the buffer if it is long.
        png_longjmp(png, 1);
    }
    static void onWarning(png_structp, png_const_charp) {}  // damaged ancillary chunks are skipped

    const unsigned char* _data;
    std::size_t _size;
    std::size_t _offset = 0;
    png_structp _png = nullptr;
    png_infop _info = nullptr;
    bool _hasAlpha = false;
    // The initial text is what gets reported when readHeader() rejects the row size without an
    // error from libpng.
    char _error[160] = "unsupported image";
};

}  // namespace

bool Image::initWithImageFile(const std::string& path) {
    const Data data = FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull()) {
        // The decoder is not reached on this path, so the previous image has to be dropped here.
        reset();
        log("Image: cannot read image file '%s'", path.c_str());
        return false;
    }
    if (!initWithImageData(data.getBytes(), data.getSize())) {
        log("Image: cannot decode image file '%s'", path.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const unsigned char* data, std::size_t size) {
    reset();
    // The format is chosen by the leading bytes, not by a file name.
    if (data && hasPngSignature(data, size)) return decodePng(data, size);
    if (data && hasJpegSignature(data, size)) return decodeJpeg(data, size);
    log("Image: unknown image format (%zu bytes)", data ? size : 0);
    return false;
}

// The source must hold width * height * 4 bytes and must not point into this image's own pixels,
// which are cleared before the copy. Alpha is reported without looking at the values.
bool Image::initWithRawData(const unsigned char* rgba, int width, int height) {
    reset();
    if (!rgba || !setSize(width, height)) return false;
    std::memcpy(_pixels.data(), rgba, _pixels.size());
    _hasAlpha = true;
    return true;
}

// Hands the buffer over without a copy and leaves the image empty, so width and height must be
// read before the call.
std::vector<unsigned char> Image::takeData() {
    std::vector<unsigned char> pixels = std::move(_pixels);
    reset();
    return pixels;
}

bool Image::setSize(int width, int height) {
    // The product is taken in long long so that it cannot overflow an int. A refusal leaves the
    // members as they were, which is empty for the callers here because they reset first.
    if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension ||
        static_cast<long long>(width) * height > kMaxPixels) {
        log("Image: refused image size %dx%d", width, height);
        return false;
    }
    _width = width;
    _height = height;
    _pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
    return true;
}

void Image::reset() {
    _width = 0;
    _height = 0;
    _hasAlpha = false;
    _pixels.clear();
}

// --- Decoders ---

bool Image::decodePng(const unsigned char* data, std::size_t size) {
    PngReader reader(data, size);
    if (!reader.valid() || !reader.readHeader()) {
        log("Image: corrupt PNG: %s", reader.error());
        return false;
    }
    if (!setSize(reader.width(), reader.height())) return false;
    std::vector<png_bytep> rows(static_cast<std::size_t>(_height));
    // Row y starts at y * width * 4, so with a width of 100 row 2 starts at byte 800. The pointers
    // hold because _pixels is not resized before the rows are read.
    for (int y = 0; y < _height; ++y) rows[y] = &_pixels[static_cast<std::size_t>(y) * _width * 4];
    if (!reader.readRows(rows.data())) {
        log("Image: corrupt PNG: %s", reader.error());
        // An error partway may leave some rows filled, so the partial image is dropped.
        reset();
        return false;
    }
    _hasAlpha = reader.hasAlpha();
    return true;
}

bool Image::decodeJpeg(const unsigned char* data, std::size_t size) {
    int width = 0;
    int height = 0;
    if (!readJpegSize(data, size, width, height)) {
        log("Image: corrupt JPEG: no frame header");
        return false;
    }
    if (!setSize(width, height)) return false;
    for (std::size_t at = 0; at < _pixels.size(); at += 4) {
        std::memset(&_pixels[at], kJpegGrey, 3);
        _pixels[at + 3] = 255;
    }
    return true;
}

// --- Encoder ---

std::vector<unsigned char> Image::encodePng(bool isToRGB) const {
    std::vector<unsigned char> encoded;
    if (_pixels.empty()) {
        log("Image: nothing to encode");
        return encoded;
    }
    std::vector<unsigned char> rgb;
    if (isToRGB) {
        rgb.reserve(_pixels.size() / 4 * 3);
        // Copies three bytes of every four and drops the alpha without blending: 400 bytes become
        // 300.
        for (std::size_t at = 0; at < _pixels.size(); at += 4) rgb.insert(rgb.end(), &_pixels[at], &_pixels[at + 3]);
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(_width);
    png.height = static_cast<png_uint_32>(_height);
    png.format = isToRGB ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    const void* pixels = isToRGB ? rgb.data() : _pixels.data();
    png_alloc_size_t size = 0;
    // With no buffer the first call only works out the size, and the second one writes. A row
    // stride of 0 means tightly packed rows.
    if (png_image_write_to_memory(&png, nullptr, &size, 0, pixels, 0, nullptr)) {
        encoded.resize(size);
        // An empty result is how callers recognise a failure.
        if (!png_image_write_to_memory(&png, encoded.data(), &size, 0, pixels, 0, nullptr)) encoded.clear();
    }
    // Logged before png_image_free(), while the struct still carries its message.
    if (encoded.empty()) log("Image: PNG encoding failed: %s", png.message);
    png_image_free(&png);
    return encoded;
}

bool Image::saveToFile(const std::string& fullPath, bool isToRGB) const {
    // Encoded fully in memory first, so a failed encoding does not touch the file.
    const std::vector<unsigned char> encoded = encodePng(isToRGB);
    if (encoded.empty()) return false;
    Data data;
    data.copy(encoded.data(), encoded.size());
    return FileUtils::getInstance()->writeDataToFile(data, fullPath);
}

}  // namespace engine
