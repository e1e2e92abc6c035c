#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Town/StageTown.h"
#include "engine/actions/ActionInstant.h"
#include "engine/app/Application.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Touch.h"
#include "engine/render/RenderTexture.h"
#include "tests/Town/TownMapFixture.h"
#include "tests/Town/Vec2Printer.h"

namespace town_test {
namespace {

using engine::Vec2;

// The content map at the default scale: tiles of 39.68 x 19.84 points, the map 1289.6 x 962.24 points
// over a visible 568 x 320.
constexpr float kTile = 128.f * 0.62f / 2.f;
constexpr float kTileHeight = 64.f * 0.62f / 2.f;
const Vec2 kMiddle(-300.f, -300.f);
const Vec2 kVisibleCentre(284.f, 160.f);

class TownMapCameraTest : public TownMapFixture {
protected:
    void SetUp() override {
        TownMapFixture::SetUp();
        // At a view scale of 2 the drag threshold of 0.04375 inch is 3.5 points.
        engine::Device::setDPI(160);
        layer = makeMapLayer();
        ASSERT_NE(layer, nullptr);
        layer->setMapPosition(kMiddle);
    }

    void TearDown() override {
        fingers.clear();
        TownMapFixture::TearDown();
    }

    bool gliding() const { return layer->isScheduled(schedule_selector(TownMapLayer::deaccelerateMoving)); }

    // A finger down at `at`, then one move a frame through `moves`, released in the frame of the last.
    void flick(const Vec2& at, const std::vector<Vec2>& moves) {
        engine::Touch* touch = finger(at);
        layer->onFingerOneBegan(touch);
        for (const Vec2& to : moves) {
            step();
            touch->setTouchInfo(0, to, to);
            layer->onFingerOneMoved(touch);
        }
        layer->onFingerOneEnded(touch);
    }

    // Held to the end of the test.
    engine::Touch* finger(const Vec2& at, int id = 0) {
        engine::Touch* touch = engine::Touch::create();
        touch->setTouchInfo(id, at, at);
        fingers.emplace_back(touch);
        return touch;
    }

    // A map over `overlayTownMap`'s file of that size, every cell ground.
    TownMapLayer* mapLayerOf(int columns, int rows) {
        overlayTownMap(smallMapXml(columns, rows, {{"Tile Layer 1"}, {"Meta"}, {"Meta_beach"}, {"toy"}}));
        return makeMapLayer();
    }

    // The pixels of the visible area that the scene leaves at the clear colour.
    int uncoveredPixels() {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        engine::RenderTexture* target =
            engine::RenderTexture::create(static_cast<int>(visible.width), static_cast<int>(visible.height));
        target->beginWithClear(0.f, 0.f, 0.f, 1.f);
        scene()->visit();
        target->end();
        const std::vector<unsigned char>& rgba = target->getTexture()->getPixelData();
        int uncovered = 0;
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
            if (rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 0) ++uncovered;
        }
        return uncovered;
    }

    static void expectNear(const Vec2& actual, const Vec2& expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }

