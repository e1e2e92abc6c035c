/*
 * Keeps the pixel buffer and does the blending and clipping for the CPU raster. Drawing code can
 * limit its loops to the drawable box; blendPixel checks that box again, turns bytes into floats,
 * weighs source and destination by their GL factors and rounds the result back. Clips are cut to
 * the current box when pushed, so the top of the stack alone decides what may be drawn. Calls of
 * pushClip and popClip must pair up.
 */
#include "engine/render/RasterTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {
// The alpha factors give the four channels of a pixel the same weight; the colour factors weigh
// each channel by its own value.
float factorOf(GLenum factor, float sourceChannel, float destinationChannel, float sourceAlpha,
               float destinationAlpha) {
    switch (factor) {
        case GL_ZERO: return 0.f;
        case GL_ONE: return 1.f;
        case GL_SRC_COLOR: return sourceChannel;
        case GL_ONE_MINUS_SRC_COLOR: return 1.f - sourceChannel;
        case GL_SRC_ALPHA: return sourceAlpha;
        case GL_ONE_MINUS_SRC_ALPHA: return 1.f - sourceAlpha;
        case GL_DST_ALPHA: return destinationAlpha;
        case GL_ONE_MINUS_DST_ALPHA: return 1.f - destinationAlpha;
        case GL_DST_COLOR: return destinationChannel;
        case GL_ONE_MINUS_DST_COLOR: return 1.f - destinationChannel;
        default: return 1.f;  // the raster refuses such draws before it blends
    }
}

unsigned char toByte(float channel) {
    // Clamped first because a sum of source and destination can pass 1, which would not fit in a
    // byte.
    return static_cast<unsigned char>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}
}  // namespace

PixelBox PixelBox::covering(const Rect& pixels) {
    // The centre x + 0.5 lies in [min, max) exactly for x in [ceil(min - 0.5), ceil(max - 0.5)).
    return PixelBox{static_cast<int>(std::ceil(pixels.getMinX() - 0.5f)),
                    static_cast<int>(std::ceil(pixels.getMinY() - 0.5f)),
                    static_cast<int>(std::ceil(pixels.getMaxX() - 0.5f)),
                    static_cast<int>(std::ceil(pixels.getMaxY() - 0.5f))};
}

// Boxes that do not meet can come out with a start beyond their end; isEmpty and isDrawable both
// read that as no pixels.
PixelBox PixelBox::intersection(const PixelBox& other) const {
    return PixelBox{std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
                    std::min(y1, other.y1)};
}

// Negative sizes become 0. The buffer is sized from the clamped members, so _width and _height
// must stay declared before _pixels.
RasterTarget::RasterTarget(int width, int height)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height * 4, 0) {}

Color4B RasterTarget::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color4B(0, 0, 0, 0);
    const unsigned char* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void RasterTarget::fill(const Color4B& color) {
    for (std::size_t i = 0; i < _pixels.size(); i += 4) {
        _pixels[i] = color.r;
        _pixels[i + 1] = color.g;
        _pixels[i + 2] = color.b;
        _pixels[i + 3] = color.a;
    }
}

void RasterTarget::blendPixel(int x, int y, const Color4F& source, const BlendFunc& blend) {
    if (!isDrawable(x, y)) return;
    unsigned char* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
    const float destination[4] = {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
    const float sourceChannels[4] = {source.r, source.g, source.b, source.a};
    for (int c = 0; c < 4; ++c) {
        const float fromSource =
            factorOf(blend.src, sourceChannels[c], destination[c], source.a, destination[3]);
        const float fromDestination =
            factorOf(blend.dst, sourceChannels[c], destination[c], source.a, destination[3]);
        // With GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA, a source of 1 at alpha 0.5 over 0 gives
        // 0.5, stored as 128. Alpha passes through the same factors: 0.5 over 1 gives 0.75, stored
        // as 191.
        p[c] = toByte(sourceChannels[c] * fromSource + destination[c] * fromDestination);
    }
}

void RasterTarget::pushClip(const Rect& pixels) {
    _clips.push_back(PixelBox::covering(pixels).intersection(getDrawableBox()));
}

void RasterTarget::popClip() {
    if (_clips.empty()) {
        log("RasterTarget: no clip to pop");
        return;
    }
    _clips.pop_back();
}

PixelBox RasterTarget::getDrawableBox() const {
    return _clips.empty() ? PixelBox{0, 0, _width, _height} : _clips.back();
}

bool RasterTarget::isDrawable(int x, int y) const {
    const PixelBox box = getDrawableBox();
    return x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
}

}  // namespace engine
