#pragma once
// A nine-patch image: the corners keep their size, the edges and centre stretch to the preferred size,
// which is the content size. The insets are the widths of the fixed borders (points); cap insets are the
// stretched centre, in the image's space (origin top-left); an empty one means a third of the image on
// each side.
#include <string>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Scale9Sprite : public Node {
public:
    // A missing file or an unknown frame gives null.
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& filename);
    static Scale9Sprite* create(const std::string& filename, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName,
                                                   const Rect& capInsets = Rect::ZERO);

    bool init() override;
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    // Keeps the preferred size; a null frame logs and keeps the image.
    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    // Texture, region and rotation of the image; null for an empty nine-patch.
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    Size getOriginalSize() const;

    // --- size (the preferred size is the content size) ---------------------------------------------
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }

    // --- insets -----------------------------------------------------------------------------------
    void setCapInsets(const Rect& capInsets);
    Rect getCapInsets() const;
    void setInsetLeft(float inset) { _insetLeft = inset; }
    float getInsetLeft() const { return _insetLeft; }
    void setInsetRight(float inset) { _insetRight = inset; }
    float getInsetRight() const { return _insetRight; }
    void setInsetTop(float inset) { _insetTop = inset; }
    float getInsetTop() const { return _insetTop; }
    void setInsetBottom(float inset) { _insetBottom = inset; }
    float getInsetBottom() const { return _insetBottom; }

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // Records the nine-patch with the renderer when it has an image.
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Scale9Sprite() = default;

private:
    template <class Initialiser>
    static Scale9Sprite* make(Initialiser initialise);

    RefPtr<SpriteFrame> _frame;
    float _insetLeft = 0.f;
    float _insetRight = 0.f;
    float _insetTop = 0.f;
    float _insetBottom = 0.f;
    BlendFunc _blendFunc;
};

}  // namespace engine
