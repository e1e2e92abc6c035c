/*
 * Builds loading layers from their layouts and checks what they show and which state they keep.
 * Showing a layer starts a simulated progress and locks the town's touches; hiding or destroying
 * it gives the touches back. A percent set from outside goes to the same label and gauge and can
 * end the simulation. Other tests cover titles, tips, layouts with missing members, the download
 * look and the toy shown to a visitor. Most tests add the layer to the running scene first, so
 * that stepping frames moves it on.
 */
#include <gtest/gtest.h>

#include <string>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Loading/LoadingLayer.h"
#include "Social/SocialMgr.h"
#include "Toy/Toy.h"
#include "Town/StageTown.h"
#include "Util/SimpleTimer.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Scale9Sprite.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"

namespace {

class LoadingLayerTest : public testkit::GameTest {
protected:
    // The locale is chosen before the language data is set up, because the tests compare with
    // English texts such as "Loading".
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        STR::g_locale = "en";
        STR::setLocalLangInfo();
    }

    // A loading layer on the running scene, as the stage adds it: hidden at first.
    LoadingLayer* addLayer(bool download = false) {
        LoadingLayer* layer = download ? LoadingLayer::createByCCB_download() : LoadingLayer::createByCCB(false);
        // An ASSERT can't be used in a function that returns a value, so the failure is recorded
        // and null goes back to the caller.
        EXPECT_NE(layer, nullptr);
        if (!layer) return nullptr;
        scene()->addChild(layer);
        return layer;
    }

    static std::string percentText(LoadingLayer* layer) { return layer->getPercentLabel()->getString(); }
    // Reads the preferred size, the one a Scale9Sprite is stretched to. Both readers need a layout
    // that has the label and the gauge.
    static float gaugeWidth(LoadingLayer* layer) { return layer->getGauge()->getPreferredSize().width; }
};

TEST_F(LoadingLayerTest, EachLayoutGivesALoadingLayerWithItsMembers) {
    for (bool download : {false, true}) {
        LoadingLayer* layer = addLayer(download);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(percentText(layer), "0%");
        EXPECT_FLOAT_EQ(gaugeWidth(layer), LoadingLayer::kMinGaugeWidth);
        EXPECT_EQ(layer->getTitleLabel(0)->getString(), "Loading");
        EXPECT_EQ(layer->getTitleLabel(1)->getString(), "Loading.");
        EXPECT_EQ(layer->getTitleLabel(2)->getString(), "Loading..");
        EXPECT_TRUE(layer->getTipLabel()->isVisible());
        // The background covers the 568x320 design exactly.
        const engine::Size bg = layer->getBgMenu()->getContentSize();
        EXPECT_FLOAT_EQ(bg.width * layer->getBgMenu()->getScaleX(), 568.f);
        EXPECT_FLOAT_EQ(bg.height * layer->getBgMenu()->getScaleY(), 320.f);
        // The first completed label belongs to the download layout; the plain one gives null for
        // it.
        EXPECT_EQ(layer->getCompletedLabel(0) != nullptr, download);
    }
    ASSERT_NE(LoadingLayer::createByCCB(true), nullptr);
}

TEST_F(LoadingLayerTest, PercentOutsideTheRangeChangesNothingAndLeavesTheProgressRunning) {
    LoadingLayer* layer = addLayer();
    layer->setVisible(true);
    // The second argument keeps the simulated progress running, and false would stop it. The
    // refused calls below pass false, so a simulation that is still running shows that the range
    // is checked before anything else is done.
    layer->setPercent(40, true);
    for (int refused : {-1, 101}) {
        layer->setPercent(refused, false);
        EXPECT_EQ(percentText(layer), "40%") << refused;
        EXPECT_EQ(layer->getPercent(), 40);
        EXPECT_TRUE(layer->isSimulatingProgress());
        EXPECT_TRUE(engineLogContains("percent range over : " + std::to_string(refused)));
    }
}

