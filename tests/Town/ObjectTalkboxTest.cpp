/*
 * Checks the speech bubble in its one-label and two-label forms: showing a text starts the "open"
 * sequence, while a missing text is logged and changes nothing. The tap test hangs the bubble on
 * the real map node and sends touches through the injector, so the bubble and the map both get
 * their chance at each tap. The two-label form is built from a small layout written in the test
 * itself.
 */
#include "Town/ObjectTalkbox.h"

#include <gtest/gtest.h>

#include <string>

#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/Sprite.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

class ObjectTalkboxTest : public town_test::StageFixture {
protected:
    static std::string textOf(engine::Node* box, const char* member) {
        auto* label = CommonUtil::getChildByName<engine::Label>(box, member);
        return label ? label->getString() : "<none>";
    }
    static bool opening(LayoutAnimated* box) {
        const char* name = box->getAnimationManager()->getRunningSequenceName();
        return name && std::string(name) == "open";
    }
};

TEST_F(ObjectTalkboxTest, ShowWithoutATextOnlyLogs) {
    ObjectTalkbox* box = ObjectTalkbox::createByCCB("resident_talkbox.ccbi");
    ASSERT_NE(box, nullptr);
    scene()->addChild(box);
    box->show("hello");
    EXPECT_EQ(textOf(box, "comment"), "hello");
    EXPECT_TRUE(opening(box));
    // Lets "open" run out first. Otherwise opening() would still be true after show(nullptr), and
    // the check could not tell whether that call had started it again.
    stepSeconds(0.5);

    box->show(nullptr);
    EXPECT_TRUE(engineLogContains("Comment is empty."));
    EXPECT_EQ(textOf(box, "comment"), "hello");
    EXPECT_FALSE(opening(box));
    EXPECT_TRUE(box->isVisible());
}

TEST_F(ObjectTalkboxTest, TapOnTheDrawnBubbleHidesItAndStillReachesTheMap) {
    StageTown* stage = townStage(false);
    ObjectTalkbox* box = ObjectTalkbox::createByCCB("resident_talkbox.ccbi");
    ASSERT_NE(box, nullptr);
    engine::Node* mapNode = stage->getTownMapLayer()->getMapNode();
    mapNode->addChild(box, 10000000);
    // The point is given in world coordinates and converted, so the bubble lands there however the
    // map node is moved or scaled.
    box->setPosition(mapNode->convertToNodeSpace(Vec2(200.f, 150.f)));
    box->show("hello");
    step();
    // The picture is 60 by 30: a rounded body over the top 24 points and a tail at the bottom left.
    engine::Sprite* image = CommonUtil::getChildByName<engine::Sprite>(box, "image");
    ASSERT_NE(image, nullptr);
    int mapTaps = 0;
    const auto countMapTap = [&] { stage->setOnTouchEndEvent(engine::CallFunc::create([&] { ++mapTaps; })); };

    countMapTap();
    // The point (58, 2) is inside the 60 by 30 rectangle but below the body, which starts at
    // height 6, and far right of the tail. A plain rectangle test would hide the bubble here. The
    // second tap, at (30, 18), is in the middle of the body.
    testkit::tapAt(image->convertToWorldSpace(Vec2(58.f, 2.f)));
    EXPECT_TRUE(box->isVisible()) << "a transparent corner";
    EXPECT_EQ(mapTaps, 1);

    countMapTap();
    testkit::tapAt(image->convertToWorldSpace(Vec2(30.f, 18.f)));
    EXPECT_FALSE(box->isVisible());
    // The tap that hid the bubble was counted as well, so the bubble does not swallow the touch.
    EXPECT_EQ(mapTaps, 2);
}

TEST_F(ObjectTalkboxTest, DualLabelShowsNeitherTextWithoutTheSecond) {
    testkit::addLayoutFile("dual_talkbox.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "TutorialPopup",
        "children": [{"kind": "Label", "member": "comment", "systemFont": "Helvetica", "fontSize": 8},
                     {"kind": "Label", "member": "comment2", "systemFont": "Helvetica", "fontSize": 8}]},
        "timelines": [{"name": "open", "duration": 0.3}]})");
    ObjectTalkboxDualLabel* box = ObjectTalkboxDualLabel::createByCCB("dual_talkbox.ccbi");
    ASSERT_NE(box, nullptr);
    scene()->addChild(box);

    // The first text is valid, yet it must not appear either: a call with one text missing leaves
    // both labels as they were.
    box->show2("first", nullptr);
    EXPECT_TRUE(engineLogContains("Comment is empty."));
    EXPECT_EQ(textOf(box, "comment"), "");
    EXPECT_FALSE(opening(box));

    box->show2("first", "second");
    EXPECT_EQ(textOf(box, "comment"), "first");
    EXPECT_EQ(textOf(box, "comment2"), "second");
    EXPECT_TRUE(opening(box));

    // A layout of another root class gives none.
    EXPECT_EQ(ObjectTalkboxDualLabel::createByCCB("resident_reward.ccbi"), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Failed to create ObjectTalkboxDualLabel."));
}

}  // namespace
