#pragma once
// A textured quad. The texture rect is in texture space (points, origin top-left, y down) and gives the
// region as displayed; a rotated rect lies turned by 90 degrees in the texture. The content size is the
// untrimmed size (the rect's size unless a frame says otherwise); the region is drawn at the offset
// position inside it. Textures come through the director's texture cache: none there, no texture.
#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteFrame;

// One vertex as GL takes it: position at byte 0, colour at byte 12, texture coordinate at byte 16.
struct V3F_C4B_T2F {
    float vertices[3];
    Color4B colors;
    float texCoords[2];
};
static_assert(sizeof(V3F_C4B_T2F) == 24, "a vertex is 24 bytes");

// The four corners in triangle-strip order.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F tl;
    V3F_C4B_T2F bl;
    V3F_C4B_T2F tr;
    V3F_C4B_T2F br;
};

class Sprite : public Node {
public:
    // Creating from a missing or undecodable file, a null texture or an unknown frame gives null.
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithFile(const std::string& filename, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // --- texture ----------------------------------------------------------------------------------
    // The whole image becomes the rect; a missing file logs and keeps the old texture and rect.
    virtual void setTexture(const std::string& filename);
    // Keeps the rect.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture.get(); }

    // --- texture rect -----------------------------------------------------------------------------
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    // Fixed with the content scale factor of the moment the rect was set.
    const Rect& getTextureRectInPixels() const { return _rectInPixels; }
    bool isTextureRectRotated() const { return _rectRotated; }
    // Where the region's bottom-left corner lies inside the content size (flips included).
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    // --- sprite frame -----------------------------------------------------------------------------
    // A null or unknown frame logs and keeps what is shown.
    virtual void setSpriteFrame(SpriteFrame* frame);
    virtual void setSpriteFrame(const std::string& frameName);
    // A new frame describing what is shown; null without a texture.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // --- flips and blending -----------------------------------------------------------------------
    void setFlippedX(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped);
    bool isFlippedY() const { return _flippedY; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // The shown region in node space with its texture coordinates (flips and rotation applied) and the
    // displayed colour and opacity: what a custom draw hands to GL.
    V3F_C4B_T2F_Quad getQuad() const;

    // Records the sprite with the renderer when it has a texture, with its program state when it has one.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Sprite() = default;

private:
    template <class Initialiser>
    static Sprite* make(Initialiser initialise);
    bool initSprite(Texture2D* texture, const Rect& rect, bool rotated);
    void updateOffsetPosition();

    RefPtr<Texture2D> _texture;
    Rect _rect;
    Rect _rectInPixels;
    bool _rectRotated = false;
    Vec2 _unflippedOffsetFromCenter;
    Vec2 _offsetPosition;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blendFunc;
};

}  // namespace engine
