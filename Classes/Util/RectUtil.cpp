/*
 * Small helpers over the engine's rectangle type: one merges in place, the other compares the four
 * edges.
 */
#include "Util/RectUtil.h"

void RectUtil::unionRect(engine::Rect& a, const engine::Rect& b) { a = a.unionWithRect(b); }

bool RectUtil::containsRect(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.getMinX() <= inner.getMinX() && outer.getMaxX() >= inner.getMaxX() &&
           outer.getMinY() <= inner.getMinY() && outer.getMaxY() >= inner.getMaxY();
}
