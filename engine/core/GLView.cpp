/*
 * Derives a view's scale, visible area and pixel-to-point mapping from its frame size and design
 * resolution. Both size setters end in updateScale, so the stored scales follow the latest sizes,
 * and the getters work out the rest on demand. The context attributes are one static value shared
 * by all views.
 */
#include "engine/core/GLView.h"

#include <algorithm>
#include <new>

namespace engine {
namespace {
GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}
}  // namespace

GLView::GLView(const std::string& viewName) : _viewName(viewName) {}

GLView* GLView::create(const std::string& viewName) {
    auto* view = new (std::nothrow) GLView(viewName);
    if (view) view->autorelease();
    return view;
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect) {
    GLView* view = create(viewName);
    if (view) view->setFrameSize(rect.size.width, rect.size.height);
    return view;
}

void GLView::setFrameSize(float width, float height) {
    _frameSize = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    // Refusing empty sizes keeps the divisors in updateScale above zero.
    if (width <= 0.f || height <= 0.f) return;
    _designSize = Size(width, height);
    _policy = policy;
    _hasDesignResolution = true;
    updateScale();
}

const Size& GLView::getDesignResolutionSize() const { return _hasDesignResolution ? _designSize : _frameSize; }

void GLView::updateScale() {
    if (!_hasDesignResolution) {
        _scaleX = _scaleY = 1.f;
        return;
    }
    _scaleX = _frameSize.width / _designSize.width;
    _scaleY = _frameSize.height / _designSize.height;
    // A 1920 x 1080 frame over a 960 x 640 design scales by 2 and 1.6875; NO_BORDER takes 2 for
    // both.
    if (_policy == ResolutionPolicy::NO_BORDER) _scaleX = _scaleY = std::max(_scaleX, _scaleY);
}

Size GLView::getVisibleSize() const {
    const Size& design = getDesignResolutionSize();
    // An empty frame gives zero scales, which must not be divided by.
    if (_scaleX <= 0.f || _scaleY <= 0.f) return design;
    // In that example 1080 / 2 leaves 540 of 640 points visible, so the visible origin is y = 50.
    return Size(std::min(_frameSize.width / _scaleX, design.width),
                std::min(_frameSize.height / _scaleY, design.height));
}

Vec2 GLView::getVisibleOrigin() const {
    const Size& design = getDesignResolutionSize();
    const Size visible = getVisibleSize();
    return Vec2((design.width - visible.width) / 2.f, (design.height - visible.height) / 2.f);
}

Vec2 GLView::getViewportOffset() const {
    const Size& design = getDesignResolutionSize();
    return Vec2((_frameSize.width - design.width * _scaleX) / 2.f,
                (_frameSize.height - design.height * _scaleY) / 2.f);
}

Vec2 GLView::convertPixelToPoint(float pixelX, float pixelY) const {
    if (_scaleX <= 0.f || _scaleY <= 0.f) return Vec2();
    const Vec2 viewport = getViewportOffset();
    // Bottom pixel row 1080 has viewport offset -100 there: (1080 - 1080 + 100) / 2 = 50, the
    // visible origin.
    return Vec2((pixelX - viewport.x) / _scaleX, (_frameSize.height - pixelY - viewport.y) / _scaleY);
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }

}  // namespace engine
