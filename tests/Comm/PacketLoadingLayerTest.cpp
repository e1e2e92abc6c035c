/*
 * Checks the wait layer that a stage puts over its other content: how the two flags set its parts,
 * that one layer is reused, that it takes touches away from what lies below, and how it copes with
 * incomplete layouts. Most tests go through a CountingStage from makeStage, which shows and hides
 * the layer. For touches, a counting listener sits under it, taps are injected, and step runs
 * before the count is read.
 */
#include <gtest/gtest.h>

#include "Comm/PacketLoadingLayer.h"
#include "UI/LayersAndTags.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprites/LayerColor.h"
#include "tests/support/CommFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

class PacketLoadingThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
    }

    // A layer below the wait layer that counts the touches it is given.
    int* addTouchCounter(engine::Node* parent) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Returning true claims the touch, so a count that stays put means the touch never came
        // down this far.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++_touchesBelow;
            return true;
        };
        auto* below = engine::Layer::create();
        parent->addChild(below, 1);
        below->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
        return &_touchesBelow;
    }

    int _touchesBelow = 0;
};

struct FlagCase {
    bool showBg;
    bool showAni;
};

TEST_F(PacketLoadingThread, ShownLayerDimsAndAnimatesAsAskedAndIsShownOnce) {
    // The two mixed pairs matter most: they would catch the flags being swapped or one of them
    // driving both parts.
    const FlagCase cases[] = {{true, true}, {false, false}, {true, false}, {false, true}};
    for (const FlagCase& c : cases) {
        CountingStage* stage = makeStage();
        stage->showPacketLoading(c.showBg, c.showAni);
        PacketLoadingLayer* layer = stage->getPacketLoadingLayer();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getParent(), stage);
        EXPECT_EQ(layer->getLocalZOrder(), ZLayer::kLoading);
        ASSERT_NE(layer->getBgColor(), nullptr);
        ASSERT_NE(layer->getAni(), nullptr);
        EXPECT_EQ(layer->getBgColor()->isVisible(), c.showBg);
        EXPECT_EQ(layer->getAni()->isVisible(), c.showAni);
        EXPECT_EQ(layer->getBgColor()->getName(), "bg_color");
        // Asking again while the layer is up must keep the same object, not stack a second one.
        stage->showPacketLoading(true, true);
        EXPECT_EQ(stage->getPacketLoadingLayer(), layer);
        stage->hidePacketLoading();
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        stage->removeFromParent();
    }
}

TEST_F(PacketLoadingThread, EveryTouchIsSwallowedWhereverItLands) {
    CountingStage* stage = makeStage();
    addTouchCounter(stage);
    testkit::tapAt(engine::Vec2(10.f, 10.f));
    step(1);
    EXPECT_EQ(_touchesBelow, 1);
    // The background is off here, so swallowing cannot depend on the dimming being visible.
    stage->showPacketLoading(false, true);
    step(1);
    testkit::tapAt(engine::Vec2(10.f, 10.f));
    testkit::tapAt(engine::Vec2(500.f, 300.f));
    step(1);
    // The count is cumulative: 1 from the tap before the layer came up. A leak of either tap would
    // make it 2 or 3.
    EXPECT_EQ(_touchesBelow, 1);
    stage->hidePacketLoading();
    step(1);
    testkit::tapAt(engine::Vec2(10.f, 10.f));
    step(1);
    EXPECT_EQ(_touchesBelow, 2);
}

TEST_F(PacketLoadingThread, LayoutWithoutItsMembersStillBlocksAndIgnoresTheFlags) {
    // The root has the right class but no children, so both members stay null while the layer
    // itself is still created.
    testkit::addLayoutFile("packet_loading.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "PacketLoading"}})");
    CountingStage* stage = makeStage();
    addTouchCounter(stage);
    stage->showPacketLoading(true, false);
    PacketLoadingLayer* layer = stage->getPacketLoadingLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getBgColor(), nullptr);
    EXPECT_EQ(layer->getAni(), nullptr);
    step(1);
    testkit::tapAt(engine::Vec2(200.f, 100.f));
    step(1);
    EXPECT_EQ(_touchesBelow, 0);
}

TEST_F(PacketLoadingThread, MemberOfTheWrongKindIsLeftEmpty) {
    // A plain Node is not accepted as bg_color but is enough for ccb_ani. The closing showBg call
    // has no expectation: it only has to cope with the null background.
    testkit::addLayoutFile("packet_loading.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "PacketLoading",
        "children": [{"kind": "Node", "member": "bg_color"}, {"kind": "Node", "member": "ccb_ani"}]}})");
    PacketLoadingLayer* layer = PacketLoadingLayer::createByCCB();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getBgColor(), nullptr);
    EXPECT_NE(layer->getAni(), nullptr);
    layer->showBg();
}

TEST_F(PacketLoadingThread, UnreadableLayoutShowsNothingAndSaysSo) {
    // Without a "class" on the root no PacketLoadingLayer comes out, so the stage must stay
    // without one and log the failed assert.
    testkit::addLayoutFile("packet_loading.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}})");
    CountingStage* stage = makeStage();
    stage->showPacketLoading(true, true);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_TRUE(logged("Assert failed: Failed to create PacketLoadingLayer."));
}

}  // namespace
}  // namespace comm_test
