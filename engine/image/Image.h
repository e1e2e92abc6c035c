#pragma once
// A decoded image: RGBA8888 pixels, rows top to bottom. PNG is fully decoded; JPEG gives its size and
// opaque grey pixels. Decoding touches no shared state, so images may be decoded on any thread.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Image : public Ref {
public:
    // Formats a caller may ask to save in; PNG is written whatever is asked.
    enum class Format { JPG, PNG };

    Image() = default;

    // The name is resolved through FileUtils.
    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const unsigned char* data, std::size_t size);
    // Pixels already in RGBA8888, rows top to bottom (render textures and screenshots).
    bool initWithRawData(const unsigned char* rgba, int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    const unsigned char* getData() const { return _pixels.data(); }
    std::size_t getDataLen() const { return _pixels.size(); }
    bool hasAlpha() const { return _hasAlpha; }
    // The pixels handed over whole; the image is empty afterwards.
    std::vector<unsigned char> takeData();

    // Always writes a PNG, whatever the extension (there is no JPEG encoder); RGB drops the alpha.
    bool saveToFile(const std::string& fullPath, bool isToRGB = true) const;
    // The PNG bytes of the image; empty on failure.
    std::vector<unsigned char> encodePng(bool isToRGB) const;

private:
    bool decodePng(const unsigned char* data, std::size_t size);
    bool decodeJpeg(const unsigned char* data, std::size_t size);
    bool setSize(int width, int height);
    void reset();

    int _width = 0;
    int _height = 0;
    bool _hasAlpha = false;
    std::vector<unsigned char> _pixels;
};

}  // namespace engine
