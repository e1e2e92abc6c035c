/*
 * Drives the unlock message bubble on a town stage and checks what ends up on the map node: where
 * the bubble stands, how large it looks, which text it holds and whether its fade is running. A
 * test usually puts a bare target node on the map, passes it to the static show and then reads the
 * bubble through UnlockInfoUI::g_unlockInfoUI, the one pointer that successive calls share. Steps
 * of time in between let the fade run on and the size follow the zoom. Other tests cover the
 * refusals: no target, an unread layout, no map and no stage.
 */
#include "UI/UnlockInfoUI.h"

#include <gtest/gtest.h>

#include <string>

#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/LayoutFile.h"
#include "Util/NodeUtil.h"
#include "engine/layout/AnimationManager.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"

namespace {

using engine::Vec2;

class UnlockInfoUITest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        mapNode = townStage(false)->getTownMapLayer()->getMapNode();
        // A fatal failure in SetUp makes gtest skip the test body, so the helpers and tests may
        // use mapNode without checking it.
        ASSERT_NE(mapNode, nullptr);
    }

    // A node on the map standing at the world point.
    engine::Node* targetAt(const Vec2& world) {
        engine::Node* target = engine::Node::create();
        mapNode->addChild(target);
        // The conversion uses the map's transform at this moment, so a test that zooms sets the
        // scale before it places its target.
        target->setPosition(mapNode->convertToNodeSpace(world));
        return target;
    }

    // Counts bubbles by type under the map instead of relying on the shared pointer, so a second
    // one left behind would show up as 2.
    int bubblesOnTheMap() const { return static_cast<int>(testkit::childrenOf<UnlockInfoUI>(mapNode).size()); }

    static bool fading(UnlockInfoUI* bubble) {
        // The name is null when no sequence is running, and a std::string must not be built from
        // null, hence the check before the comparison.
        const char* name = LayoutFile::animationManagerOf(bubble)->getRunningSequenceName();
        return name && std::string(name) == "fade_out";
    }

    // Reads the scale of the layout's top_node, not of the bubble itself, since that is where the
    // map's zoom is cancelled out.
    static float bodyScale(UnlockInfoUI* bubble) { return NodeUtil::getNamedNode(bubble, "top_node")->getScale(); }

    engine::Node* mapNode = nullptr;
};

TEST_F(UnlockInfoUITest, SecondMessageReusesTheOneBubbleAndRestartsItsFade) {
    ASSERT_TRUE(UnlockInfoUI::show("first", targetAt(Vec2(200.f, 150.f)), Vec2(0.f, 0.f)));
    UnlockInfoUI* bubble = UnlockInfoUI::g_unlockInfoUI;
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->getParent(), mapNode);
    EXPECT_EQ(bubble->getLocalZOrder(), UnlockInfoUI::kZOrder);
    EXPECT_EQ(bubble->getMsg(), "first");
    EXPECT_TRUE(fading(bubble));

    stepSeconds(1.5);  // of a 2 s fade
    ASSERT_TRUE(UnlockInfoUI::show("second", targetAt(Vec2(300.f, 100.f)), Vec2(0.f, 0.f)));
    EXPECT_EQ(UnlockInfoUI::g_unlockInfoUI, bubble);
    EXPECT_EQ(bubblesOnTheMap(), 1);
    EXPECT_EQ(bubble->getMsg(), "second");
    const Vec2 at = NodeUtil::worldPositionOf(bubble);
    EXPECT_NEAR(at.x, 300.f, 0.01f);
    EXPECT_NEAR(at.y, 100.f, 0.01f);
    // Now 3.0 s after the first message but only 1.5 s after the second: a fade that had not been
    // restarted would have ended at 2 s. The next 0.6 s bring it to 2.1 s, just past its end.
    stepSeconds(1.5);
    EXPECT_TRUE(fading(bubble));
    stepSeconds(0.6);
    EXPECT_FALSE(fading(bubble));
    EXPECT_EQ(bubble->getParent(), mapNode) << "kept for the next message";
}