    TownMapLayer* layer = nullptr;
    std::vector<engine::RefPtr<engine::Touch>> fingers;
};

// --- drag and glide --------------------------------------------------------------------------------------

TEST_F(TownMapCameraTest, AFingerThatStaysUnderTheThresholdIsATap) {
    engine::Touch* touch = finger(Vec2(200, 200));
    layer->onFingerOneBegan(touch);
    touch->setTouchInfo(0, Vec2(203, 200), Vec2(203, 200));
    layer->onFingerOneMoved(touch);
    EXPECT_FALSE(layer->isDraging());
    layer->onFingerOneEnded(touch);
    step(3);
    EXPECT_EQ(layer->getMapPosition(), kMiddle);
    EXPECT_FALSE(gliding());
}

TEST_F(TownMapCameraTest, TheFirstMovePastTheThresholdMovesTheMapByItsOwnStepOnly) {
    engine::Touch* touch = finger(Vec2(200, 200));
    layer->onFingerOneBegan(touch);
    touch->setTouchInfo(0, Vec2(203, 200), Vec2(203, 200));
    layer->onFingerOneMoved(touch);
    touch->setTouchInfo(0, Vec2(211, 199), Vec2(211, 199));
    layer->onFingerOneMoved(touch);
    EXPECT_TRUE(layer->isDraging());
    EXPECT_EQ(layer->getMapPosition(), kMiddle + Vec2(8, -1));
    touch->setTouchInfo(0, Vec2(221, 199), Vec2(221, 199));
    layer->onFingerOneMoved(touch);
    EXPECT_EQ(layer->getMapPosition(), kMiddle + Vec2(18, -1));
}

TEST_F(TownMapCameraTest, AFlickGlidesOnSlowingEachFrameUntilAStepIsTooShort) {
    flick(Vec2(300, 200), {Vec2(290, 200), Vec2(270, 200), Vec2(240, 200)});
    EXPECT_FALSE(layer->isDraging());
    ASSERT_TRUE(gliding());
    // the smoothed step: 0.2 x -10, then 0.8 of it + 0.2 x -20, then 0.8 of that + 0.2 x -30
    float velocity = -10.48f;
    Vec2 before = layer->getMapPosition();
    int frames = 0;
    while (gliding() && frames < 200) {
        step();
        ++frames;
        velocity *= 0.95f;
        const Vec2 now = layer->getMapPosition();
        if (std::fabs(velocity) >= 0.2f) {
            EXPECT_NEAR(now.x - before.x, velocity, 1e-3f) << frames;
        } else {
            EXPECT_EQ(now, before) << frames;
        }
        EXPECT_EQ(now.y, before.y);
        before = now;
    }
    // 10.48 x 0.95^k falls under 0.2 at k = 78
    EXPECT_EQ(frames, 78);
}

TEST_F(TownMapCameraTest, AFastFlickGlidesAtMostTwentyPointsAFrame) {
    flick(Vec2(400, 200), {Vec2(340, 200), Vec2(260, 200), Vec2(160, 200)});
    ASSERT_TRUE(gliding());
    const Vec2 before = layer->getMapPosition();
    step();
    EXPECT_NEAR(layer->getMapPosition().x - before.x, -19.f, 1e-3f);
}

TEST_F(TownMapCameraTest, APauseOfFiftyOneMillisecondsTakesTheSpeedAway) {
    // a pause before the last move: that move starts the speed from zero, and a flick must be fresh
    engine::Touch* touch = finger(Vec2(300, 200));
    layer->onFingerOneBegan(touch);
    step();
    touch->setTouchInfo(0, Vec2(280, 200), Vec2(280, 200));
    layer->onFingerOneMoved(touch);
    step(4);
    touch->setTouchInfo(0, Vec2(260, 200), Vec2(260, 200));
    layer->onFingerOneMoved(touch);
    layer->onFingerOneEnded(touch);
    EXPECT_FALSE(gliding());

    // a release after a pause glides no more
    touch = finger(Vec2(300, 200));
    layer->onFingerOneBegan(touch);
    step();
    touch->setTouchInfo(0, Vec2(280, 200), Vec2(280, 200));
    layer->onFingerOneMoved(touch);
    step(4);
    layer->onFingerOneEnded(touch);
    EXPECT_FALSE(gliding());
}

TEST_F(TownMapCameraTest, AGlideSlidesAlongAnEdgeAndStopsInACorner) {
    // the upper right corner of the limits is (-half a tile, -one tile height)
    const Vec2 corner(-kTile / 2.f, -kTileHeight);
    layer->setMapPosition(corner + Vec2(-5.f, -200.f));
    flick(Vec2(200, 100), {Vec2(210, 103), Vec2(230, 109), Vec2(260, 118)});
    ASSERT_TRUE(gliding());
    step(5);
    EXPECT_FLOAT_EQ(layer->getMapPosition().x, corner.x);
    const float y = layer->getMapPosition().y;
    step();
    EXPECT_GT(layer->getMapPosition().y, y);

    layer->setMapPosition(corner);
    flick(Vec2(200, 100), {Vec2(210, 110), Vec2(230, 130), Vec2(260, 160)});
    ASSERT_TRUE(gliding());
    step();
    EXPECT_FALSE(gliding());
    EXPECT_EQ(layer->getMapPosition(), corner);
}

TEST_F(TownMapCameraTest, ANewTouchStopsAGlide) {
    flick(Vec2(300, 200), {Vec2(290, 200), Vec2(270, 200), Vec2(240, 200)});
    ASSERT_TRUE(gliding());
    layer->onFingerOneBegan(finger(Vec2(100, 100)));
    EXPECT_FALSE(gliding());
}

TEST_F(TownMapCameraTest, TheMapKeepsCoveringTheScreen) {
    expectNear(layer->getLimitedPos(Vec2(100, 100)), Vec2(-kTile / 2.f, -kTileHeight));
    // 32.5 tiles across and 48.5 tile heights up, less the visible size
    expectNear(layer->getLimitedPos(Vec2(-5000, -5000)), Vec2(-(32.5f * kTile - 568.f - kTile / 2.f),
                                                              -(48.5f * kTileHeight - 320.f)));
    layer->setMapPosition(Vec2(-5000, 50));
    expectNear(layer->getMapPosition(), Vec2(-(32.5f * kTile - 568.f - kTile / 2.f), -kTileHeight));
}

TEST_F(TownMapCameraTest, OnAMapSmallerThanTheScreenTheUpperBoundWins) {
    overlayTownMap(smallMapXml(4, 4, {{"Tile Layer 1"}, {"Meta"}, {"Meta_beach"}, {"toy"}}));
    TownMapLayer* small = makeMapLayer();
    ASSERT_NE(small, nullptr);
    for (const Vec2 wanted : {Vec2(-400, -400), Vec2(0, 0), Vec2(300, -10)}) {
        expectNear(small->getLimitedPos(wanted), Vec2(-kTile / 2.f, -kTileHeight));
    }
}

// --- pinch and springs -----------------------------------------------------------------------------------

TEST_F(TownMapCameraTest, APinchScalesAboutTheFingersMidpoint) {
    engine::Touch* left = finger(Vec2(234, 160), 0);
    engine::Touch* right = finger(Vec2(334, 160), 1);
    layer->onFingerTwoBegan(right);
    layer->onFingerTwoMoved(left, right);  // the first sample
    EXPECT_FLOAT_EQ(layer->getMapScale(), 0.62f);
    const Vec2 mapPointUnderMidpoint = layer->convertToMapSpace(kVisibleCentre);
    left->setTouchInfo(0, Vec2(209, 160), Vec2(209, 160));
    right->setTouchInfo(1, Vec2(359, 160), Vec2(359, 160));
    layer->onFingerTwoMoved(left, right);
    EXPECT_FLOAT_EQ(layer->getMapScale(), 0.87f);
    expectNear(layer->convertToMapSpace(kVisibleCentre), mapPointUnderMidpoint);

    // the hard limit
    left->setTouchInfo(0, Vec2(0, 160), Vec2(0, 160));
    right->setTouchInfo(1, Vec2(568, 160), Vec2(568, 160));
    layer->onFingerTwoMoved(left, right);
    EXPECT_FLOAT_EQ(layer->getMapScale(), 1.6f);
}

struct SpringCase {
    const char* name;
    float releasedAt;
    float springsTo;
    int framesBefore;  // frames still on the way
};

// 44.5 tiles across and 50 tile heights up at 0.2 are 569.6 x 320 points: the map spans the screen down to
// the hard minimum.
TEST_F(TownMapCameraTest, AScaleReleasedBeyondTheSoftLimitsSpringsBack) {
    layer->removeFromParent();
    layer = mapLayerOf(45, 101);
    ASSERT_NE(layer, nullptr);
    // 0.02 at 0.08 a second takes 0.25 s; 0.2 at 0.75 a second about 0.27 s
    for (const SpringCase c : {SpringCase{"Up", 0.2f, 0.22f, 14}, SpringCase{"Down", 1.6f, 1.4f, 15}}) {
        SCOPED_TRACE(c.name);
        layer->setMapScale(c.releasedAt);
        layer->onFingerTwoEnded();
        step(c.framesBefore);
        EXPECT_NE(layer->getMapScale(), c.springsTo);
        step(3);
        EXPECT_FLOAT_EQ(layer->getMapScale(), c.springsTo);
        EXPECT_FALSE(layer->isScheduled(schedule_selector(TownMapLayer::toMinZoom)));
        EXPECT_FALSE(layer->isScheduled(schedule_selector(TownMapLayer::toMaxZoom)));
    }
    layer->setMapScale(0.8f);
    layer->onFingerTwoEnded();
    step(5);
    EXPECT_FLOAT_EQ(layer->getMapScale(), 0.8f);
}

// What the drawn ground reaches at the scroll limits' upper bounds at scale 1 (half a tile hidden on the left,
// a tile below) times the least scale is the visible 568 x 320, across or up, whichever needs the larger scale.
TEST_F(TownMapCameraTest, TheLeastScaleIsWhereTheMapStillSpansTheScreen) {
    const struct {
        const char* label;
        int columns;
        int rows;
        float least;
    } cases[] = {
        {"the content map, its margin drawn 48 tiles across", 0, 0, 320.f / (47.5f * 32.f)},
        {"its ground alone, narrow", 32, 96, 568.f / (31.5f * 64.f)},
        {"a wide, low map", 60, 60, 320.f / (29.5f * 32.f)},
        {"a map spanning the screen at 0.2", 45, 101, 0.2f},
        {"a map too small to span it at 1.6", 4, 4, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TownMapLayer* map = c.columns == 0 ? layer : mapLayerOf(c.columns, c.rows);
        ASSERT_NE(map, nullptr);
        EXPECT_FLOAT_EQ(map->getLeastScale(), c.least);
        EXPECT_FLOAT_EQ(map->setMapScale(0.05f), c.least);
        map->easeZoom(TownMapLayer::EASE_OUT, 0.2f, 0.05f, 2.f);
        stepSeconds(0.3);
        EXPECT_FLOAT_EQ(map->getMapScale(), c.least);
        // released there, it springs up to 0.22 only from below it
        map->onFingerTwoEnded();
        stepSeconds(0.7);
        EXPECT_FLOAT_EQ(map->getMapScale(), std::max(c.least, TownMapLayer::kSoftMinScale));
        EXPECT_FALSE(map->isScheduled(schedule_selector(TownMapLayer::toMinZoom)));
    }
}

// The pinch went down to 0.2, where the content map is 48.5 x 6.4 = 310.4 points high, and sprang back to 0.22,
// where its ground is 32 x 14.08 = 450.56 points wide: the clear colour showed at the top and past its right edge.
TEST_F(TownMapCameraTest, APinchOutAsFarAsItGoesLeavesTheScreenCoveredByTheMap) {
    const struct {
        const char* label;
        Vec2 position;
        float midpointX;
    } cases[] = {
        {"in the middle, about the centre", kMiddle, 284.f},
        {"at the right edge, about the right", Vec2(-5000.f, -300.f), 520.f},
        {"at the top left, about the left", Vec2(0.f, -5000.f), 40.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        layer->setMapScale(TownMapLayer::kDefaultScale);
        layer->setMapPosition(c.position);
        engine::Touch* left = finger(Vec2(c.midpointX - 270.f, 160), 0);
        engine::Touch* right = finger(Vec2(c.midpointX + 270.f, 160), 1);
        layer->onFingerTwoBegan(right);
        layer->onFingerTwoMoved(left, right);
        left->setTouchInfo(0, Vec2(c.midpointX - 5.f, 160), Vec2(c.midpointX - 5.f, 160));
        right->setTouchInfo(1, Vec2(c.midpointX + 5.f, 160), Vec2(c.midpointX + 5.f, 160));
        layer->onFingerTwoMoved(left, right);
        EXPECT_FLOAT_EQ(layer->getMapScale(), layer->getLeastScale());
        EXPECT_EQ(uncoveredPixels(), 0);
        layer->onFingerTwoEnded();
        step(30);
        EXPECT_FLOAT_EQ(layer->getMapScale(), TownMapLayer::kSoftMinScale);
        EXPECT_EQ(uncoveredPixels(), 0);
    }
}

TEST_F(TownMapCameraTest, ZoomsAtOnceClampAndTimedOnesDoNot) {
    layer->setZoom(2.f, 0.f);
    EXPECT_FLOAT_EQ(layer->getMapScale(), 1.6f);
    layer->setMapScale(0.62f);
    layer->setZoom(2.f, 1.f);
    stepSeconds(1.0);
    step();
    EXPECT_NEAR(layer->getMapScale(), 1.24f, 1e-4f);

    layer->setMapScale(0.62f);
    layer->easeZoom(12, 0.5f, 1.f, 2.f);
    EXPECT_EQ(layer->getMapNode()->getNumberOfRunningActions(), 0u);
    layer->easeZoom(TownMapLayer::EASE_OUT, 0.5f, 5.f, 2.f);
    stepSeconds(0.6);
    EXPECT_FLOAT_EQ(layer->getMapScale(), 1.6f);
    layer->onZoomEnd();
    EXPECT_FLOAT_EQ(layer->getMapScale(), 0.62f);
}

// --- camera moves ------------------------------------------------------------------------------------------

TEST_F(TownMapCameraTest, AMoveWithoutTimeJumpsAtOnce) {
    const Vec2 point(250.f, 140.f);
    layer->centerToNode(point, Vec2(0, -10), 0.f, 0.f);
    expectNear(layer->getMapPosition(), kMiddle + (kVisibleCentre - point) + Vec2(0, -10));
    EXPECT_FALSE(layer->isCameraMoving());
}

// The limits pull such a map in at the move's first step; the point still ends in the middle.
TEST_F(TownMapCameraTest, ATimedMoveFromOutsideTheScrollLimitsStillEndsOnItsPoint) {
    const struct {
        const char* label;
        bool restsAtTheEdge;
        float scale;
    } cases[] = {{"a map just set up, at (0, 0)", false, 0.62f}, {"zoomed in after resting at the edge", true, 1.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TownMapLayer* fresh = makeMapLayer();
        ASSERT_NE(fresh, nullptr);
        if (c.restsAtTheEdge) fresh->setMapPosition(fresh->getMapPosition());
        fresh->setMapScale(c.scale);
        ASSERT_NE(fresh->getLimitedPos(fresh->getMapPosition()), fresh->getMapPosition());
        const Vec2 point = fresh->getMapPosition() + Vec2(600.f, 400.f);
        const Vec2 mapPoint = fresh->convertToMapSpace(point);
        fresh->centerToNode(point, Vec2::ZERO, 0.f, 0.3f);
        stepSeconds(0.5);
        EXPECT_FALSE(fresh->isCameraMoving());
        expectNear(fresh->convertToMapSpace(kVisibleCentre), mapPoint);
        fresh->removeFromParent();
    }
}

TEST_F(TownMapCameraTest, AScrollWaitsForNoCameraMoveAndThenRunsItsAction) {
    int ran = 0;
    layer->centerToNode(Vec2(250.f, 140.f), Vec2::ZERO, 0.f, 1.f);
    EXPECT_TRUE(layer->isCameraMoving());
    EXPECT_EQ(layer->scrollMap(Vec2(30, 0), engine::CallFunc::create([&ran] { ++ran; })), Vec2::ZERO);
    stepSeconds(1.2);
    EXPECT_FALSE(layer->isCameraMoving());
    EXPECT_EQ(ran, 0);

    const Vec2 from = layer->getMapPosition();
    const Vec2 target = layer->scrollMap(Vec2(-30, -40), engine::CallFunc::create([&ran] { ++ran; }));
    EXPECT_EQ(target, from + Vec2(-30, -40));
    stepSeconds(50.0 / 300.0 + 0.1);
    expectNear(layer->getMapPosition(), target);
    EXPECT_EQ(ran, 1);
}

// The town stage starts the server client's worker thread.
TEST_F(TownMapCameraTest, ATimedMoveLocksTheStagesTouchesUntilItEndsThread) {
    StageTown* stage = StageTown::create();
    stage->initTownMap();
    scene()->addChild(stage);
    TownMapLayer* map = stage->getTownMapLayer();
    ASSERT_NE(map, nullptr);
    map->setMapPosition(kMiddle);
    const Vec2 point(250.f, 140.f);
    map->centerToNode(point, Vec2::ZERO, 0.f, 0.5f);
    EXPECT_TRUE(stage->isAllTouchLocked());
    EXPECT_TRUE(map->isCameraMoving());
    stepSeconds(0.3);
    EXPECT_TRUE(stage->isAllTouchLocked());
    stepSeconds(0.3);
    EXPECT_FALSE(stage->isAllTouchLocked());
    EXPECT_FALSE(map->isCameraMoving());
    expectNear(map->getMapPosition(), kMiddle + (kVisibleCentre - point));
}

TEST_F(TownMapCameraTest, TheHomeTileComesToTheCentreAsFarAsTheLimitsLet) {
    const Vec2 home = layer->getMapNode()->convertToWorldSpace(layer->positionAt(27, 91));
    const Vec2 expected = layer->getLimitedPos(kMiddle + (kVisibleCentre - home));
    layer->setMapPosToCenter(0.f);
    expectNear(layer->getMapPosition(), expected);
}

}  // namespace
}  // namespace town_test
