/*
 * Checks the tutorial finger, NodeIndicator, together with the owners that show it, IndicatorNode
 * and JellButton. An owner's indicate(true, ...) creates a finger as its child and, when a key is
 * given, enters it in a static map from key to finger. The tests follow that map and the owner's
 * state through replacement, hiding by key, game reset, failed creation and destruction in either
 * order. The map outlives a single test, so checks look for their own keys or compare sizes before
 * and after.
 */
#include "UI/NodeIndicator.h"

#include <cstring>

#include "UI/IndicatorNode.h"
#include "UI/JellButton.h"
#include "Util/GameReset.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "tests/UI/WidgetFixture.h"

namespace {

using engine::Vec2;

class NodeIndicatorTest : public WidgetFixture {
protected:
    IndicatorNode* addHolder() {
        IndicatorNode* holder = IndicatorNode::create();
        scene()->addChild(holder);
        return holder;
    }
    // The finger's user object is its animation manager. strcmp compares the characters, since the
    // two names are separate strings at different addresses.
    static bool plays(NodeIndicator* finger, const char* timeline) {
        auto* manager = dynamic_cast<engine::AnimationManager*>(finger->getUserObject());
        const char* running = manager ? manager->getRunningSequenceName() : nullptr;
        return running && std::strcmp(running, timeline) == 0;
    }
};

TEST_F(NodeIndicatorTest, FingerFromItsLayoutIsVisibleAtThePositionAndTaps) {
    NodeIndicator* finger = NodeIndicator::createByCCB(Vec2(12.f, 34.f), "tutorial_shop");
    ASSERT_NE(finger, nullptr);
    EXPECT_TRUE(finger->isVisible());
    EXPECT_EQ(finger->getPosition(), Vec2(12.f, 34.f));
    // The key is registered at creation, before the finger has a parent.
    EXPECT_EQ(finger->getParent(), nullptr);
    EXPECT_EQ(finger->getGlobalKey(), "tutorial_shop");
    EXPECT_TRUE(NodeIndicator::findGlobalKey("tutorial_shop"));
    scene()->addChild(finger);
    EXPECT_TRUE(plays(finger, "idle"));
    // 120 frames on, the timeline must still be the running one, so it repeats and does not simply
    // end.
    step(120);  // the loop keeps going
    EXPECT_TRUE(plays(finger, "idle"));
}

TEST_F(NodeIndicatorTest, NewFingerUnderAKeyTakesTheOldOneAway) {
    IndicatorNode* first = addHolder();
    IndicatorNode* second = addHolder();
    // Both holders use the key "step_7", and a key maps to one finger only, so the second call has
    // to detach the first holder's finger.
    first->indicate(true, Vec2(1.f, 1.f), "step_7");
    NodeIndicator* old = first->getIndicator();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->getParent(), first);

    second->indicate(true, Vec2(2.f, 2.f), "step_7");
    // At once, even while the old finger still waits in the autorelease pool.
    EXPECT_FALSE(first->isIndicating());
    EXPECT_EQ(first->getChildrenCount(), 0u);
    EXPECT_EQ(first->getIndicatorKey(), "");
    ASSERT_TRUE(second->isIndicating());
    EXPECT_EQ(NodeIndicator::getIndicatorMap().at("step_7"), second->getIndicator());

    // The old finger is destroyed in this step. Its cleanup must not erase "step_7", which by now
    // belongs to the new finger.
    step();  // the old finger is gone now; the key stays with the new one
    EXPECT_TRUE(NodeIndicator::findGlobalKey("step_7"));
    EXPECT_EQ(second->getIndicatorKey(), "step_7");
    // Losing its finger to another holder leaves the first holder free to show a new one.
    first->indicate(true, Vec2(3.f, 3.f), "step_8");
    EXPECT_TRUE(first->isIndicating());
}

TEST_F(NodeIndicatorTest, TheGameResetForgetsEveryKey) {
    addHolder()->indicate(true, Vec2::ZERO, "step_9");
    ASSERT_TRUE(NodeIndicator::findGlobalKey("step_9"));
    GameReset::run();
    EXPECT_TRUE(NodeIndicator::getIndicatorMap().empty());
    addHolder()->indicate(true, Vec2::ZERO, "step_9");
    EXPECT_TRUE(NodeIndicator::findGlobalKey("step_9")) << "the map is used again after the reset";
}

TEST_F(NodeIndicatorTest, FingerWithoutAKeyStaysOutOfTheMap) {
    // Measured first because the map is static and may already hold entries.
    const std::size_t before = NodeIndicator::getIndicatorMap().size();
    IndicatorNode* holder = addHolder();
    // A null key and an empty key mean the same: the finger is shown, but nothing can find or hide
    // it by key.
    holder->indicate(true, Vec2::ZERO, nullptr);
    addHolder()->indicate(true, Vec2::ZERO, "");
    EXPECT_TRUE(holder->isIndicating());
    EXPECT_EQ(holder->getIndicatorKey(), "");
    EXPECT_EQ(NodeIndicator::getIndicatorMap().size(), before);
    EXPECT_FALSE(NodeIndicator::findGlobalKey(""));
    EXPECT_FALSE(NodeIndicator::findGlobalKey(nullptr));
}

