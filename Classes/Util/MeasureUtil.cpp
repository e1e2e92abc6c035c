/*
 * Turns lengths in view points into inches by scaling them to pixels and dividing by the screen's
 * density. Both overloads give 0 when the density is unknown, which also keeps them from dividing
 * by zero.
 */
#include "Util/MeasureUtil.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"

float MeasureUtil::convertDistanceFromPointToInch(float distance) {
    const float dpi = dotsPerInch();
    if (dpi <= 0.f) return 0.f;
    const engine::Vec2 scale = viewScale();
    // With view scales 2 and 3 at 250 dots per inch, 100 points become 250 pixels, or 1 inch.
    return distance * (scale.x + scale.y) / 2.f / dpi;
}

float MeasureUtil::convertDistanceFromPointToInch(const engine::Vec2& distance) {
    const float dpi = dotsPerInch();
    if (dpi <= 0.f) return 0.f;
    const engine::Vec2 scale = viewScale();
    return std::hypot(distance.x * scale.x / dpi, distance.y * scale.y / dpi);
}

engine::Vec2 MeasureUtil::viewScale() {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return engine::Vec2(1.f, 1.f);
    return engine::Vec2(view->getScaleX(), view->getScaleY());
}

float MeasureUtil::dotsPerInch() {
    const int dpi = engine::Device::getDPI();
    if (dpi <= 0) engine::log("MeasureUtil: the device reports %d dots per inch; distances count as 0", dpi);
    return static_cast<float>(dpi);
}
