#pragma once
// A sprite that shows another sprite's image cut to the shape of a mask image, in one pass of the shared
// program "mask" (content on texture unit 0, mask on unit 1, sampled at the same coordinates). The content
// is rendered into a texture of the mask's size once per set-up, centred so that it covers the mask.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/render/CustomCommand.h"
#include "engine/sprites/Sprite.h"

class MaskSprite : public engine::Sprite {
public:
    ENGINE_CREATE_FUNC(MaskSprite)
    // Autoreleased; null when either is missing.
    static MaskSprite* create(engine::Sprite* sprite, engine::Sprite* mask);
    bool initWithMaskSprite(engine::Sprite* sprite, engine::Sprite* mask);
    ~MaskSprite() override;

    // Takes the content and the mask, sets up the program and renders the content.
    void setObjects(engine::Sprite* sprite, engine::Sprite* mask);
    // A new content, rendered at once; null changes nothing.
    void changeObject(engine::Sprite* sprite);
    // Renders the content into a texture of the mask's size and shows it.
    void needsLayout();

    // Masked while set up; an ordinary sprite otherwise (a mask that could not be loaded).
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override;

    // --- members ------------------------------------------------------------------------------------
    virtual engine::Sprite* getSprite() const { return _sprite.get(); }
    virtual void setSprite(engine::Sprite* sprite);
    virtual engine::Texture2D* getMaskTexture() const { return _maskTexture.get(); }
    virtual void setMaskTexture(engine::Texture2D* texture);
    virtual int32_t getTextureLocation() const { return _textureLocation; }
    virtual void setTextureLocation(int32_t location) { _textureLocation = location; }
    virtual int32_t getMaskLocation() const { return _maskLocation; }
    virtual void setMaskLocation(int32_t location) { _maskLocation = location; }
    virtual engine::Sprite* getMaskSprite() const { return _maskSprite; }
    // Holds the mask sprite unless it is this sprite itself.
    virtual void setMaskSprite(engine::Sprite* mask);
    virtual const std::string& getMaskPath() const { return _maskPath; }
    virtual void setMaskPath(const std::string& path) { _maskPath = path; }

protected:
    MaskSprite() = default;

private:
    void onDraw();

    engine::RefPtr<engine::Sprite> _sprite;
    engine::RefPtr<engine::Texture2D> _maskTexture;
    int32_t _textureLocation = -1;
    int32_t _maskLocation = -1;
    engine::Sprite* _maskSprite = nullptr;  // retained unless this
    std::string _maskPath;
    engine::CustomCommand _renderCommand;
    engine::Mat4 _drawTransform;
    engine::V3F_C4B_T2F_Quad _drawQuad{};  // read by GL when the command runs
};

// Makes the layout class "MaskSprite": the sprite's properties, plus the string "uiMask", the mask image's
// path; the sprite's own image from the layout becomes the masked content.
class MaskSpriteLoader : public engine::SpriteLoader {
public:
    ENGINE_CREATE_FUNC(MaskSpriteLoader)
    static MaskSpriteLoader* loader() { return create(); }

    engine::Node* createNode(engine::Node* parent, engine::LayoutReader* reader) override;
    void onHandlePropTypeString(engine::Node* node, engine::Node* parent, const char* propertyName,
                                const char* value, engine::LayoutReader* reader) override;

protected:
    MaskSpriteLoader() = default;
};
