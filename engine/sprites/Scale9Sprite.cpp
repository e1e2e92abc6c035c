/*
 * Keeps a sprite frame and four border widths for a nine-patch and queues the node for drawing.
 * The factories turn a file or a frame name into a frame, then make runs the init and deletes the
 * node if that fails. A new frame passes through setSpriteFrame, which has the borders worked out
 * again from that frame's original size.
 */
#include "engine/sprites/Scale9Sprite.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
Texture2D* textureFromFile(const std::string& filename) {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    Texture2D* texture = cache ? cache->addImage(filename) : nullptr;
    if (!texture) log("Scale9Sprite: no texture \"%s\"", filename.c_str());
    return texture;
}
}  // namespace

template <class Initialiser>
Scale9Sprite* Scale9Sprite::make(Initialiser initialise) {
    auto* sprite = new (std::nothrow) Scale9Sprite();
    if (sprite && initialise(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

Scale9Sprite* Scale9Sprite::create() {
    return make([](Scale9Sprite* sprite) { return sprite->init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename) {
    Texture2D* texture = textureFromFile(filename);
    if (!texture) return nullptr;
    const Rect wholeImage(Vec2::ZERO, texture->getContentSize());
    return createWithSpriteFrame(SpriteFrame::createWithTexture(texture, wholeImage));
}

Scale9Sprite* Scale9Sprite::create(const std::string& filename, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = textureFromFile(filename);
    return texture ? createWithSpriteFrame(SpriteFrame::createWithTexture(texture, rect), capInsets) : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return make([&](Scale9Sprite* sprite) { return sprite->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName), capInsets);
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        log("Scale9Sprite: no sprite frame");
        return false;
    }
    if (!init()) return false;
    setSpriteFrame(frame, capInsets);
    // Comes after setSpriteFrame, because getOriginalSize reads the stored frame and gives zero
    // without one.
    setContentSize(getOriginalSize());
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) {
        log("Scale9Sprite: no sprite frame to show; the image stays");
        return;
    }
    _frame = frame;
    // Needs the new frame in place. Insets set earlier are overwritten, even when the caller
    // leaves capInsets out: the empty default then gives thirds of the new frame.
    setCapInsets(capInsets);
}

Size Scale9Sprite::getOriginalSize() const { return _frame ? _frame->getOriginalSize() : Size::ZERO; }

// Turns the stretched centre into four border widths. With a 90 x 60 original, an empty rect gives
// the centre (30, 20, 30, 20), so 30 left and right, 20 top and bottom; a centre of (10, 5, 60,
// 40) gives 10 left, 5 top, 20 right and 15 bottom.
void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    const Size original = getOriginalSize();
    // One side of zero or less is enough to count as empty; the origin passed in is then ignored
    // too.
    const bool empty = capInsets.size.width <= 0.f || capInsets.size.height <= 0.f;
    const Rect centre = empty ? Rect(original.width / 3.f, original.height / 3.f, original.width / 3.f,
                                     original.height / 3.f)
                              : capInsets;
    _insetLeft = centre.getMinX();
    _insetTop = centre.getMinY();
    _insetRight = original.width - centre.getMaxX();
    _insetBottom = original.height - centre.getMaxY();
}

// Rebuilt from the borders, so it also reflects changes made through the single inset setters.
Rect Scale9Sprite::getCapInsets() const {
    const Size original = getOriginalSize();
    return Rect(_insetLeft, _insetTop, original.width - _insetLeft - _insetRight,
                original.height - _insetTop - _insetBottom);
}

void Scale9Sprite::draw(Renderer* renderer, const Mat4& transform, uint32_t) {
    if (renderer && _frame) renderer->addCommand(this, transform, drawnGlobalZOrder());
}

}  // namespace engine
