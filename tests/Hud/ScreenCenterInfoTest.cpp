/*
 * Checks the notice that shows a picture with a short text and removes itself when its timeline
 * ends. The text comes either from a count and a sign or from a ready string. Removal hangs on the
 * animation manager, so the tests step time past the length of "play" both with and without one.
 */
#include "Hud/ScreenCenterInfo.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/GameTest.h"

namespace {

class ScreenCenterInfoTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Lets files in this folder be found by their bare names, the notice's layout among them.
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
    }
};

TEST_F(ScreenCenterInfoTest, SignGoesBeforeTheCount) {
    struct Case {
        int count;
        int sign;
        const char* text;
    };
    // Sign 1 puts "+" in front, 2 puts "-", and other values add nothing. The sign is joined to
    // the number as printed, so 0 with sign 2 reads "-0" and -4 with sign 1 reads "+-4".
    const Case cases[] = {{12, 1, "+12"}, {12, 2, "-12"}, {0, 2, "-0"}, {12, 0, "12"}, {12, 3, "12"}, {-4, 1, "+-4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScreenCenterInfo* info = ScreenCenterInfo::createByCCB();
        ASSERT_NE(info, nullptr);
        info->setInfoSign("common_icon_exp.png", c.count, c.sign);
        EXPECT_EQ(info->getText()->getString(), c.text);
    }
}

TEST_F(ScreenCenterInfoTest, ALayoutOfAnotherClassGivesNoNotice) {
    testkit::addLayoutFile(ScreenCenterInfo::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(ScreenCenterInfo::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: ScreenCenterInfo loading failed."));
}

TEST_F(ScreenCenterInfoTest, SetInfoShowsTheTextAsItIsAndLogsAnEmptyOne) {
    ScreenCenterInfo* info = ScreenCenterInfo::createByCCB();
    ASSERT_NE(info, nullptr);
    // The "%d" must come out unchanged, which shows that the text is not used as a format string.
    info->setInfo("common_icon_exp.png", "x 3%d");
    EXPECT_EQ(info->getText()->getString(), "x 3%d");
    EXPECT_FALSE(engineLogContains("count is 0 in ScreenCenterInfo::setInfo."));
    info->setInfo("common_icon_exp.png", "");
    EXPECT_EQ(info->getText()->getString(), "");
    EXPECT_TRUE(engineLogContains("count is 0 in ScreenCenterInfo::setInfo."));
}

TEST_F(ScreenCenterInfoTest, EachNoticeGoesAtTheEndOfItsOwnPlay) {
    engine::Node* holder = engine::Node::create();
    scene()->addChild(holder);
    // The second starts 0.6 s after the first; "play" lasts 1.2 s.
    for (int i = 0; i < 2; ++i) {
        ScreenCenterInfo* info = ScreenCenterInfo::createByCCB();
        ASSERT_NE(info, nullptr);
        info->setInfoSign("common_icon_exp.png", 5, ScreenCenterInfo::SIGN_MINUS);
        holder->addChild(info);
        info->play();
        if (i == 0) stepSeconds(0.6);
    }
    // The first notice has now played 0.9 s and the second 0.3 s, both short of 1.2 s.
    stepSeconds(0.3);
    EXPECT_EQ(holder->getChildrenCount(), 2u);
    stepSeconds(0.4);  // the first has played 1.3 s, the second 0.7 s
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    // The second reaches 1.3 s here and goes by its own clock, not with the first.
    stepSeconds(0.6);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

TEST_F(ScreenCenterInfoTest, WithoutAnAnimationManagerPlayLeavesItInPlace) {
    ScreenCenterInfo* info = ScreenCenterInfo::createByCCB();
    ASSERT_NE(info, nullptr);
    // Without a manager no timeline runs, so nothing ends and nothing removes the notice, even
    // after 2.0 s.
    info->setAnimationManager(nullptr);
    scene()->addChild(info);
    info->play();
    stepSeconds(2.0);
    EXPECT_EQ(info->getParent(), scene());
    info->removeFromParent();
}

}  // namespace
