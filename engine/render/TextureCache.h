#pragma once
// Textures by key: a file's full path, or the key an image was added under. The cache holds one
// reference on each texture it keeps.
#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class Image;
class Texture2D;

class TextureCache : public Ref {
public:
    TextureCache() = default;
    ~TextureCache() override;

    // Resolved through the search paths and cached by full path; null for a missing or undecodable file.
    Texture2D* addImage(const std::string& file);
    // A texture of a decoded image under the given key; an existing texture of that key is kept.
    Texture2D* addImage(Image* image, const std::string& key);
    // Null when nothing is cached under the key (a file name is resolved to its full path first).
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops the textures only the cache holds.
    void removeUnusedTextures();

    std::size_t getTextureCount() const { return _textures.size(); }

private:
    std::map<std::string, Texture2D*> _textures;  // key -> texture, retained
};

}  // namespace engine