TEST_F(NodeIndicatorTest, SecondIndicateKeepsTheFirstFinger) {
    IndicatorNode* holder = addHolder();
    holder->indicate(true, Vec2(5.f, 6.f), "a");
    NodeIndicator* finger = holder->getIndicator();
    // A holder that already has a finger ignores the whole call, so the position stays (5, 6) and
    // the key stays "a"; "b" never reaches the map.
    holder->indicate(true, Vec2(50.f, 60.f), "b");
    EXPECT_EQ(holder->getIndicator(), finger);
    EXPECT_EQ(finger->getPosition(), Vec2(5.f, 6.f));
    EXPECT_EQ(holder->getIndicatorKey(), "a");
    EXPECT_FALSE(NodeIndicator::findGlobalKey("b"));
    EXPECT_EQ(holder->getChildrenCount(), 1u);
}

TEST_F(NodeIndicatorTest, HidingWithoutAFingerChangesNothing) {
    IndicatorNode* holder = addHolder();
    holder->indicate(false, Vec2::ZERO, nullptr);
    EXPECT_FALSE(holder->isIndicating());
    EXPECT_FALSE(NodeIndicator::hideWithGlobalKey("nobody"));
    EXPECT_FALSE(NodeIndicator::hideWithGlobalKey(nullptr));
}

TEST_F(NodeIndicatorTest, HideWithGlobalKeyTakesTheFingerFromItsOwner) {
    int calls = 0;
    JellButton* button = addButton("Menu", calls);
    IndicatorNode* holder = addHolder();
    ASSERT_NE(button, nullptr);
    // owner and host are the same object seen through two base types: one to make the calls, the
    // other to compare with the finger's parent.
    struct Case {
        const char* name;
        IndicatorOwner* owner;
        engine::Node* host;
    };
    for (const Case& c : {Case{"elastic button", button, button}, Case{"indicator node", holder, holder}}) {
        SCOPED_TRACE(c.name);
        c.owner->indicate(true, Vec2(4.f, 4.f), "hide_me");
        ASSERT_TRUE(c.owner->isIndicating());
        EXPECT_EQ(c.owner->getIndicator()->getParent(), c.host);

        // Hiding by key has to reach back to the owner, or it would go on reporting a finger it no
        // longer has. The second call returns false because the key is already gone.
        EXPECT_TRUE(NodeIndicator::hideWithGlobalKey("hide_me"));
        EXPECT_FALSE(NodeIndicator::findGlobalKey("hide_me"));
        EXPECT_FALSE(c.owner->isIndicating());
        EXPECT_EQ(c.owner->getIndicatorKey(), "");
        EXPECT_FALSE(NodeIndicator::hideWithGlobalKey("hide_me"));
        step();
    }
}

TEST_F(NodeIndicatorTest, UnreadableLayoutLeavesTheNodeWithoutAFingerUntilItCanBeRead) {
    IndicatorNode* holder = addHolder();
    // With no search paths the layout file cannot be found, so creation fails. Neither the holder
    // nor the map may remember the attempt; otherwise the retry below, with the path back, would
    // be ignored.
    engine::FileUtils::getInstance()->setSearchPaths({});
    holder->indicate(true, Vec2::ZERO, "later");
    EXPECT_FALSE(holder->isIndicating());
    EXPECT_FALSE(NodeIndicator::findGlobalKey("later"));
    EXPECT_TRUE(engineLogContains("Assert failed: Indicator creation failure."));

    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    holder->indicate(true, Vec2::ZERO, "later");
    EXPECT_TRUE(holder->isIndicating());
}

TEST_F(NodeIndicatorTest, OwnerThatGoesFirstIsNeverToldAgain) {
    IndicatorNode* holder = addHolder();
    holder->indicate(true, Vec2::ZERO, "outlives");
    // This reference keeps the finger alive after its owner is destroyed, which reverses the usual
    // order.
    engine::RefPtr<NodeIndicator> finger(holder->getIndicator());
    holder->removeFromParent();
    step();  // the holder is destroyed; the finger lives on here
    EXPECT_EQ(finger->getParent(), nullptr);
    // The key lives as long as the finger, not as long as the owner.
    EXPECT_TRUE(NodeIndicator::findGlobalKey("outlives"));
    // Drops the last reference. The finger's destructor removes the key while its owner no longer
    // exists, so it must not call back into it.
    finger.reset();
    EXPECT_FALSE(NodeIndicator::findGlobalKey("outlives"));
}

}  // namespace
