#pragma once
// A pixel buffer the CPU raster draws into: RGBA8888, rows bottom to top (the GL order), with a stack of
// clipping boxes. A pixel belongs to a box when its centre lies inside the box's rectangle.
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// Whole pixels [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    // The pixels whose centres lie inside the rectangle (pixels).
    static PixelBox covering(const Rect& pixels);
    PixelBox intersection(const PixelBox& other) const;
    bool isEmpty() const { return x0 >= x1 || y0 >= y1; }
};

class RasterTarget {
public:
    RasterTarget(int width, int height);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // Transparent black outside the buffer.
    Color4B getPixel(int x, int y) const;
    // Rows bottom to top.
    const std::vector<unsigned char>& getPixels() const { return _pixels; }

    // The whole buffer, whatever the clip.
    void fill(const Color4B& color);
    // source x sourceFactor + destination x destinationFactor per channel (colours from 0 to 1, not
    // premultiplied); pixels outside the drawable box stay.
    void blendPixel(int x, int y, const Color4F& source, const BlendFunc& blend);

    // --- clipping -----------------------------------------------------------------------------------
    // The box narrows to its intersection with the rectangle (pixels) until the matching pop.
    void pushClip(const Rect& pixels);
    void popClip();
    // The buffer cut by every pushed clip.
    PixelBox getDrawableBox() const;

private:
    bool isDrawable(int x, int y) const;

    int _width;
    int _height;
    std::vector<unsigned char> _pixels;
    std::vector<PixelBox> _clips;  // each already cut by the ones below it
};

}  // namespace engine
