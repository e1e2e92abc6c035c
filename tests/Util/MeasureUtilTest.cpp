/*
 * Converts distances in points to inches and checks the results against round numbers. Points are
 * multiplied by the view's scale to get pixels and then divided by the device's dots per inch; a
 * vector is measured by its length. The tests change the density or remove the view to reach the
 * special cases.
 */
#include "Util/MeasureUtil.h"

#include "engine/app/Application.h"
#include "engine/core/Director.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Vec2;

// The kit's view scales points by 2 on both axes; the device reports 320 dots per inch by default.
class MeasureUtilTest : public testkit::GameTest {};

TEST_F(MeasureUtilTest, PointsBecomeInchesThroughTheViewScale) {
    EXPECT_FLOAT_EQ(MeasureUtil::convertDistanceFromPointToInch(160.f), 1.f);
    // The scaled vector is (192, 256), 320 pixels long.
    EXPECT_FLOAT_EQ(MeasureUtil::convertDistanceFromPointToInch(Vec2(96.f, 128.f)), 1.f);
    engine::Device::setDPI(160);
    EXPECT_FLOAT_EQ(MeasureUtil::convertDistanceFromPointToInch(160.f), 2.f);
    EXPECT_FLOAT_EQ(MeasureUtil::convertDistanceFromPointToInch(Vec2(-96.f, 0.f)), 1.2f);
}

TEST_F(MeasureUtilTest, WithoutAViewPointsArePixels) {
    engine::Director::getInstance()->setOpenGLView(nullptr);
    EXPECT_FLOAT_EQ(MeasureUtil::convertDistanceFromPointToInch(320.f), 1.f);
    EXPECT_FLOAT_EQ(MeasureUtil::convertDistanceFromPointToInch(Vec2(0.f, 160.f)), 0.5f);
}

TEST_F(MeasureUtilTest, DeviceWithoutDensityGivesZeroAndLogs) {
    engine::Device::setDPI(0);
    // Zero density would mean dividing by zero, so both forms return 0 and the log says why.
    EXPECT_EQ(MeasureUtil::convertDistanceFromPointToInch(160.f), 0.f);
    EXPECT_EQ(MeasureUtil::convertDistanceFromPointToInch(Vec2(10.f, 10.f)), 0.f);
    EXPECT_TRUE(engineLogContains("dots per inch"));
}

}  // namespace
