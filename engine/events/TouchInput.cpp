#include "engine/events/TouchInput.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/events/EventDispatcher.h"

namespace engine {
namespace {

TouchInput* instance = nullptr;  // engine thread only

// Points back to frame pixels: the inverse of the view's pixel-to-point conversion.
Vec2 pointToPixel(const Vec2& point) {
    const Director* director = Director::getInstance();
    const GLView* view = director->getOpenGLView();
    if (!view) return Vec2(point.x, director->getWinSize().height - point.y);
    const Vec2 offset = view->getViewportOffset();
    return Vec2(point.x * view->getScaleX() + offset.x,
                view->getFrameSize().height - (point.y * view->getScaleY() + offset.y));
}

Vec2 pixelToPoint(const Vec2& pixel) {
    const Director* director = Director::getInstance();
    const GLView* view = director->getOpenGLView();
    if (!view) return Vec2(pixel.x, director->getWinSize().height - pixel.y);
    return view->convertPixelToPoint(pixel.x, pixel.y);
}

const char* codeName(EventTouch::EventCode code) {
    switch (code) {
        case EventTouch::EventCode::BEGAN: return "began";
        case EventTouch::EventCode::MOVED: return "moved";
        case EventTouch::EventCode::ENDED: return "ended";
        case EventTouch::EventCode::CANCELLED: return "cancelled";
    }
    return "?";
}

}  // namespace

TouchInput* TouchInput::getInstance() {
    if (!instance) instance = new TouchInput();
    return instance;
}

void TouchInput::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void TouchInput::touchesInPixels(EventTouch::EventCode code, const std::vector<Finger>& fingers) {
    std::vector<Placement> placements;
    for (const Finger& finger : fingers) placements.push_back({finger.id, pixelToPoint(finger.at), finger.at});
    dispatch(code, placements);
}

void TouchInput::touchesInPoints(EventTouch::EventCode code, const std::vector<Finger>& fingers) {
    std::vector<Placement> placements;
    for (const Finger& finger : fingers) placements.push_back({finger.id, finger.at, pointToPixel(finger.at)});
    dispatch(code, placements);
}

Touch* TouchInput::getTouch(int fingerId) const {
    auto found = _down.find(fingerId);
    return found == _down.end() ? nullptr : found->second.get();
}

Touch* TouchInput::touchFor(EventTouch::EventCode code, int fingerId) {
    Touch* touch = getTouch(fingerId);
    const bool began = code == EventTouch::EventCode::BEGAN;
    if (began == (touch != nullptr)) {
        log("TouchInput: touch %s for finger %d, which is %s; ignored", codeName(code), fingerId,
            touch ? "already down" : "not down");
        return nullptr;
    }
    if (began) {
        touch = Touch::create();
        _down[fingerId] = touch;
    }
    return touch;
}

void TouchInput::dispatch(EventTouch::EventCode code, const std::vector<Placement>& placements) {
    // Held for the dispatch: the fingers that end are forgotten before the listeners run.
    std::vector<RefPtr<Touch>> held;
    std::vector<Touch*> touches;
    for (const Placement& placement : placements) {
        Touch* touch = touchFor(code, placement.id);
        if (!touch) continue;
        touch->setTouchInfo(placement.id, placement.point, placement.pixel);
        held.emplace_back(touch);
        touches.push_back(touch);
        if (code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED) {
            _down.erase(placement.id);
        }
    }
    if (touches.empty()) return;
    EventTouch event(code);
    event.setTouches(touches);
    if (EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher()) dispatcher->dispatchEvent(&event);
}

}  // namespace engine
