/*
 * Checks the two rectangle helpers with plain numbers: the union that grows its first argument in
 * place, and the containment test that counts shared edges as inside.
 */
#include "Util/RectUtil.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;

TEST(RectUtil, UnionHoldsBoth) {
    Rect a(0.f, 0.f, 10.f, 10.f);
    // The right edges are 10 and 5 and the top edges 10 and 25, so the result spans -5..10 by
    // 0..25.
    RectUtil::unionRect(a, Rect(-5.f, 5.f, 10.f, 20.f));
    EXPECT_EQ(a, Rect(-5.f, 0.f, 15.f, 25.f));
    RectUtil::unionRect(a, Rect(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(a, Rect(-5.f, 0.f, 15.f, 25.f));
}

TEST(RectUtil, ContainsIncludesTheEdges) {
    const Rect outer(0.f, 0.f, 100.f, 50.f);
    // Each failing case crosses a single edge: 90 + 11 passes 100, and 45 + 6 passes 50.
    const struct {
        Rect inner;
        bool contained;
    } cases[] = {
        {Rect(0.f, 0.f, 100.f, 50.f), true},
        {Rect(10.f, 10.f, 5.f, 5.f), true},
        {Rect(-1.f, 0.f, 10.f, 10.f), false},
        {Rect(90.f, 0.f, 11.f, 10.f), false},
        {Rect(0.f, 45.f, 10.f, 6.f), false},
        {Rect(0.f, -0.5f, 10.f, 6.f), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RectUtil::containsRect(outer, c.inner), c.contained)
            << c.inner.origin.x << "," << c.inner.origin.y << " " << c.inner.size.width << "x" << c.inner.size.height;
    }
}

}  // namespace
