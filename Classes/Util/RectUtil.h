#pragma once
// Merging and comparing rectangles.
#include "engine/base/Geometry.h"

class RectUtil {
public:
    // a becomes the smallest rectangle holding both.
    static void unionRect(engine::Rect& a, const engine::Rect& b);
    // Edges included.
    static bool containsRect(const engine::Rect& outer, const engine::Rect& inner);
};