TEST_F(UnlockInfoUITest, KeepsItsSizeOnScreenWhileTheMapZoomsUntilTheFadeEnds) {
    mapNode->setScale(2.f);
    engine::Node* target = targetAt(Vec2(284.f, 100.f));
    ASSERT_TRUE(UnlockInfoUI::show("zoomed", target, Vec2(0.f, 50.f)));
    UnlockInfoUI* bubble = UnlockInfoUI::g_unlockInfoUI;
    // The offset grows with the map: 50 map units at scale 2 are 100 on the screen, so y is 100 +
    // 100 = 200. The body is drawn at 1 / 2 to cancel the same zoom.
    const Vec2 at = NodeUtil::worldPositionOf(bubble);
    EXPECT_NEAR(at.x, 284.f, 0.01f);
    EXPECT_NEAR(at.y, 200.f, 0.01f) << "offset in map units at scale 1";
    EXPECT_FLOAT_EQ(bodyScale(bubble), 0.5f);

    mapNode->setScale(1.f);
    step();
    EXPECT_FLOAT_EQ(bodyScale(bubble), 1.f);
    stepSeconds(2.1);
    // The fade is over, so the zoom is no longer followed: a fading bubble would go to 1 / 0.5 =
    // 2, this one stays at 1.
    mapNode->setScale(0.5f);
    step();
    EXPECT_FLOAT_EQ(bodyScale(bubble), 1.f);
}

TEST_F(UnlockInfoUITest, StaysInsideTheScreenWidth) {
    // The layout has to be replaced before the first show, because the bubble is built once and
    // then reused. The label's fixed width of 200 keeps the result independent of the text.
    testkit::addLayoutFile("unlock_info_ui.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "unlock_info_ui",
        "children": [{"kind": "Node", "member": "top_node", "children": [{"kind": "Label", "member": "msg",
        "systemFont": "Helvetica", "fontSize": 11, "dimensions": [200, 0]}]}]},
        "timelines": [{"name": "fade_out", "duration": 1.0}]})");
    // The design is 568 wide; the message 200.
    const struct {
        // Half the message, 100, and a margin of 7 must fit on either side of the bubble's x: 550
        // is pulled back to 461, 20 is pushed out to 107, and 284 fits as it is.
        float targetX;
        float bubbleX;
    } cases[] = {{550.f, 568.f - 100.f - 7.f}, {20.f, 100.f + 7.f}, {284.f, 284.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.targetX);
        ASSERT_TRUE(UnlockInfoUI::show("edge", targetAt(Vec2(c.targetX, 150.f)), Vec2(0.f, 0.f)));
        EXPECT_NEAR(NodeUtil::worldPositionOf(UnlockInfoUI::g_unlockInfoUI).x, c.bubbleX, 0.01f);
    }
}

TEST_F(UnlockInfoUITest, NothingShowsWithoutATargetOrItsLayoutAndTheNextMessageTriesAgain) {
    EXPECT_FALSE(UnlockInfoUI::show("none", nullptr, Vec2(0.f, 0.f)));
    EXPECT_TRUE(engineLogContains("targetNode is NULL in UnlockInfoUI::createByCCB."));
    EXPECT_EQ(UnlockInfoUI::g_unlockInfoUI, nullptr);

    engine::Node* target = targetAt(Vec2(200.f, 150.f));
    testkit::addLayoutFile("unlock_info_ui.ccbi", "{}");
    EXPECT_FALSE(UnlockInfoUI::show("unread", target, Vec2(0.f, 0.f)));
    EXPECT_TRUE(engineLogContains("Assert failed: UnlockInfoUI loading failed."));
    EXPECT_EQ(bubblesOnTheMap(), 0);

    // A bare layer without top_node, msg or a fade_out timeline is enough for show to succeed. The
    // same target is used again, so only the layout decides between failure and success.
    testkit::addLayoutFile("unlock_info_ui.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "unlock_info_ui"}})");
    EXPECT_TRUE(UnlockInfoUI::show("read", target, Vec2(0.f, 0.f)));
    EXPECT_EQ(bubblesOnTheMap(), 1);
}

