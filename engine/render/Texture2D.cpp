/*
 * Holds decoded pixels in memory and gives each texture a number; no GL call is made here. An
 * image or a raw buffer is copied into a vector, and the vector overload then checks the size and
 * takes the storage over.
 */
#include "engine/render/Texture2D.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"

namespace engine {

namespace {
// GL names are never reused, so a stale name never matches a new texture.
GLuint nextTextureName() {
    static GLuint lastName = 0;
    // The first texture gets 1, as 0 means no texture in GL.
    return ++lastName;
}
}  // namespace

Texture2D::Texture2D() : _name(nextTextureName()) {}

bool Texture2D::initWithImage(Image* image) {
    if (!image) {
        log("Texture2D: no image to make a texture from");
        return false;
    }
    return initWithData(image->getData(), image->getWidth(), image->getHeight());
}

bool Texture2D::initWithData(const unsigned char* rgba, int pixelsWide, int pixelsHigh) {
    if (!rgba || pixelsWide <= 0 || pixelsHigh <= 0) {
        log("Texture2D: invalid pixel data (%dx%d)", pixelsWide, pixelsHigh);
        return false;
    }
    // The cast makes the whole product a size_t: 30000 by 30000 pixels need 3,600,000,000 bytes,
    // more than a 32-bit int holds.
    return initWithData(std::vector<unsigned char>(rgba, rgba + static_cast<std::size_t>(pixelsWide) * pixelsHigh * 4),
                        pixelsWide, pixelsHigh);
}

bool Texture2D::initWithData(std::vector<unsigned char>&& rgba, int pixelsWide, int pixelsHigh) {
    // A 2 by 3 texture needs exactly 24 bytes. Nothing is assigned before this check, so a refused
    // call leaves the earlier pixels and size in place.
    if (pixelsWide <= 0 || pixelsHigh <= 0 || rgba.size() != static_cast<std::size_t>(pixelsWide) * pixelsHigh * 4) {
        log("Texture2D: invalid pixel data (%dx%d)", pixelsWide, pixelsHigh);
        return false;
    }
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _pixels = std::move(rgba);
    return true;
}

Size Texture2D::getContentSizeInPixels() const {
    return Size(static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh));
}

Size Texture2D::getContentSize() const {
    return getContentSizeInPixels() / Director::getInstance()->getContentScaleFactor();
}

}  // namespace engine