TEST_F(LoadingLayerTest, GivenPercentStopsTheSimulationKeepsTheTipAndSizesTheGauge) {
    LoadingLayer* layer = addLayer();
    layer->setVisible(true);
    const float full = 400.f;
    struct Case {
        int percent;
        float width;
    };
    // The gauge is 400 wide at 100 percent and 200 at 50. Two percent would be 8, which is below
    // the minimum width, so the gauge stays at the minimum.
    for (const Case& c : {Case{0, LoadingLayer::kMinGaugeWidth}, Case{2, LoadingLayer::kMinGaugeWidth},
                          Case{50, full / 2}, Case{100, full}}) {
        layer->setPercent(c.percent, false);
        EXPECT_EQ(percentText(layer), std::to_string(c.percent) + "%");
        EXPECT_FLOAT_EQ(gaugeWidth(layer), c.width) << c.percent;
        EXPECT_FALSE(layer->isSimulatingProgress());
        // A given percent, even 100, leaves the tips rotating, whereas a simulation that reaches
        // 100 by itself ends them too.
        EXPECT_TRUE(layer->isRotatingTip());
    }
    stepSeconds(1.0);
    EXPECT_EQ(percentText(layer), "100%");
}

TEST_F(LoadingLayerTest, FirstShowStartsTheProgressARepeatedShowDoesNotAndAHiddenLayerStartsOver) {
    LoadingLayer* layer = addLayer();
    // A new layer counts as visible; its first show still starts the progress.
    ASSERT_TRUE(layer->isVisible());
    layer->setVisible(true);
    EXPECT_TRUE(layer->isSimulatingProgress());
    // No frame passes between this and the next show, so exactly 60 must remain; a restart would
    // put it back to 0.
    layer->setPercent(60, true);
    layer->setVisible(true);
    EXPECT_EQ(layer->getPercent(), 60);
    layer->setVisible(false);
    layer->setVisible(true);
    EXPECT_EQ(percentText(layer), "0%");
    EXPECT_EQ(layer->getPercent(), 0);
}

TEST_F(LoadingLayerTest, SimulatedProgressClimbsToOneHundredThenStopsWithTheTipRotation) {
    LoadingLayer* layer = addLayer();
    layer->setVisible(true);
    int previous = 0;
    for (int i = 0; i < 20; ++i) {
        step(3);
        // Compares with "not less", since the percent may stay the same over three frames.
        EXPECT_GE(layer->getPercent(), previous);
        previous = layer->getPercent();
    }
    stepSeconds(30.0);
    EXPECT_EQ(percentText(layer), "100%");
    EXPECT_FALSE(layer->isSimulatingProgress());
    EXPECT_FALSE(layer->isRotatingTip());
    EXPECT_FLOAT_EQ(gaugeWidth(layer), 400.f);
}

TEST_F(LoadingLayerTest, RemovedTitlesIgnoreLaterTitles) {
    LoadingLayer* layer = addLayer();
    // Taken before the removal, because getTitleLabel() gives null afterwards.
    engine::Label* first = layer->getTitleLabel(0);
    layer->setTitle("Downloading");
    EXPECT_EQ(layer->getTitleLabel(2)->getString(), "Downloading..");
    layer->removeTitle();
    EXPECT_EQ(first->getParent(), nullptr);
    layer->setTitle("Again");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(layer->getTitleLabel(i), nullptr);
}

TEST_F(LoadingLayerTest, TipIsSetOnlyFromAText) {
    LoadingLayer* layer = addLayer();
    layer->setTip("Keep going");
    EXPECT_EQ(layer->getTipLabel()->getString(), "Keep going");
    // Empty text and null are both ignored, so the tip set before stays.
    layer->setTip("");
    layer->setTip(nullptr);
    EXPECT_EQ(layer->getTipLabel()->getString(), "Keep going");
}

