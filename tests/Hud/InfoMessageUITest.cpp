/*
 * Checks the HUD's tooltip popup: the texts and timeline its two creation arguments select, and
 * the ways it leaves the screen. The fixture hangs each popup it shows under one holder node, so
 * the tests read that node's child count to learn whether a popup is still there. Time passes only
 * when a test steps it, which lets the three-second life be measured from both sides. The level
 * texts depend on the level table and on the level and experience in InventoryMgr, so these are
 * set before a popup is shown.
 */
#include "Hud/InfoMessageUI.h"

#include <gtest/gtest.h>

#include <string>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/SafeJson.h"
#include "Frame/STR.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/core/Scene.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "tests/support/LayoutFiles.h"
#include "tests/Hud/HudTest.h"
#include "tests/Hud/LevelTable.h"
#include "tests/support/GameTest.h"
#include "tests/support/TouchInjector.h"

namespace {

class InfoMessageUITest : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        holder = engine::Node::create();
        scene()->addChild(holder);
    }

    // Returns null when creation fails, so callers assert on the result before they use it. The
    // popup is refreshed before it joins the holder, and its labels can be read as soon as this
    // returns.
    InfoMessageUI* show(int openType, int targetType) {
        InfoMessageUI* popup = InfoMessageUI::createByCCB(openType, targetType);
        if (!popup) return nullptr;
        popup->refresh();
        holder->addChild(popup);
        return popup;
    }

    static const engine::Label* label(InfoMessageUI* popup, const char* name) {
        return CommonUtil::getChildByName<engine::Label>(popup, name);
    }

    // The scene holds this node as a child. Its child count is what tells the tests that a popup
    // has removed itself.
    engine::Node* holder = nullptr;
};

TEST_F(InfoMessageUITest, LevelFormShowsTheExperienceStillNeededNeverNegative) {
    hud_test::loadLevels(12);
    struct Case {
        const char* name;
        int level;
        int64_t exp;
        int shown;
    };
    // Level 12 completes at 12 * 150 = 1800 experience, so 1500 leaves 300. With 2000 the
    // difference is -200 and shows as 0, and level 13 has no row, which also gives 0. The last
    // case needs 5000001800, more than an int holds, and is capped at 2147483647.
    const Case cases[] = {
        {"inside the table", 12, 1500, 300},
        {"experience above the table value", 12, 2000, 0},
        {"beyond the table", 13, 1500, 0},
        {"a difference beyond 32 bits", 12, -5000000000LL, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryMgr::instance()->setLevel(c.level);
        InventoryMgr::instance()->setExp(c.exp);
        InfoMessageUI* popup = show(InfoMessageUI::OPEN_ARROW, InfoMessageUI::TARGET_LEVEL);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(label(popup, "level")->getString(), "LV. " + std::to_string(c.level));
        EXPECT_EQ(label(popup, "desc")->getString(), make_string::format(STR::getUIText("TOOLTIP_FORNEXTLEVEL"), c.shown));
        EXPECT_STREQ(popup->getAnimationManager()->getRunningSequenceName(), "arrow");
        // Clears the holder so that popups of earlier cases do not pile up beside the next one.
        holder->removeAllChildren();
    }
}

TEST_F(InfoMessageUITest, FormAndTargetSelectTimelineAndTexts) {
    hud_test::loadLevels(3);
    InventoryMgr::instance()->setLevel(2);
    InventoryMgr::instance()->setExp(100);
    struct Case {
        int openType;
        int targetType;
        const char* timeline;  // null: none plays
        const char* failure;   // null: none logged
        bool levelTexts;
        bool starTexts;
    };
    // Plain numbers are used because 2 and 5 are values the popup does not know. An unknown open
    // type still fills the level texts but plays nothing, while an unknown target still plays
    // "normal" but leaves the four labels empty.
    const Case cases[] = {
        {0, 1, "normal", nullptr, false, true},
        {1, 0, "arrow", nullptr, true, false},
        {2, 0, nullptr, "Assert failed: Unknown Open Type.", true, false},
        {0, 5, "normal", "Assert failed: Unknown Target Type.", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.openType) + "/" + std::to_string(c.targetType));
        InfoMessageUI* popup = show(c.openType, c.targetType);
        ASSERT_NE(popup, nullptr);
        const char* running = popup->getAnimationManager()->getRunningSequenceName();
        if (c.timeline) {
            EXPECT_STREQ(running, c.timeline);
        } else {
            EXPECT_TRUE(running == nullptr || *running == '\0');
        }
        if (c.failure) {
            EXPECT_TRUE(engineLogContains(c.failure));
        }
        EXPECT_EQ(label(popup, "level")->getString().empty(), !c.levelTexts);
        EXPECT_EQ(label(popup, "desc")->getString().empty(), !c.levelTexts);
        EXPECT_EQ(label(popup, "title")->getString(), c.starTexts ? STR::getUIText("STAR_POINT") : "");
        EXPECT_EQ(label(popup, "info")->getString(), c.starTexts ? STR::getUIText("TOOLTIP_STARPOINT") : "");
        holder->removeAllChildren();
    }
}

