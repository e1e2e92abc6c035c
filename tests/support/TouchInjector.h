#pragma once
// Touches for tests, in design points, through the engine's touch entry and the real dispatcher.
// Single-finger helpers use finger 0; a pinch uses fingers 0 and 1.
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

namespace testkit {

// Down and up at the world centre of the node's content.
void tap(const engine::Node* node);
void tapAt(const engine::Vec2& world);
// Down at from, `steps` even moves ending at to, up at to.
void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 4);

// One finger at a time, for multi-touch.
void touchDown(int finger, const engine::Vec2& at);
void touchMove(int finger, const engine::Vec2& to);
// Up (or cancelled) where the finger is.
void touchUp(int finger);
void touchCancel(int finger);

// Two fingers on a horizontal line through center, moving apart or together in `steps` even moves.
void pinch(const engine::Vec2& center, float startDistance, float endDistance, int steps = 4);

}  // namespace testkit
