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
    stepSeconds(0.6);
    EXPECT_EQ(sixth->getParent(), town);
    stepSeconds(0.5);
    EXPECT_EQ(sixth->getParent(), nullptr);
    EXPECT_TRUE(InfoUI::g_InfoUIs.empty());
}

TEST_F(InfoUITest, WithoutAStageItIsSetUpButShownNowhere) {
    InfoUI* info = InfoUI::createByCCB(false);
    ASSERT_NE(info, nullptr);
    info->show("no stage");
    EXPECT_EQ(info->getParent(), nullptr);
    EXPECT_EQ(info->getText(), "no stage");
    EXPECT_EQ(InfoUI::g_InfoUIs.size(), 1u);
}

TEST_F(InfoUITest, MissingLayoutGivesNothing) {
    testkit::addLayoutFile("info_ui.ccbi", "{}");
    EXPECT_EQ(InfoUI::createByCCB(false), nullptr);
    EXPECT_TRUE(InfoUI::g_InfoUIs.empty());
}

}  // namespace
