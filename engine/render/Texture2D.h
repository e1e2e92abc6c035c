#pragma once
// A texture made from decoded RGBA8888 pixels (rows top to bottom, not premultiplied). Its point size is
// its pixel size over the director's content scale factor at the time it is asked. The GL name is a
// number given once per texture; smoothing is only recorded.
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/GLConstants.h"
#include "engine/base/Ref.h"

namespace engine {

class Image;

class Texture2D : public Ref {
public:
    // Pixels are always RGBA8888; render textures name the format.
    enum class PixelFormat { RGBA8888 };

    Texture2D();

    bool initWithImage(Image* image);
    // Pixels in RGBA8888, rows top to bottom.
    bool initWithData(const unsigned char* rgba, int pixelsWide, int pixelsHigh);
    // The same, taking the pixels over instead of copying them; false, keeping nothing, when they do not
    // fill the size.
    bool initWithData(std::vector<unsigned char>&& rgba, int pixelsWide, int pixelsHigh);

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    Size getContentSizeInPixels() const;
    Size getContentSize() const;
    GLuint getName() const { return _name; }
    bool hasPremultipliedAlpha() const { return false; }
    // RGBA8888, rows top to bottom; the CPU raster samples it.
    const std::vector<unsigned char>& getPixelData() const { return _pixels; }

    // Linear filtering (the default) or nearest; recorded only.
    void setAntiAliasTexParameters() { _antiAlias = true; }
    void setAliasTexParameters() { _antiAlias = false; }
    bool isAntiAlias() const { return _antiAlias; }

private:
    GLuint _name;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    std::vector<unsigned char> _pixels;
    bool _antiAlias = true;
};

}  // namespace engine
