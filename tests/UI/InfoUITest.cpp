/*
 * Checks how tooltips are created, shown and taken off the screen, using a small layout whose two
 * timelines set how long a fade lasts. The tests create a tooltip, show it on a town stage or
 * nowhere, step the clock past its fade, then look at its parent and at InfoUI::g_InfoUIs. That
 * shared list holds the tooltips counted as live, so it decides whether a new request is refused
 * or takes over an old tooltip. A tooltip is listed from its creation, before it is shown.
 */
#include "UI/InfoUI.h"

#include <gtest/gtest.h>

#include "Town/StageTown.h"
#include "tests/support/GameTest.h"
#include "tests/support/LayoutFiles.h"

namespace {

class InfoUITest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // show with false as its last argument fades in 0.5 s (fade_out), with true in 1.0 s
        // (fade_out_fix). The waits in the tests are chosen around these two lengths.
        testkit::addLayoutFile("info_ui.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "info_ui",
            "children": [{"kind": "Label", "member": "msg", "systemFont": "Helvetica", "fontSize": 12}]},
            "timelines": [{"name": "fade_out", "duration": 0.5}, {"name": "fade_out_fix", "duration": 1.0}]})");
    }
    StageTown* stage() {
        StageTown* town = StageTown::create();
        scene()->addChild(town);
        return town;
    }
};

TEST_F(InfoUITest, OnlyIfNoneRefusesWhileOneShowsAndSucceedsOnceItFaded) {
    StageTown* town = stage();
    InfoUI* first = InfoUI::createByCCB(true);
    ASSERT_NE(first, nullptr);
    // After the fade neither the stage nor the list holds the tooltip, so this reference keeps it
    // alive for the getParent check.
    engine::RefPtr<InfoUI> held(first);
    first->show(engine::Vec2(10.f, 20.f), "first", false);
    EXPECT_EQ(first->getParent(), town);
    EXPECT_EQ(first->getLocalZOrder(), InfoUI::kZOrder);
    EXPECT_EQ(InfoUI::createByCCB(true), nullptr);

    stepSeconds(0.6);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_TRUE(InfoUI::g_InfoUIs.empty());
    EXPECT_NE(InfoUI::createByCCB(true), nullptr);
}

TEST_F(InfoUITest, SixthTooltipTakesTheOldestOffTheScreen) {
    StageTown* town = stage();
    InfoUI* oldest = nullptr;
    for (int i = 0; i < 5; ++i) {
        InfoUI* info = InfoUI::createByCCB(false);
        ASSERT_NE(info, nullptr);
        info->show(engine::Vec2(0.f, 10.f * i), "live " + std::to_string(i), true);
        if (!oldest) oldest = info;
    }
    // At 0.6 s the five 1.0 s fades are still running, so the limit is reached with all of them on
    // the stage.
    stepSeconds(0.6);
    ASSERT_EQ(InfoUI::g_InfoUIs.size(), 5u);

    InfoUI* sixth = InfoUI::createByCCB(false);
    EXPECT_EQ(sixth, oldest);
    EXPECT_EQ(sixth->getParent(), nullptr);
    EXPECT_EQ(InfoUI::g_InfoUIs.size(), 5u);
    sixth->show(engine::Vec2(50.f, 60.f), "sixth", true);
    EXPECT_EQ(sixth->getParent(), town);
    EXPECT_EQ(sixth->getText(), "sixth");
    EXPECT_EQ(InfoUI::g_InfoUIs.back().get(), sixth);
    // The fixed fade is the longer one; a restarted tooltip fades from the start.
    engine::RefPtr<InfoUI> held(sixth);
    // The old fade had 0.4 s left, so still being on the stage after 0.6 s proves a restart. The
    // next wait brings the total to 1.1 s, past the full 1.0 s.
    stepSeconds(0.6);
    EXPECT_EQ(sixth->getParent(), town);
    stepSeconds(0.5);
    EXPECT_EQ(sixth->getParent(), nullptr);
    EXPECT_TRUE(InfoUI::g_InfoUIs.empty());
}

// Shown nowhere, a tooltip never leaves a parent; it must not stay listed as live and refuse the next one.
TEST_F(InfoUITest, TooltipShownNowhereIsSetUpAndNoLongerCountsAsLive) {
    const struct {
        const char* label;
        bool withStage;  // showToUI with a null parent otherwise
    } cases[] = {{"show without a stage", false}, {"showToUI without a parent", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.withStage) stage();
        InfoUI* info = InfoUI::createByCCB(true);
        ASSERT_NE(info, nullptr);
        if (c.withStage) {
            info->showToUI(engine::Vec2(5.f, 5.f), "no parent", nullptr, false);
        } else {
            info->show("no stage");
        }
        EXPECT_EQ(info->getParent(), nullptr);
        EXPECT_EQ(info->getText(), c.withStage ? "no parent" : "no stage");
        EXPECT_TRUE(InfoUI::g_InfoUIs.empty());

        // Passing true makes this a probe: it would give null if the tooltip shown nowhere were
        // still listed.
        InfoUI* next = InfoUI::createByCCB(true);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(InfoUI::g_InfoUIs.size(), 1u);
        step();  // the one shown nowhere goes with the frame
        next->show(engine::Vec2(1.f, 1.f), "next", false);
        stepSeconds(0.6);
        EXPECT_TRUE(InfoUI::g_InfoUIs.empty());
        scene()->removeAllChildren();
    }
}

TEST_F(InfoUITest, MissingLayoutGivesNothing) {
    // The same file name as in SetUp, so this replaces the usable layout.
    testkit::addLayoutFile("info_ui.ccbi", "{}");
    EXPECT_EQ(InfoUI::createByCCB(false), nullptr);
    EXPECT_TRUE(InfoUI::g_InfoUIs.empty());
}

}  // namespace