// The expansion tiles may be touched while the town is being left or rebuilt: no map node, no bubble.
TEST_F(UnlockInfoUITest, WithoutATownMapNothingShowsAndItIsLogged) {
    // The target has a parent in the scene but stands on no town map.
    engine::Node* holder = engine::Node::create();
    scene()->addChild(holder);
    engine::Node* target = engine::Node::create();
    holder->addChild(target);

    StageTown* town = StageTown::instance();
    StageTown* bare = StageTown::create();  // the current stage now, before its map is built
    scene()->addChild(bare);
    ASSERT_EQ(bare->getTownMapLayer(), nullptr);
    EXPECT_FALSE(UnlockInfoUI::show("no map", target, Vec2(0.f, 0.f)));
    EXPECT_TRUE(engineLogContains("UnlockInfoUI: no town map to show on."));
    EXPECT_EQ(UnlockInfoUI::g_unlockInfoUI, nullptr);

    // mapNode is still that of the fixture's town, which is no longer the current stage; it must
    // not receive the bubble instead.
    EXPECT_EQ(bubblesOnTheMap(), 0);

    // With both stages gone there is no current stage at all, a different case from the stage
    // without a map above.
    town->removeFromParent();
    bare->removeFromParent();
    step();
    ASSERT_EQ(StageTown::instance(), nullptr);
    EXPECT_FALSE(UnlockInfoUI::show("no stage", target, Vec2(0.f, 0.f)));
    EXPECT_EQ(UnlockInfoUI::g_unlockInfoUI, nullptr);
}

TEST_F(UnlockInfoUITest, BubbleThatLeftTheSceneIsMadeAnew) {
    engine::Node* target = targetAt(Vec2(200.f, 150.f));
    ASSERT_TRUE(UnlockInfoUI::show("first", target, Vec2(0.f, 0.f)));
    UnlockInfoUI::g_unlockInfoUI->removeFromParent();
    // The pointer is cleared by the removal itself, with no step in between, so the next show
    // builds a new bubble instead of using one outside the scene.
    EXPECT_EQ(UnlockInfoUI::g_unlockInfoUI, nullptr);
    ASSERT_TRUE(UnlockInfoUI::show("again", target, Vec2(0.f, 0.f)));
    EXPECT_EQ(bubblesOnTheMap(), 1);
    EXPECT_EQ(UnlockInfoUI::g_unlockInfoUI->getMsg(), "again");
}

TEST_F(UnlockInfoUITest, PlacingAtATargetRestartsTheFadeButKeepsTextAndSize) {
    ASSERT_TRUE(UnlockInfoUI::show("kept", targetAt(Vec2(200.f, 150.f)), Vec2(0.f, 0.f)));
    UnlockInfoUI* bubble = UnlockInfoUI::g_unlockInfoUI;
    stepSeconds(2.1);
    ASSERT_FALSE(fading(bubble));
    // Hidden and no longer fading, so what is visible and running below can only come from the
    // member show.
    bubble->setVisible(false);
    const float sizeBefore = bodyScale(bubble);

    mapNode->setScale(mapNode->getScale() * 2.f);
    engine::Node* target = targetAt(Vec2(300.f, 100.f));
    bubble->show(target, Vec2(10.f, 20.f));
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_TRUE(fading(bubble));
    EXPECT_EQ(bubble->getMsg(), "kept");
    // Target and bubble are both children of the map node, so their positions compare directly
    // whatever the zoom.
    const Vec2 expected = target->getPosition() + Vec2(10.f, 20.f);
    EXPECT_NEAR(bubble->getPosition().x, expected.x, 0.01f) << "offset in the map node's space, not scaled";
    EXPECT_NEAR(bubble->getPosition().y, expected.y, 0.01f);
    step();
    EXPECT_FLOAT_EQ(bodyScale(bubble), sizeBefore) << "the size does not follow the zoom";
}

}  // namespace
