#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Ddr/DdrMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Loading/LoadingLayer.h"
#include "Toy/ToyMgr.h"
#include "Town/StageTown.h"
#include "Util/SimpleTimer.h"
#include "engine/platform/FileUtils.h"
#include "tests/Town/StageFixture.h"

namespace {

// Frames of 1/60 s: 20 frames pass 0.33 s, 140 frames pass 2.33 s.
constexpr int kFramesBeforeFull = 19;
constexpr int kFramesBeforeHide = 139;

class StageTownHomeArrivalTest : public town_test::StageFixture {
protected:
    // A stage in the running scene with its loading screen up part way.
    StageTown* loadingStage() {
        StageTown* stage = StageTown::create();
        scene()->addChild(stage);
        stage->showLoading(false);
        stage->setLoadingPercent(40);
        return stage;
    }
};

TEST_F(StageTownHomeArrivalTest, LoadingFillsAfterAThirdOfASecondAndGoesAfterTwoAndAThird) {
    StageTown* stage = loadingStage();
    LoadingLayer* loading = stage->getLoadingLayer();
    ASSERT_NE(loading, nullptr);
    stage->onGetUserHome();
    EXPECT_EQ(stage->getHomeArrivals(), 1);

    step(kFramesBeforeFull);
    EXPECT_EQ(loading->getPercent(), 40);
    step(2);
    EXPECT_EQ(loading->getPercent(), 100);
    EXPECT_EQ(stage->getDownloadLayer()->getPercent(), 100);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_TRUE(stage->isAllTouchLocked());

    step(kFramesBeforeHide - kFramesBeforeFull - 2);
    EXPECT_EQ(stage->getLoadingLayer(), loading);
    step(2);
    EXPECT_EQ(stage->getLoadingLayer(), nullptr);
    EXPECT_EQ(stage->getDownloadLayer(), nullptr);
    EXPECT_FALSE(stage->isLoading());
    EXPECT_FALSE(stage->isAllTouchLocked());
}

TEST_F(StageTownHomeArrivalTest, StageClearingItsOwnActionsKeepsTheWaitsOfTheScene) {
    StageTown* stage = loadingStage();
    stage->onGetUserHome();
    stage->clear();
    step(kFramesBeforeHide + 2);
    EXPECT_EQ(stage->getLoadingLayer(), nullptr);
}

TEST_F(StageTownHomeArrivalTest, StageThatLeavesTheSceneLivesUntilTheWaitsHaveCalledIt) {
    StageTown* stage = loadingStage();
    stage->onGetUserHome();
    stage->removeFromParent();
    step(kFramesBeforeHide - 1);
    EXPECT_EQ(StageTown::instance(), stage);
    EXPECT_EQ(stage->getLoadingLayer()->getPercent(), 100);
    step(3);
    EXPECT_EQ(StageTown::instance(), nullptr);
}

}  // namespace
