#pragma once
// Textures of given pixels and pixel read-back for the raster, render-texture and screenshot tests.
#include <ostream>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/GL.h"
#include "engine/render/Texture2D.h"

namespace engine {
inline void PrintTo(const Color4B& c, std::ostream* out) {
    *out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace rasterfixtures {

using engine::Color4B;

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kClear{0, 0, 0, 0};

// An autoreleased texture of the pixels, rows top to bottom.
inline engine::Texture2D* makeTexture(int width, int height, const std::vector<Color4B>& pixels) {
    std::vector<unsigned char> rgba;
    for (const Color4B& p : pixels) rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
    auto* texture = new engine::Texture2D();
    texture->initWithData(rgba.data(), width, height);
    texture->autorelease();
    return texture;
}

// One pixel of the active render texture, read as the game reads it.
inline Color4B readPixel(int x, int y) {
    unsigned char p[4] = {1, 2, 3, 4};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return Color4B(p[0], p[1], p[2], p[3]);
}

}  // namespace rasterfixtures
