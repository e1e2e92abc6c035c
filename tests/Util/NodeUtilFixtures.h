#pragma once
// Pictures for the node tests, made in memory: a whole-colour or half-transparent image as a texture or as
// a PNG overlaid under the content root. Sizes are in pixels (the kit's content scale is 2).
#include <functional>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/sprites/Sprite.h"

namespace nodefixtures {

// Alpha of the pixel in column x, row y (row 0 at the top).
using AlphaAt = std::function<unsigned char(int x, int y)>;

inline unsigned char opaque(int, int) { return 255; }

inline std::vector<unsigned char> rgba(int width, int height, const AlphaAt& alpha) {
    std::vector<unsigned char> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.insert(pixels.end(), {200, 100, 50, alpha(x, y)});
    }
    return pixels;
}

inline engine::Texture2D* texture(int width, int height, const AlphaAt& alpha = opaque) {
    auto* made = new engine::Texture2D();
    made->autorelease();
    const std::vector<unsigned char> pixels = rgba(width, height, alpha);
    made->initWithData(pixels.data(), width, height);
    return made;
}

inline engine::Sprite* sprite(int width, int height, const AlphaAt& alpha = opaque) {
    return engine::Sprite::createWithTexture(texture(width, height, alpha));
}

inline void addPng(const std::string& name, int width, int height, const AlphaAt& alpha = opaque) {
    const std::vector<unsigned char> pixels = rgba(width, height, alpha);
    engine::Image image;
    image.initWithRawData(pixels.data(), width, height);
    engine::FileUtils::getInstance()->addOverlayFile(name, image.encodePng(false));
}

}  // namespace nodefixtures
