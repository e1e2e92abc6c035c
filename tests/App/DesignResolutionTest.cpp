// The design resolution that launch finished sets for the device's frame.
#include <gtest/gtest.h>

#include "AppDelegate.h"
#include "engine/base/RefPtr.h"
#include "engine/core/GLView.h"
#include "tests/support/GameTest.h"

namespace app_test {
namespace {

// One device frame with the design size and policy expected for it. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct FrameCase {
    const char* name;
    float frameWidth;
    float frameHeight;
    float designWidth;
    float designHeight;
    engine::ResolutionPolicy policy;
};

class DesignResolution : public testkit::GameTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(DesignResolution, KeepsAbout320RowsWithEvenSidesOrFallsBackWithoutBorder) {
    const FrameCase& c = GetParam();
    // The view is built by hand with the frame of the case, so no launch or running scene is
    // involved.
    engine::RefPtr<engine::GLView> view(engine::GLView::createWithRect("Pellmoor", engine::Rect(0.f, 0.f, c.frameWidth, c.frameHeight)));
    AppDelegate::applyDesignResolution(view.get());
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().width, c.designWidth);
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().height, c.designHeight);
    EXPECT_EQ(view->getResolutionPolicy(), c.policy);
    EXPECT_TRUE(engineLogContains("FrameSize width:"));
}

using engine::ResolutionPolicy;
// At 320 rows, 1920 by 1080 gives a width of 568.9, lowered to 568, and 2400 by 1080 gives 711.1,
// lowered past the odd 711 to 710. The 4:3 frames get 384 rows, which keeps their ratio exactly at
// 512. Portrait, at a ratio of 0.56, still keeps its shape, while 0.5 and 0.3 fall back to 480 by
// 320, so 500 by 1000 marks the edge of the fallback.
INSTANTIATE_TEST_SUITE_P(
    Frames, DesignResolution,
    ::testing::Values(FrameCase{"FullHd", 1920, 1080, 568, 320, ResolutionPolicy::EXACT_FIT},
                      FrameCase{"OddWidthLowered", 2400, 1080, 710, 320, ResolutionPolicy::EXACT_FIT},
                      FrameCase{"Tall", 2960, 1440, 656, 320, ResolutionPolicy::EXACT_FIT},
                      FrameCase{"FourByThree", 1024, 768, 512, 384, ResolutionPolicy::EXACT_FIT},
                      FrameCase{"FourByThreeLarge", 1440, 1080, 512, 384, ResolutionPolicy::EXACT_FIT},
                      FrameCase{"ThreeByTwo", 480, 320, 480, 320, ResolutionPolicy::EXACT_FIT},
                      FrameCase{"TheHostsFrame", 1136, 640, 568, 320, ResolutionPolicy::EXACT_FIT},
                      FrameCase{"Portrait", 720, 1280, 2880, 5120, ResolutionPolicy::EXACT_FIT},
                      FrameCase{"NarrowFallsBack", 300, 1000, 480, 320, ResolutionPolicy::NO_BORDER},
                      FrameCase{"HalfAsWideFallsBack", 500, 1000, 480, 320, ResolutionPolicy::NO_BORDER}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app_test
