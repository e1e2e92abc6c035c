/*
 * Lets nodes be drawn into a pixel buffer that can then be shown as a sprite or saved.
 * initWithWidthAndHeight builds the buffer, the texture and the sprite on it, in that order. begin
 * makes _target the raster's target; end takes it off again and hands the pixels to the texture,
 * so the sprite shows the state of the last end. _drawing guards the pair: a second begin or a
 * stray end logs and does nothing. Saving reads _target, not the texture, and runs later from a
 * scheduler timer.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GL.h"
#include "engine/render/GLContext.h"
#include "engine/render/Raster.h"

namespace engine {

// The result is autoreleased, so a caller that wants to keep it must retain it; a failed init
// deletes the object at once.
RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format) {
    auto* texture = new (std::nothrow) RenderTexture();
    if (texture && texture->initWithWidthAndHeight(width, height, format)) {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

RenderTexture::RenderTexture() : _target(0, 0) {}

// begin gives the raster a pointer to _target, so a texture destroyed before its end must withdraw
// that pointer here.
RenderTexture::~RenderTexture() { Raster::endTarget(&_target); }

// The pixel format has no effect: the buffer is RGBA8888 in any case.
bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat) {
    if (!Node::init()) return false;
    const float scale = Director::getInstance()->getContentScaleFactor();
    // The cast drops the fraction: 101 points at a scale of 1.5 give 151 pixels.
    const int pixelsWide = static_cast<int>(width * scale);
    const int pixelsHigh = static_cast<int>(height * scale);
    if (pixelsWide <= 0 || pixelsHigh <= 0) {
        log("RenderTexture: empty size %dx%d points", width, height);
        return false;
    }
    _target = RasterTarget(pixelsWide, pixelsHigh);
    Texture2D* texture = new (std::nothrow) Texture2D();
    if (!texture) return false;
    _texture = texture;
    texture->release();  // the holder keeps the only reference
    // Gives the texture its size and its first, fully transparent pixels before the sprite is made
    // from it.
    updateTexture();
    _sprite = Sprite::createWithTexture(_texture.get());
    if (!_sprite) return false;
    _sprite->setFlippedY(true);
    return true;
}

// --- drawing ---------------------------------------------------------------------------------------

void RenderTexture::begin() {
    if (_drawing) {
        log("RenderTexture: begin while already drawing");
        return;
    }
    _drawing = true;
    Raster::beginTarget(&_target);
}

void RenderTexture::beginWithClear(float red, float green, float blue, float alpha) {
    // Must come before the clear, so that the clear reaches this target. If drawing is already
    // under way, begin only logs and the clear still runs.
    begin();
    clearTarget(red, green, blue, alpha, GL_COLOR_BUFFER_BIT);
}

void RenderTexture::beginWithClear(float red, float green, float blue, float alpha, float) {
    begin();
    clearTarget(red, green, blue, alpha, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The clear colour of the context is put back afterwards, as drawing elsewhere expects it.
void RenderTexture::clearTarget(float red, float green, float blue, float alpha, GLbitfield buffers) {
    const Color4F previous = GLContext::getInstance()->getClearColor();
    glClearColor(red, green, blue, alpha);
    glClear(buffers);
    glClearColor(previous.r, previous.g, previous.b, previous.a);
}

void RenderTexture::end() {
    if (!_drawing) {
        log("RenderTexture: end without begin");
        return;
    }
    _drawing = false;
    Raster::endTarget(&_target);
    updateTexture();
}

void RenderTexture::clear(float red, float green, float blue, float alpha) {
    beginWithClear(red, green, blue, alpha);
    end();
}

void RenderTexture::updateTexture() {
    _texture->initWithData(_target.getPixels().data(), _target.getWidth(), _target.getHeight());
}

void RenderTexture::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    // The sprite is not added as a child in the init, so it is visited by hand. During drawing
    // that would paint the texture into the very target it is made from.
    if (!_drawing) _sprite->visit(renderer, transform, flags);
}

// --- saving ----------------------------------------------------------------------------------------

bool RenderTexture::saveToFile(const std::string& fileName, Image::Format format, bool isRGBA,
                               SaveCallback callback) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (!scheduler) {
        log("RenderTexture: cannot save \"%s\" without a scheduler", fileName.c_str());
        return false;
    }
    // The count gives two saves that are pending at once different keys under the same target.
    const std::string key = "RenderTexture::saveToFile#" + std::to_string(++_saveCount);
    const std::string fullPath = FileUtils::getInstance()->getWritablePath() + fileName;
    const bool withAlpha = isRGBA && format == Image::Format::PNG;
    RefPtr<RenderTexture> self(this);  // kept until the save has run
    // A scheduler timer, not a posted function: one registered during a step first runs in the next.
    scheduler->schedule(
        [self, fullPath, withAlpha, callback](float) {
            // The spent timer is dropped inside the scheduler's step, so the pool takes the last reference.
            self->retain();
            self->autorelease();
            // The pixels are read now, when the timer runs, so what was drawn since the call of
            // saveToFile is in the file too.
            if (!self->writePngFile(fullPath, withAlpha)) {
                log("RenderTexture: cannot write \"%s\"", fullPath.c_str());
                return;
            }
            if (callback) callback(self.get(), fullPath);
        },
        this, 0.f, 0, 0.f, false, key);
    // True means only that the save is scheduled; a write that fails later is logged and the
    // callback is not called.
    return true;
}

bool RenderTexture::writePngFile(const std::string& fullPath, bool withAlpha) const {
    const int width = _target.getWidth();
    const int height = _target.getHeight();
    const std::vector<unsigned char>& bottomUp = _target.getPixels();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> topDown(bottomUp.size());
    for (int row = 0; row < height; ++row) {
        // The buffer's row 0 is the bottom one, so with a height of 4 the image's row 0 comes from
        // row 3.
        std::copy_n(&bottomUp[static_cast<std::size_t>(height - 1 - row) * rowBytes], rowBytes,
                    &topDown[static_cast<std::size_t>(row) * rowBytes]);
    }
    Image image;
    // The flag is negated because saveToFile is told whether to drop the alpha, not whether to
    // keep it.
    return image.initWithRawData(topDown.data(), width, height) && image.saveToFile(fullPath, !withAlpha);
}

}  // namespace engine
