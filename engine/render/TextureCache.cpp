/*
 * Turns images into textures once and keeps them under a key, with references counted by hand.
 * newTexture returns a texture that carries one reference, and the map takes that one over without
 * a retain, so each entry dropped must be released exactly once.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
// A texture that init fills, with one reference for the caller, or null.
template <typename Init>
Texture2D* newTexture(Init init) {
    auto* texture = new (std::nothrow) Texture2D();
    if (texture && init(*texture)) return texture;
    delete texture;
    return nullptr;
}
}  // namespace

// The map holds raw pointers, so clearing it alone would not give the references back.
TextureCache::~TextureCache() { removeAllTextures(); }

Texture2D* TextureCache::addImage(const std::string& file) {
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    if (Texture2D* cached = getTextureForKey(fullPath)) return cached;

    Image image;  // only read here: the texture takes its pixels over
    if (!image.initWithImageFile(fullPath)) {
        log("TextureCache: cannot load image \"%s\"", file.c_str());
        return nullptr;
    }
    Texture2D* texture = newTexture([&image](Texture2D& made) {
        // The size is read before takeData runs, because the order in which arguments of one call
        // are evaluated is not fixed.
        const int width = image.getWidth();
        const int height = image.getHeight();
        return made.initWithData(image.takeData(), width, height);
    });
    if (texture) _textures[fullPath] = texture;
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    Texture2D* texture = newTexture([image](Texture2D& made) { return made.initWithImage(image); });
    if (!texture) {
        log("TextureCache: cannot make a texture for key \"%s\"", key.c_str());
        return nullptr;
    }
    // Stored under the key as given, which is why lookups try the plain key before resolving it as
    // a file name.
    _textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = _textures.find(key);
    if (found == _textures.end()) found = _textures.find(FileUtils::getInstance()->fullPathForFilename(key));
    return found == _textures.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    // The map is ordered by key, so finding a texture by its pointer takes a walk over all
    // entries.
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (it->second == texture) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (Texture2D* texture = getTextureForKey(key)) removeTexture(texture);
}

void TextureCache::removeAllTextures() {
    for (auto& entry : _textures) entry.second->release();
    _textures.clear();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the cache's own reference, so the release destroys the texture and the
        // entry must go with it.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
