/*
 * Checks an arrow that points at something on the map and holds one action to run when it is
 * tapped. A hit test takes a world point, compares it with the icon's area and, if clicks are
 * enabled, runs the held action. The action is used up by running, so later taps still count as
 * hits but do nothing more. The tests also cover hidden arrows, arrows without an icon and a
 * scaled icon.
 */
#include "UI/GuideArrow.h"

#include <string>

#include "engine/actions/ActionInstant.h"
#include "engine/sprites/Sprite.h"
#include "tests/UI/WidgetFixture.h"

namespace {

using engine::Vec2;

// The tap counter is shared by all actions that counter() makes, so a test reads one total however
// many actions it sets.
class GuideArrowTest : public WidgetFixture {
protected:
    // An arrow from its layout, hidden as the stage keeps it, over a map object at (200, 100).
    GuideArrow* addArrow() {
        GuideArrow* arrow = GuideArrow::createByCCB();
        if (!arrow) return nullptr;
        arrow->setVisible(false);
        arrow->setPosition(Vec2(200.f, 100.f));
        scene()->addChild(arrow, 0, 26);
        return arrow;
    }
    // The icon's bounding box is in the arrow's space, so it is the arrow that converts the centre
    // to the world point the hit test expects.
    static Vec2 iconCentre(GuideArrow* arrow) {
        engine::Node* icon = arrow->getChildByName("icon");
        const engine::Rect box = icon->getBoundingBox();
        return arrow->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
    }
    engine::CallFunc* counter() {
        return engine::CallFunc::create([this] { ++taps; });
    }

    int taps = 0;
};

TEST_F(GuideArrowTest, ShowBouncesTheArrow) {
    GuideArrow* arrow = addArrow();
    ASSERT_NE(arrow, nullptr);
    ASSERT_NE(arrow->getAnimationManager(), nullptr);
    EXPECT_EQ(arrow->getParent(), scene());
    arrow->show();
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_STREQ(arrow->getAnimationManager()->getRunningSequenceName(), GuideArrow::kIdleTimeline);
    // After two seconds the same timeline must still be running; showing the arrow is not a single
    // short movement.
    stepSeconds(2.0);
    EXPECT_STREQ(arrow->getAnimationManager()->getRunningSequenceName(), GuideArrow::kIdleTimeline);
}

TEST_F(GuideArrowTest, TheHeldActionRunsOnTheFirstTapOnly) {
    GuideArrow* arrow = addArrow();
    ASSERT_NE(arrow, nullptr);
    arrow->show();
    arrow->setSelector(counter());
    EXPECT_TRUE(arrow->isSelected(iconCentre(arrow)));
    // The second tap is still a hit, although the first one has already used up the action.
    EXPECT_TRUE(arrow->isSelected(iconCentre(arrow)));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(arrow->getSelector(), nullptr);
    EXPECT_FALSE(arrow->isSelected(Vec2(10.f, 10.f)));
}

TEST_F(GuideArrowTest, ActionMaySetTheNextOne) {
    GuideArrow* arrow = addArrow();
    ASSERT_NE(arrow, nullptr);
    // The action sets its successor while it runs. The arrow therefore has to let go of the old
    // action before running it, or clearing it afterwards would drop the new one. Three clicks
    // give two taps: the outer action, the counter, then nothing.
    arrow->setSelector(engine::CallFunc::create([this, arrow] {
        ++taps;
        arrow->setSelector(counter());
    }));
    arrow->onClick();
    arrow->onClick();
    arrow->onClick();
    EXPECT_EQ(taps, 2);
}

TEST_F(GuideArrowTest, ClearedSelectorRunsNothing) {
    GuideArrow* arrow = addArrow();
    ASSERT_NE(arrow, nullptr);
    arrow->setSelector(counter());
    // Setting null drops the held action without running it.
    arrow->setSelector(nullptr);
    arrow->onClick();
    EXPECT_EQ(taps, 0);
}

TEST_F(GuideArrowTest, HiddenArrowOrClicksOffRunNothing) {
    GuideArrow* arrow = addArrow();
    ASSERT_NE(arrow, nullptr);
    arrow->setSelector(counter());
    // The point is on the icon, but a hidden arrow reports no hit and keeps its action for later.
    EXPECT_FALSE(arrow->isSelected(iconCentre(arrow)));  // hidden

    // a building handles its own touch: the arrow reports the hit and keeps its action
    arrow->show();
    arrow->setEnabledClick(false);
    EXPECT_TRUE(arrow->isSelected(iconCentre(arrow)));
    EXPECT_EQ(taps, 0);
    ASSERT_NE(arrow->getSelector(), nullptr);
    // Disabling clicks only stops the hit test from running the action; a direct call still runs
    // it.
    arrow->onClick();
    EXPECT_EQ(taps, 1);

    // An arrow made without a layout has no icon, so the hit test must answer false and not use a
    // null node.
    EXPECT_FALSE(GuideArrow::create()->isSelected(Vec2::ZERO));  // no icon
}

TEST_F(GuideArrowTest, ScaledIconCoversTheSameScreenArea) {
    testkit::addLayoutFile(GuideArrow::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer",
        "class": "TutorialGuideArrow", "children": [{"kind": "Sprite", "member": "icon", "texture": "dummy.png",
        "anchor": [0, 0], "position": [0, 0], "scale": [20, 10]}]}, "timelines": [{"name": "idle", "duration": 0.8}]})");
    GuideArrow* arrow = addArrow();
    ASSERT_NE(arrow, nullptr);
    arrow->show();
    // dummy.png is 2 x 2 points: the icon covers 40 x 20 points from the arrow's origin
    EXPECT_TRUE(arrow->isSelected(Vec2(239.f, 119.f)));
    // From the origin (200, 100) the icon ends at x = 240 and y = 120, so 241 and 121 lie just
    // outside while (239, 119) is still inside.
    EXPECT_FALSE(arrow->isSelected(Vec2(241.f, 110.f)));
    EXPECT_FALSE(arrow->isSelected(Vec2(230.f, 121.f)));
}

TEST_F(GuideArrowTest, LayoutWithoutArrowIsAFailedCheck) {
    // A root that is a plain layer is not an arrow, so creation gives null and logs a message.
    testkit::addLayoutFile(GuideArrow::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(GuideArrow::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Failed to load GuideArrow"));
}

}  // namespace