TEST_F(LoadingLayerTest, PromotionTextTakesOneDotPerPresentLabel) {
    // The first completed label is left out of this layout, as are the gauge, the titles, the tip
    // and the toy node.
    testkit::addLayoutFile("loading.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "LoadingLayer",
        "children": [{"kind": "Label", "member": "lbl_completed_2", "systemFont": "Helvetica"},
                     {"kind": "Label", "member": "lbl_completed_3", "systemFont": "Helvetica"}]}})");
    LoadingLayer* layer = addLayer();
    ASSERT_EQ(layer->getCompletedLabel(0), nullptr);
    const std::string second = layer->getCompletedLabel(1)->getString();
    const std::string third = layer->getCompletedLabel(2)->getString();
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.back(), '.');
    EXPECT_EQ(third, second + ".");
    // Taking off one dot must give a whole text, so the second label has exactly one. Either of
    // the two texts is accepted, as the choice between them is not fixed.
    const std::string text = second.substr(0, second.size() - 1);
    EXPECT_TRUE(text == STR::get("DOWNLOAD_PROMOTION_SCREEN_TEXT_1") || text == STR::get("DOWNLOAD_PROMOTION_SCREEN_TEXT_2"));
    // Every member is optional.
    layer->setVisible(true);
    layer->setPercent(30, false);
    layer->setTitle("x");
    layer->showToy();
    layer->setVisible(false);
}

TEST_F(LoadingLayerTest, ShownLayerLocksTheTownStageAndHiddenOrDestroyedUnlocksIt) {
    StageTown* stage = StageTown::create();
    scene()->addChild(stage);
    LoadingLayer* layer = addLayer();
    layer->setVisible(true);
    EXPECT_TRUE(stage->isAllTouchLocked());
    layer->setVisible(false);
    EXPECT_FALSE(stage->isAllTouchLocked());
    layer->setVisible(true);
    // The layer goes while it is still shown, so the unlock has to come from its end and not from
    // a call to setVisible(false).
    layer->removeFromParent();
    step(1);
    EXPECT_FALSE(stage->isAllTouchLocked());
}

TEST_F(LoadingLayerTest, LayerOfADyingStageTouchesNoStage) {
    StageTown* stage = StageTown::create();
    scene()->addChild(stage);
    LoadingLayer* layer = LoadingLayer::createByCCB(false);
    // Here the layer is a child of the stage and still holds its lock when both go together. Its
    // own end must not reach for a stage that is already being destroyed.
    stage->addChild(layer);
    layer->setVisible(true);
    stage->removeFromParent();
    step(1);
    EXPECT_EQ(StageTown::instance(), nullptr);
}

TEST_F(LoadingLayerTest, DownloadLookSwitchesTimelines) {
    LoadingLayer* layer = addLayer(true);
    layer->setDownLoading();
    EXPECT_STREQ(layer->getAnimationManager()->getRunningSequenceName(), "loading");
    layer->setCompleted();
    EXPECT_STREQ(layer->getAnimationManager()->getRunningSequenceName(), "skip_loading");
    EXPECT_TRUE(layer->getCompletedLabel(0)->isVisible());
}

TEST_F(LoadingLayerTest, VisitorSeesTheDefaultToyWalkingWithTheWalkOfItsLevel) {
    // The visitor's toy is looked up in this table, so it has to be filled before showToy().
    DataMgr::instance()->setTbToy(testkit::json(R"([{"toy_id": 10005, "toy_resource_code": "bear", "grade": "A"}])"));
    LoadingLayer* layer = LoadingLayer::createByCCB(true);
    ASSERT_NE(layer, nullptr);
    layer->showToy();
    ASSERT_EQ(layer->getToyNode()->getChildrenCount(), 1u);
    auto* toy = dynamic_cast<Toy*>(layer->getToyNode()->getChildren().at(0));
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->getLevel(), 1);
    const engine::TrackEntry* walking = toy->getSkeleton()->getCurrent(0);
    ASSERT_NE(walking, nullptr);
    // The toy is at level 1 and walks with the animation of that number. The log check after it
    // shows that the skeleton really has one by this name.
    EXPECT_EQ(walking->animationName, "grade1_walk");
    EXPECT_FALSE(engineLogContains("animation not found"));
}

TEST_F(LoadingLayerTest, VisitorWithoutAKnownToyShowsNoToy) {
    LoadingLayer* layer = LoadingLayer::createByCCB(true);
    ASSERT_NE(layer, nullptr);
    // No toy table is set in this test, so the lookup finds nothing and the node stays empty.
    layer->showToy();
    EXPECT_EQ(layer->getToyNode()->getChildrenCount(), 0u);
}

}  // namespace