TEST_F(InfoMessageUITest, ALayoutOfAnotherClassGivesNoPopup) {
    // The root names no class, so the loaded node is not an InfoMessageUI. Creation must then log
    // and return null.
    testkit::addLayoutFile(InfoMessageUI::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(InfoMessageUI::createByCCB(InfoMessageUI::OPEN_ARROW, InfoMessageUI::TARGET_LEVEL), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Failed to load level ui."));
}

TEST_F(InfoMessageUITest, LeftAloneItGoesAfterThreeSeconds) {
    ASSERT_NE(show(InfoMessageUI::OPEN_NORMAL, InfoMessageUI::TARGET_STAR_POINT), nullptr);
    // The two steps bracket the limit: at 2.9 s the popup is still there, at 3.1 s it is gone.
    stepSeconds(2.9);
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    stepSeconds(0.2);
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

TEST_F(InfoMessageUITest, ATouchRemovesItAndStillReachesTheOthers) {
    int began = 0;
    auto* other = engine::EventListenerTouchOneByOne::create();
    // This listener swallows what it claims, so the popup can get the touch only by standing ahead
    // of it. A count of one then shows that the popup passed the touch on.
    other->setSwallowTouches(true);
    // The comma expression counts the touch and then returns true, which claims it.
    other->onTouchBegan = [&](engine::Touch*, engine::Event*) { return ++began, true; };
    // Ahead of every game listener, yet still behind the popup.
    scene()->getEventDispatcher()->addEventListenerWithFixedPriority(other, -2147483647);

    ASSERT_NE(show(InfoMessageUI::OPEN_ARROW, InfoMessageUI::TARGET_LEVEL), nullptr);
    // One second is well inside the three-second life, so the removal below is the tap's doing and
    // not the timer's.
    stepSeconds(1.0);
    testkit::tapAt(engine::Vec2(100.f, 100.f));
    EXPECT_EQ(holder->getChildrenCount(), 0u);
    EXPECT_EQ(began, 1);

    // A second tap: the shown popup goes at once, the new one stays.
    ASSERT_NE(show(InfoMessageUI::OPEN_ARROW, InfoMessageUI::TARGET_LEVEL), nullptr);
    testkit::tapAt(engine::Vec2(100.f, 100.f));
    ASSERT_NE(show(InfoMessageUI::OPEN_ARROW, InfoMessageUI::TARGET_LEVEL), nullptr);
    // One frame later exactly one child must remain: two would mean the tapped popup lingered,
    // none that its removal took the new one along.
    step();
    EXPECT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_EQ(began, 2);
    // The callback holds a reference to the local counter, so the listener must go before the test
    // returns.
    scene()->getEventDispatcher()->removeEventListener(other);
}

}  // namespace
