/*
 * Plain value types for colours and blend factors, compared member by member. Default-constructed
 * colours are opaque white, and a default BlendFunc is ordinary alpha blending. The named
 * constants are declared inside each struct but defined after it, because a type is incomplete
 * within its own body; being inline, they can be included from many sources.
 */
#pragma once
// Colours of 3 and 4 bytes and of 4 floats, and the blend-function pair.
#include <cstdint>

#include "engine/base/GLConstants.h"

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t rr, uint8_t gg, uint8_t bb) : r(rr), g(gg), b(bb) {}
    bool operator==(const Color3B& c) const { return r == c.r && g == c.g && b == c.b; }
    bool operator!=(const Color3B& c) const { return !(*this == c); }

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t rr, uint8_t gg, uint8_t bb, uint8_t aa) : r(rr), g(gg), b(bb), a(aa) {}
    constexpr Color4B(const Color3B& c, uint8_t aa) : r(c.r), g(c.g), b(c.b), a(aa) {}
    bool operator==(const Color4B& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    bool operator!=(const Color4B& c) const { return !(*this == c); }

    static const Color4B WHITE, BLACK;
};
inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};

struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color4F() = default;
    constexpr Color4F(float rr, float gg, float bb, float aa) : r(rr), g(gg), b(bb), a(aa) {}
    // Maps 0..255 onto 0..1, with 255 giving exactly 1. Explicit, so bytes never turn into floats
    // unnoticed.
    explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    // Exact comparison: a byte of 128 becomes about 0.502 and does not equal 0.5.
    bool operator==(const Color4F& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
};

// The drawn colour is multiplied by src, the colour already there by dst, and the two are added.
struct BlendFunc {
    GLenum src = GL_SRC_ALPHA;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    static const BlendFunc DISABLE;           // (ONE, ZERO)
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // the default of sprites
    static const BlendFunc ADDITIVE;          // (SRC_ALPHA, ONE)
};
inline constexpr BlendFunc BlendFunc::DISABLE{GL_ONE, GL_ZERO};
// A value of 200 at alpha 0.25 drawn over 100 gives 50 + 75 = 125.
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
// The colour beneath is kept whole, so overlaps brighten: the same 200 over 100 gives 150.
inline constexpr BlendFunc BlendFunc::ADDITIVE{GL_SRC_ALPHA, GL_ONE};

}  // namespace engine
