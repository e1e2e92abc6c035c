/*
 * Shows a region of a texture as a node, reducing files, textures and frames to a texture, a rect,
 * a rotation flag and a trim offset. The factories build through make, and the init overloads end
 * in initSprite. Rect changes pass through the three-argument setTextureRect, which sets the
 * content size and then the offset position derived from it. getQuad works out the corners from
 * this state on each call, while draw hands the sprite itself to the renderer.
 */
#include "engine/sprites/Sprite.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
Texture2D* textureFromFile(const std::string& filename) {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    if (!cache) {
        log("Sprite: no texture cache to load \"%s\"", filename.c_str());
        return nullptr;
    }
    return cache->addImage(filename);
}

Rect wholeTexture(const Texture2D* texture) { return Rect(Vec2::ZERO, texture->getContentSize()); }
}  // namespace

// Runs the initialiser on a fresh sprite; one that fails is deleted here, so the caller gets
// either a ready, autoreleased sprite or null.
template <class Initialiser>
Sprite* Sprite::make(Initialiser initialise) {
    auto* sprite = new (std::nothrow) Sprite();
    if (sprite && initialise(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Sprite* Sprite::create() {
    return make([](Sprite* sprite) { return sprite->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
    return make([&](Sprite* sprite) { return sprite->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return make([&](Sprite* sprite) { return sprite->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return make([&](Sprite* sprite) { return sprite->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return make([&](Sprite* sprite) { return sprite->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return make([&](Sprite* sprite) { return sprite->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

// Goes straight to initSprite, since initWithTexture refuses a null texture; draw then does
// nothing until a texture is set.
bool Sprite::init() { return initSprite(nullptr, Rect::ZERO, false); }

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = textureFromFile(filename);
    // The null test must stay first, as wholeTexture reads the texture's size.
    return texture && initWithTexture(texture, wholeTexture(texture), false);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* texture = textureFromFile(filename);
    return texture && initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) {
        log("Sprite: no texture");
        return false;
    }
    return initWithTexture(texture, wholeTexture(texture), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) {
        log("Sprite: no texture");
        return false;
    }
    return initSprite(texture, rect, rotated);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame");
        return false;
    }
    // Sets up the node with the rect's own size; setSpriteFrame below then puts in the trim offset
    // and untrimmed size, for which initWithTexture has no parameters. A frame without a texture
    // fails here.
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initSprite(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _texture = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

// --- texture -------------------------------------------------------------------------------------

void Sprite::setTexture(const std::string& filename) {
    Texture2D* texture = textureFromFile(filename);
    if (!texture) {
        log("Sprite: cannot set texture \"%s\"; the old one stays", filename.c_str());
        return;
    }
    setTexture(texture);
    setTextureRect(wholeTexture(texture));
}

void Sprite::setTexture(Texture2D* texture) { _texture = texture; }

// --- texture rect --------------------------------------------------------------------------------

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    const float scale = Director::getInstance()->getContentScaleFactor();
    _rect = rect;
    // Pixels are kept beside points because getQuad divides by the texture's size in pixels: at a
    // scale of 2, x = 10 points becomes 20 pixels, which is 0.1 across a texture 200 pixels wide.
    _rectInPixels = Rect(rect.origin * scale, rect.size * scale);
    _rectRotated = rotated;
    setContentSize(untrimmedSize);
    // Must follow the new rect and content size, as the offset is computed from both.
    updateOffsetPosition();
}

// Finds the region's bottom-left corner by centring it in the content size and adding the trim
// offset, negated on a flipped axis. For a 60 x 40 region in 100 x 80 with offset (5, -10) that is
// (5 + 20, -10 + 20) = (25, 10); flipped in x it is (15, 10).
void Sprite::updateOffsetPosition() {
    const Vec2 relative(_flippedX ? -_unflippedOffsetFromCenter.x : _unflippedOffsetFromCenter.x,
                        _flippedY ? -_unflippedOffsetFromCenter.y : _unflippedOffsetFromCenter.y);
    _offsetPosition = Vec2(relative.x + (_contentSize.width - _rect.size.width) / 2.f,
                           relative.y + (_contentSize.height - _rect.size.height) / 2.f);
}

// --- sprite frame --------------------------------------------------------------------------------

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: no sprite frame to show; what is shown stays");
        return;
    }
    // Stored before setTextureRect, whose offset update reads it.
    _unflippedOffsetFromCenter = frame->getOffset();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

// Hands over the unflipped offset, so that showing the frame again on a flipped sprite doesn't
// apply the flip twice.
SpriteFrame* Sprite::getSpriteFrame() const {
    if (!_texture) return nullptr;
    return SpriteFrame::createWithTexture(_texture.get(), _rect, _rectRotated, _unflippedOffsetFromCenter,
                                          _contentSize);
}

// Compares texture, rect and rotation, not the frame object: a different frame for the same region
// counts as displayed, whatever its offset or original size.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == _texture.get() && frame->getRect().equals(_rect) &&
           frame->isRotated() == _rectRotated;
}

// --- flips and drawing ---------------------------------------------------------------------------

void Sprite::setFlippedX(bool flipped) {
    _flippedX = flipped;
    updateOffsetPosition();
}

void Sprite::setFlippedY(bool flipped) {
    _flippedY = flipped;
    updateOffsetPosition();
}

V3F_C4B_T2F_Quad Sprite::getQuad() const {
    const float left = _offsetPosition.x;
    const float bottom = _offsetPosition.y;
    const float right = left + _rect.size.width;
    const float top = bottom + _rect.size.height;
    const Color4B colour(getDisplayedColor(), getDisplayedOpacity());
    const float wide = _texture ? static_cast<float>(_texture->getPixelsWide()) : 1.f;
    const float high = _texture ? static_cast<float>(_texture->getPixelsHigh()) : 1.f;
    const Rect& region = _rectInPixels;
    // (u, v) across the region as displayed, left to right and top to bottom; a rotated region lies turned
    // 90 degrees clockwise in the texture.
    auto corner = [&](float x, float y, float u, float v) {
        // Flips come before the rotation is resolved, so they mirror the image as displayed, not
        // as stored.
        if (_flippedX) u = 1.f - u;
        if (_flippedY) v = 1.f - v;
        // A rotated region is stored with its displayed height along x and its width along y. For
        // origin (10, 20) and size 30 x 40, the displayed top-left (u = 0, v = 0) reads pixel (50,
        // 20) and the bottom-right (1, 1) reads (10, 50).
        const float tx = _rectRotated ? region.origin.x + (1.f - v) * region.size.height
                                      : region.origin.x + u * region.size.width;
        const float ty = _rectRotated ? region.origin.y + u * region.size.width
                                      : region.origin.y + v * region.size.height;
        return V3F_C4B_T2F{{x, y, 0.f}, colour, {_texture ? tx / wide : 0.f, _texture ? ty / high : 0.f}};
    };
    return {corner(left, top, 0.f, 0.f), corner(left, bottom, 0.f, 1.f), corner(right, top, 1.f, 0.f),
            corner(right, bottom, 1.f, 1.f)};
}

void Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (!renderer || !_texture) return;
    renderer->addCommand(this, transform, drawnGlobalZOrder(), _glProgramState);
}

}  // namespace engine
