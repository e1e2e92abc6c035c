#pragma once
// The headless GL view: frame size in pixels, design resolution and policy, scale per axis, visible
// area, recorded context attributes, and the conversion of host pixels (y down) to points.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

enum class ResolutionPolicy {
    EXACT_FIT,  // each axis scaled on its own
    NO_BORDER,  // the larger scale on both axes; the excess is cropped
};

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    bool operator==(const GLContextAttrs& o) const {
        return redBits == o.redBits && greenBits == o.greenBits && blueBits == o.blueBits &&
               alphaBits == o.alphaBits && depthBits == o.depthBits && stencilBits == o.stencilBits;
    }
};

class GLView : public Ref {
public:
    // The frame is empty until set.
    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& rect);

    const std::string& getViewName() const { return _viewName; }

    // --- frame and design resolution --------------------------------------------------------------
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The frame size while no design resolution is set.
    const Size& getDesignResolutionSize() const;
    bool hasDesignResolution() const { return _hasDesignResolution; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // Pixels per point; 1 without a design resolution.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // --- visible area (points) --------------------------------------------------------------------
    // frame / scale, capped at the design size.
    Size getVisibleSize() const;
    // (design - visible) / 2.
    Vec2 getVisibleOrigin() const;
    // Offset in pixels of the design area inside the frame: (frame - design x scale) / 2.
    Vec2 getViewportOffset() const;
    // Host pixels (origin top-left, y down) to points (origin bottom-left, y up).
    Vec2 convertPixelToPoint(float pixelX, float pixelY) const;

    // --- context attributes (recorded) --------------------------------------------------------------
    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

private:
    explicit GLView(const std::string& viewName);
    void updateScale();

    std::string _viewName;
    Size _frameSize;
    Size _designSize;
    bool _hasDesignResolution = false;
    ResolutionPolicy _policy = ResolutionPolicy::EXACT_FIT;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
};

}  // namespace engine
