/*
 * Turns taps, drags and pinches into touch events for the engine's TouchInput. Single-finger
 * gestures are built from touchDown, touchMove and touchUp, while a pinch sends both fingers in
 * each event. A finger goes down before it is lifted, because the lift reads its position back
 * from TouchInput.
 */
#include "tests/support/TouchInjector.h"

#include <vector>

#include "engine/core/Node.h"
#include "engine/events/TouchInput.h"

namespace testkit {
namespace {

using engine::EventTouch;
using engine::TouchInput;
using engine::Vec2;

constexpr int kSingleFinger = 0;

void send(EventTouch::EventCode code, const std::vector<TouchInput::Finger>& fingers) {
    TouchInput::getInstance()->touchesInPoints(code, fingers);
}

// Gives a default Vec2 when TouchInput has no touch for the finger.
Vec2 whereIs(int finger) {
    const engine::Touch* touch = TouchInput::getInstance()->getTouch(finger);
    return touch ? touch->getLocation() : Vec2();
}

// The casts keep integer division from giving 0 before the last step; callers pass at least 1 for
// steps.
float fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

// A distance of 100 puts finger 0 at 50 left of center and finger 1 at 50 right.
std::vector<TouchInput::Finger> pinchFingers(const Vec2& center, float distance) {
    const Vec2 half(distance / 2.f, 0.f);
    return {{0, center - half}, {1, center + half}};
}

}  // namespace

void tap(const engine::Node* node) {
    if (!node) return;
    const engine::Size& size = node->getContentSize();
    tapAt(node->convertToWorldSpace(Vec2(size.width / 2.f, size.height / 2.f)));
}

void tapAt(const Vec2& world) {
    touchDown(kSingleFinger, world);
    touchUp(kSingleFinger);
}

void drag(const Vec2& from, const Vec2& to, int steps) {
    const int moves = steps < 1 ? 1 : steps;
    touchDown(kSingleFinger, from);
    // Counting from 1 skips the start point: 4 moves land at 1/4, 2/4, 3/4 and the full way.
    for (int i = 1; i <= moves; ++i) touchMove(kSingleFinger, from + (to - from) * fraction(i, moves));
    touchUp(kSingleFinger);
}

void touchDown(int finger, const Vec2& at) { send(EventTouch::EventCode::BEGAN, {{finger, at}}); }

void touchMove(int finger, const Vec2& to) { send(EventTouch::EventCode::MOVED, {{finger, to}}); }

void touchUp(int finger) { send(EventTouch::EventCode::ENDED, {{finger, whereIs(finger)}}); }

void touchCancel(int finger) { send(EventTouch::EventCode::CANCELLED, {{finger, whereIs(finger)}}); }

void pinch(const Vec2& center, float startDistance, float endDistance, int steps) {
    const int moves = steps < 1 ? 1 : steps;
    send(EventTouch::EventCode::BEGAN, pinchFingers(center, startDistance));
    for (int i = 1; i <= moves; ++i) {
        const float distance = startDistance + (endDistance - startDistance) * fraction(i, moves);
        send(EventTouch::EventCode::MOVED, pinchFingers(center, distance));
    }
    send(EventTouch::EventCode::ENDED, pinchFingers(center, endDistance));
}

}  // namespace testkit
