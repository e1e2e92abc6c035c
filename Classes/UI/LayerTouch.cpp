/*
 * Gives targets a default hit test that misses everywhere, until a subclass overrides it.
 */
#include "UI/LayerTouch.h"

bool LayerTouch::isSelected(const engine::Vec2& /*location*/) { return false; }
