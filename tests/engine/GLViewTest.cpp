// Design resolution, visible area and the host's pixels turned into points.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/GLView.h"
#include "tests/support/CaseName.h"

namespace {

using engine::GLView;
using engine::RefPtr;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

// The frame starts at the origin and its size is in host pixels. The returned RefPtr holds the
// view while the test uses it.
RefPtr<GLView> makeView(const Size& frame) {
    return RefPtr<GLView>(GLView::createWithRect("Pellmoor", engine::Rect(0.f, 0.f, frame.width, frame.height)));
}

// Expected results for the 568 x 320 design that the test sets. The scales are frame pixels per
// design point, while the visible size and origin are in points.
struct DesignCase {
    const char* name;
    Size frame;
    ResolutionPolicy policy;
    float scaleX;
    float scaleY;
    Size visibleSize;
    Vec2 visibleOrigin;
};

class GLViewDesignTable : public ::testing::TestWithParam<DesignCase> {};

TEST_P(GLViewDesignTable, ScalesAndVisibleArea) {
    const DesignCase& c = GetParam();
    RefPtr<GLView> view = makeView(c.frame);
    view->setDesignResolutionSize(568.f, 320.f, c.policy);

    EXPECT_NEAR(view->getScaleX(), c.scaleX, 1e-4);
    EXPECT_NEAR(view->getScaleY(), c.scaleY, 1e-4);
    EXPECT_TRUE(view->getVisibleSize().equals(c.visibleSize, 1e-2f))
        << view->getVisibleSize().width << " x " << view->getVisibleSize().height;
    EXPECT_TRUE(view->getVisibleOrigin().equals(c.visibleOrigin, 1e-2f))
        << view->getVisibleOrigin().x << ", " << view->getVisibleOrigin().y;
    // The policy may crop what is visible, but the design size stays as it was set.
    EXPECT_EQ(view->getDesignResolutionSize(), Size(568.f, 320.f));
}

// EXACT_FIT scales each axis by itself: 1136 / 568 = 2 and 768 / 320 = 2.4. NO_BORDER takes the
// larger of the two for both axes, so the same frame shows 1136 / 2.4 = 473.333 points of width,
// and the cropped rest is split evenly: (568 - 473.333) / 2 = 47.333 is the visible x origin. A
// 1136 x 568 frame crops the height instead: 568 / 2 = 284 points, starting at (320 - 284) / 2 =
// 18.
INSTANTIATE_TEST_SUITE_P(
    Frames, GLViewDesignTable,
    ::testing::Values(
        DesignCase{"exactFitDouble", Size(1136, 640), ResolutionPolicy::EXACT_FIT, 2, 2, Size(568, 320), Vec2()},
        DesignCase{"noBorderDouble", Size(1136, 640), ResolutionPolicy::NO_BORDER, 2, 2, Size(568, 320), Vec2()},
        DesignCase{"exactFitStretches", Size(1136, 768), ResolutionPolicy::EXACT_FIT, 2, 2.4f, Size(568, 320),
                   Vec2()},
        DesignCase{"noBorderCropsWidth", Size(1136, 768), ResolutionPolicy::NO_BORDER, 2.4f, 2.4f,
                   Size(473.333f, 320), Vec2(47.333f, 0)},
        DesignCase{"noBorderThreeByTwo", Size(960, 640), ResolutionPolicy::NO_BORDER, 2, 2, Size(480, 320),
                   Vec2(44, 0)},
        DesignCase{"noBorderCropsHeight", Size(1136, 568), ResolutionPolicy::NO_BORDER, 2, 2, Size(568, 284),
                   Vec2(0, 18)}),
    testkit::CaseName());

struct PixelCase {
    const char* name;
    Size frame;
    Vec2 pixel;
    Vec2 point;
};

class GLViewPixelTable : public ::testing::TestWithParam<PixelCase> {};

// Pixels count down from the top edge and points count up from the bottom. For the cropped centre,
// x is 568 / 2.4 + 47.333 = 284 and y is (768 - 384) / 2.4 = 160.
TEST_P(GLViewPixelTable, HostPixelsBecomePointsWithYUp) {
    const PixelCase& c = GetParam();
    RefPtr<GLView> view = makeView(c.frame);
    view->setDesignResolutionSize(568.f, 320.f, ResolutionPolicy::NO_BORDER);
    const Vec2 point = view->convertPixelToPoint(c.pixel.x, c.pixel.y);
    EXPECT_TRUE(point.equals(c.point, 1e-2f)) << point.x << ", " << point.y;
}

INSTANTIATE_TEST_SUITE_P(
    Pixels, GLViewPixelTable,
    ::testing::Values(PixelCase{"topLeft", Size(1136, 640), Vec2(0, 0), Vec2(0, 320)},
                      PixelCase{"bottomRight", Size(1136, 640), Vec2(1136, 640), Vec2(568, 0)},
                      PixelCase{"centre", Size(1136, 640), Vec2(568, 320), Vec2(284, 160)},
                      // The crop moves the design area left of the frame: the frame's left edge is the
                      // visible origin.
                      PixelCase{"croppedLeftEdge", Size(1136, 768), Vec2(0, 768), Vec2(47.333f, 0)},
                      PixelCase{"croppedCentre", Size(1136, 768), Vec2(568, 384), Vec2(284, 160)}),
    testkit::CaseName());

TEST(GLView, WithoutADesignResolutionTheFrameIsTheDesign) {
    RefPtr<GLView> view(GLView::create("Pellmoor"));
    EXPECT_EQ(view->getViewName(), "Pellmoor");
    EXPECT_EQ(view->getFrameSize(), Size());
    // With no design set, the design and visible sizes follow the frame at scale 1, so the top
    // left pixel lands at y = 600.
    view->setFrameSize(800.f, 600.f);
    EXPECT_FALSE(view->hasDesignResolution());
    EXPECT_EQ(view->getDesignResolutionSize(), Size(800.f, 600.f));
    EXPECT_EQ(view->getScaleX(), 1.f);
    EXPECT_EQ(view->getVisibleSize(), Size(800.f, 600.f));
    EXPECT_TRUE(view->convertPixelToPoint(0.f, 0.f).equals(Vec2(0.f, 600.f)));
}

TEST(GLView, ContextAttributesAreRecorded) {
    // The attributes are static and outlive the test, so the earlier ones are put back at the end.
    // The check in between is an EXPECT, which does not return early and skip that.
    const engine::GLContextAttrs before = GLView::getGLContextAttrs();
    engine::GLContextAttrs attrs;
    attrs.depthBits = 16;
    attrs.stencilBits = 0;
    GLView::setGLContextAttrs(attrs);
    EXPECT_EQ(GLView::getGLContextAttrs(), attrs);
    GLView::setGLContextAttrs(before);
}

}  // namespace
