/*
 * Makes sprite frames from a file or from a ready texture and keeps each point value beside its
 * pixel twin. The short factories fill in an unrotated, untrimmed region and hand over to the long
 * ones, which end in initWithTexture. That sets the geometry through the public setters, so points
 * and pixels are worked out in one place.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
float contentScale() { return Director::getInstance()->getContentScaleFactor(); }

Texture2D* textureFromFile(const std::string& filename) {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    return cache ? cache->addImage(filename) : nullptr;
}
}  // namespace

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    return create(filename, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    Texture2D* texture = textureFromFile(filename);
    if (!texture) {
        log("SpriteFrame: no texture for \"%s\"", filename.c_str());
        return nullptr;
    }
    return createWithTexture(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* frame = new (std::nothrow) SpriteFrame();
    // The frame goes out autoreleased, so a caller that keeps it must retain it. One whose init
    // fails was handed to nobody and is deleted here.
    if (frame && frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        frame->autorelease();
        return frame;
    }
    delete frame;
    return nullptr;
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    if (!texture) {
        log("SpriteFrame: no texture");
        return false;
    }
    _texture = texture;
    _rotated = rotated;
    setRect(rect);
    setOffset(offset);
    setOriginalSize(originalSize);
    return true;
}

// The factor is read on this call: at 2, a rect of (10, 5, 20, 8) in points is stored as (20, 10,
// 40, 16) in pixels.
void SpriteFrame::setRect(const Rect& rect) {
    const float scale = contentScale();
    _rect = rect;
    _rectInPixels = Rect(rect.origin * scale, rect.size * scale);
}

void SpriteFrame::setOffset(const Vec2& offset) {
    _offset = offset;
    _offsetInPixels = offset * contentScale();
}

void SpriteFrame::setOriginalSize(const Size& size) {
    _originalSize = size;
    _originalSizeInPixels = size * contentScale();
}

}  // namespace engine
