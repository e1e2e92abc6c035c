// The crossing screen over a town stage, read from its content layouts: the candidates and their order,
// the two lists with their cells, choosing, deselecting and the toy taken by the other side, the colour
// filters, the repeat pair in the key/value store, and the crossing state's countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Data/TbObject.h"
#include "ToyLab/ToyLabCrossAttributePopup.h"
#include "ToyLab/ToyLabCrossDefaultAni.h"
#include "ToyLab/ToyLabCrossToyDropAni.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/platform/UserDefault.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "Util/TimeUtil.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "tests/ToyLab/CrossScreenFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using namespace cross_test;

// Cells are looked up by client action id and not by a fixed row, because a filter moves a toy to
// another row. Timelines are read through lastTimeline, so a state can be checked after its
// animation has ended.
class ToyLabCrossScreenTest : public CrossScreenFixture {
protected:
    // 401 A30 and 402 S5 in the showcase, 403 D7 below nothing, 404 B4 (too low), 405 A30 in the toy box,
    // 406 S9 kept in storage.
    void addTheToys() {
        // Unfiltered, these toys stand in the order 402, 401, 403, 405, 404, so 401 is at row 1
        // and 402 at row 0. Later tests pass these rows to selectToy. 405 has the toy id and level
        // of 401, so that only its place in the toy box sets them apart.
        addToy(401, 31, 30, showcase);
        addToy(402, 32, 5, showcase);
        addToy(403, 33, 7, showcase);
        addToy(404, 34, 4, showcase);
        addToy(405, 31, 30, box);
        addToy(406, 32, 9, nullptr);
    }

    static engine::Node* named(engine::Node* root, const char* name) { return CommonUtil::findNodeByNameRecursive(root, name); }
    static bool shown(engine::Node* root, const char* name) {
        engine::Node* node = named(root, name);
        // A name that is not found reads as not shown, the same as a hidden node.
        return node && node->isVisible();
    }
    static bool enabled(engine::Node* root, const char* name) {
        auto* button = dynamic_cast<engine::MenuItem*>(named(root, name));
        // A missing node, or one that is not a menu item, reads as not enabled.
        return button && button->isEnabled();
    }
    // The cell of the row in a list, in use.
    static ToyLabCrossTableItem* cell(ToyLabCrossUI* screen, bool left, int64_t clientActionId) {
        ToyLabCrossTable* table = screen->getTable(left);
        // The row is asked for at each call, so the answer follows the filter in force. A row
        // without a cell in use gives null, which is why tests scroll to it first.
        return table->getItemForIdx(table->rowOfToy(clientActionId));
    }
    // A real tap on the cell's button.
    static void tapToy(ToyLabCrossUI* screen, bool left, int64_t clientActionId) {
        ToyLabCrossTable* table = screen->getTable(left);
        // The row is scrolled to the top first, so that it has a cell in use and its button lies
        // where the tap can reach it.
        table->setCellPositionOnTop(table->rowOfToy(clientActionId));
        ToyLabCrossTableItem* item = cell(screen, left, clientActionId);
        // A failed ASSERT leaves only this helper, not the test that called it; the later checks
        // in the test still run.
        ASSERT_NE(item, nullptr) << clientActionId;
        testkit::tap(named(item, "btn_select"));
    }
};

// --- candidates ------------------------------------------------------------------------------------------------

TEST_F(ToyLabCrossScreenTest, CandidatesAreTheHeldToysCrossableFirstThenGradeLevelAndToyId) {
    addTheToys();
    addToy(407, 32, 5, showcase);  // a second S5: after 402 by its client action id
    addToy(408, 31, 30, showcase);
    std::vector<int64_t> order;
    for (const Toy* toy : ToyLabCrossUI::collectCandidates()) order.push_back(toy->getClientActionId());
    // S5 before A30 (grade first); the two A30 by client action id; D7; then the toy box's A30 and the B4
    // below the level; the toy kept in storage is not offered.
    EXPECT_EQ(order, (std::vector<int64_t>{402, 407, 401, 408, 403, 405, 404}));
}

TEST_F(ToyLabCrossScreenTest, BothListsShowEveryCandidateAndTheCellsTellWhatCanBeCrossed) {
    addTheToys();
    ToyLabCrossUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screenOnStage(), screen);
    EXPECT_EQ(listed(screen, true), (std::vector<int64_t>{402, 401, 403, 405, 404}));
    // With no filter set, both sides list the same toys in the same order.
    EXPECT_EQ(listed(screen, false), listed(screen, true));

    // Only a crossable toy has an enabled button. The two refusals have timelines of their own:
    // "item_deactivated" for 405, which is in the toy box, and "item_hold" for 404, whose level is
    // too low.
    struct Case {
        int64_t toy;
        const char* timeline;
        bool button;
    } const cases[] = {{401, "item_default", true}, {405, "item_deactivated", false}, {404, "item_hold", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toy);
        // A list keeps cells only for rows in use, so each row is scrolled to before its cell is
        // read.
        screen->getTable(true)->setCellPositionOnTop(screen->getTable(true)->rowOfToy(c.toy));
        ToyLabCrossTableItem* item = cell(screen, true, c.toy);
        ASSERT_NE(item, nullptr);
        EXPECT_STREQ(lastTimeline(item->getAnimationManager()), c.timeline);
        EXPECT_EQ(enabled(item, "btn_select"), c.button);
    }
}

TEST_F(ToyLabCrossScreenTest, ACellShowsLevelGradeAndColourMarksEndingAtTheThirdMark) {
    addToy(401, 31, 12, showcase);  // A, red and blue
    addToy(402, 32, 6, showcase);   // S, red
    ToyLabCrossUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ToyLabCrossTableItem* two = cell(screen, true, 401);
    ToyLabCrossTableItem* one = cell(screen, true, 402);
    ASSERT_TRUE(two && one);
    EXPECT_EQ(dynamic_cast<engine::Label*>(named(two, "lbl_level"))->getString(), "Lv.12");
    EXPECT_TRUE(shown(two, "sp_grade_bg_a"));
    EXPECT_FALSE(shown(two, "sp_grade_bg_s"));
    EXPECT_TRUE(shown(one, "sp_grade_bg_s"));
    // Marks are filled from the right. A single colour uses only the third mark; two colours use
    // the second and third, so the first stays hidden in both cases.
    EXPECT_FALSE(shown(one, "sp_color_1"));
    EXPECT_FALSE(shown(one, "sp_color_2"));
    EXPECT_TRUE(shown(one, "sp_color_3"));
    EXPECT_TRUE(shown(two, "sp_color_2"));
    EXPECT_TRUE(shown(two, "sp_color_3"));
    // The colours read left to right, so the first colour of the toy, red, belongs on the second
    // mark, which must stand left of the third.
    EXPECT_LT(named(two, "sp_color_2")->getPositionX(), named(two, "sp_color_3")->getPositionX());
    auto* firstMark = dynamic_cast<engine::Sprite*>(named(two, "sp_color_2"));
    ASSERT_NE(firstMark, nullptr);
    EXPECT_EQ(firstMark->getTexture(), engine::Director::getInstance()->getTextureCache()->addImage("mark_red_icon.png"));
}

// --- choosing --------------------------------------------------------------------------------------------------

TEST_F(ToyLabCrossScreenTest, APairLightsTheBallAndEnablesPreviewAndCrossThenTheLightLoops) {
    addTheToys();
    ToyLabCrossUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(enabled(screen, "btn_cross"));
    tapToy(screen, true, 401);
    EXPECT_EQ(chosen(screen, true), 401);
    // One chosen toy is not enough; the cross button waits for both sides.
    EXPECT_FALSE(enabled(screen, "btn_cross"));
    tapToy(screen, false, 402);
    EXPECT_EQ(chosen(screen, false), 402);
    EXPECT_TRUE(shown(screen, "sp_toyballCrossOn"));
    EXPECT_FALSE(shown(screen, "sp_toyballCrossOff"));
    EXPECT_TRUE(enabled(screen, "btn_cross"));
    EXPECT_TRUE(enabled(screen, "btn_possibleCross"));
    EXPECT_TRUE(shown(screen, "lbl_btnCrossOnText"));
    EXPECT_FALSE(shown(screen, "lbl_btnCrossOffText"));
    EXPECT_STREQ(lastTimeline(screen->getAnimationManager()), "select");
    // The figure is a display toy carrying the chosen toy's values.
    const Toy* figure = screen->getSelectToy(true);
    EXPECT_NE(figure, ToyMgr::instance()->getToyFromClientActionId(401));
    EXPECT_EQ(figure->getId(), 31);
    EXPECT_EQ(figure->getLevel(), 30);
    // Marks: each list shows its own side's toy "on" and the other side's as taken.
    EXPECT_STREQ(lastTimeline(cell(screen, true, 401)->getAnimationManager()), "item_on_open");
    EXPECT_STREQ(lastTimeline(cell(screen, false, 401)->getAnimationManager()), "item_selected_open");
    EXPECT_STREQ(lastTimeline(cell(screen, false, 402)->getAnimationManager()), "item_on_open");

    auto* light = dynamic_cast<ToyLabCrossDefaultAni*>(named(screen, "ccb_toyball_on_ani"));
    ASSERT_NE(light, nullptr);
    EXPECT_STREQ(lastTimeline(light->getAnimationManager()), "open");
    // The wait is taken from the animation's own duration plus a tenth of a second, so the test
    // still holds if the layout's timeline changes length. After that the light must have moved on
    // from "open" to "repeat".
    stepSeconds(light->getShowAniDuration() + 0.1f);
    EXPECT_STREQ(lastTimeline(light->getAnimationManager()), "repeat");
}

TEST_F(ToyLabCrossScreenTest, TappingTheChosenToyAgainDeselectsIt) {
    addTheToys();
    ToyLabCrossUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    tapToy(screen, true, 401);
    tapToy(screen, false, 402);
    // The third tap hits the toy already chosen on the left. It must clear that side only: 402
    // stays chosen on the right, while everything that needs a full pair goes back to off.
    tapToy(screen, true, 401);
    EXPECT_EQ(screen->getSelectToy(true), nullptr);
    EXPECT_EQ(chosen(screen, false), 402);
    EXPECT_FALSE(shown(screen, "sp_toyballCrossOn"));
    EXPECT_TRUE(shown(screen, "sp_toyballCrossOff"));
    EXPECT_FALSE(enabled(screen, "btn_cross"));
    EXPECT_FALSE(enabled(screen, "btn_possibleCross"));
    EXPECT_STREQ(lastTimeline(dynamic_cast<ToyLabCrossDefaultAni*>(named(screen, "ccb_toyball_on_ani"))->getAnimationManager()),
                 "close");
    // Once deselected, the cell goes back to the timeline of a toy that can be chosen, so it can
    // be tapped again.
    EXPECT_STREQ(lastTimeline(cell(screen, true, 401)->getAnimationManager()), "item_default");
}

// A toy is one choice: taken on one side it is not offered on the other, whatever rows the filters make.
TEST_F(ToyLabCrossScreenTest, AToyTakenOnOneSideIsNotOfferedOnTheOtherEvenUnderAnotherFilter) {
    addTheToys();
    ToyLabCrossUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    tapToy(screen, true, 401);
    screen->sortAttributeRight(COLOR_BLUE);  // 401 now stands at another row on the right
    // Under the blue filter 401 moves from row 1 to row 0 on the right, while it keeps row 1 on
    // the left.
    EXPECT_EQ(listed(screen, false), (std::vector<int64_t>{401, 405, 404}));
    EXPECT_FALSE(enabled(cell(screen, false, 401), "btn_select"));
    // The direct call goes past the disabled button, so the screen itself must refuse the toy. It
    // is passed with row 0 while the left choice was made at row 1, so comparing rows would not
    // catch it; the toy's identity has to be compared.
    screen->selectToy(ToyMgr::instance()->getToyFromClientActionId(401), 0, false);
    EXPECT_EQ(screen->getSelectToy(false), nullptr);
    EXPECT_EQ(chosen(screen, true), 401);
    // Another toy at the left's row is a choice of its own.
    screen->selectToy(ToyMgr::instance()->getToyFromClientActionId(405), 1, false);
    // 405 was passed with row 1, the row 401 has on the left, and is still accepted. An equal row
    // number on the two sides does not mean the same toy.
    EXPECT_EQ(chosen(screen, false), 405);
}

// --- filters ---------------------------------------------------------------------------------------------------

TEST_F(ToyLabCrossScreenTest, TheRightFilterPopupFiltersOnlyTheRightListAndAllColoursRestoreIt) {
    addTheToys();
    ToyLabCrossUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // The full list is kept to show later that the left side never changed and that the right side
    // comes back in the same order.
    const std::vector<int64_t> all = listed(screen, false);
    testkit::tap(named(screen, "btn_attribute_right"));
    // The popup is a child of the screen under a fixed tag, so looking up the tag also tells
    // whether it is open.
    auto* popup = dynamic_cast<ToyLabCrossAttributePopup*>(screen->getChildByTag(ToyLabCrossUI::kAttributePopupTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isOnLeft());
    EXPECT_STREQ(lastTimeline(popup->getAnimationManager()), "right");
    // Of the listed toys only 403 is green. Choosing a colour also closes the popup, so the tag
    // must have no child afterwards.
    popup->onSelectG(nullptr);
    EXPECT_EQ(listed(screen, false), (std::vector<int64_t>{403}));
    EXPECT_EQ(listed(screen, true), all);
    EXPECT_TRUE(shown(screen, "node_selectedFilterRight"));
    EXPECT_FALSE(shown(screen, "node_selectedFilterLeft"));
    EXPECT_EQ(screen->getChildByTag(ToyLabCrossUI::kAttributePopupTag), nullptr);

    // Closed without a choice: the filter stays.
    testkit::tap(named(screen, "btn_attribute_right"));
    // The popup is looked up again because the first one was removed from the screen when its
    // colour was chosen.
    popup = dynamic_cast<ToyLabCrossAttributePopup*>(screen->getChildByTag(ToyLabCrossUI::kAttributePopupTag));
    ASSERT_NE(popup, nullptr);
    popup->onClose(nullptr);
    EXPECT_EQ(listed(screen, false), (std::vector<int64_t>{403}));

    // COLOR_ALL removes the filter and is not matched against the toys' colours, so the whole list
    // returns and the filter mark disappears.
    screen->sortAttributeRight(COLOR_ALL);
    EXPECT_EQ(listed(screen, false), all);
    EXPECT_FALSE(shown(screen, "node_selectedFilterRight"));
    screen->sortAttributeLeft(COLOR_YELLOW);
    // None of the toys is yellow. A filter without a match leaves an empty list and does not fall
    // back to all toys.
    EXPECT_TRUE(listed(screen, true).empty());
}

// The lists only pick indices out of the screen's candidates; an index past them fills no cell.
TEST_F(ToyLabCrossScreenTest, AFilterOlderThanTheCandidatesFillsNoCellPastThem) {
    addTheToys();
    ToyLabCrossUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // Valid indices end at the count minus one; with five candidates, index 5 gives null.
    EXPECT_EQ(screen->getToy(screen->getToyCount()), nullptr);
    ToyLabCrossTable* table = screen->getTable(true);
    // This second screen is created but never opened, so it has not collected any candidates. Its
    // only use is to be a parent with fewer toys than the table's filter refers to.
    ToyLabCrossUI* shorter = ToyLabCrossUI::createByCCB();
    ASSERT_NE(shorter, nullptr);
    shorter->setMapObject(lab);
    table->setParentUI(shorter);  // no candidates yet: every row of the old filter is stale
    table->reload();
    // reload() does not rebuild the filter: all five indices from the first screen are still
    // there, though the new parent has no toy for them. The row must still get a cell, without a
    // toy to fill it.
    ASSERT_EQ(table->getFilter().size(), 5u);
    ToyLabCrossTableItem* item = table->getItemForIdx(0);
    ASSERT_NE(item, nullptr);
    // The table belongs to the first screen, so its parent is put back before the test ends.
    table->setParentUI(screen);
}

// --- the repeat pair -------------------------------------------------------------------------------------------

TEST(ToyLabCrossRepeatPair, AStoredValueCountsOnlyAsWholeDecimalText) {
    // Text with anything but digits reads as 0, and so does a number too large for int64_t, such
    // as the one with twenty digits. 9007199254740993 is 2^53 + 1, which a double cannot hold
    // exactly, so this case fails if the text is ever read through floating point.
    struct Case {
        const char* stored;
        int64_t read;
    } const cases[] = {{"401", 401},  {"12x", 0}, {"", 0},  {"x12", 0}, {"0", 0}, {"9007199254740993", 9007199254740993},
                       {"99999999999999999999", 0}, {"1.5", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::UserDefault::getInstance()->setStringForKey(ToyLabCrossUI::kRepeatLeftKey, c.stored);
        EXPECT_EQ(ToyLabCrossUI::readStoredToyId(ToyLabCrossUI::kRepeatLeftKey), c.read);
    }
    // The stored value is removed so that no later test finds it. A key that is missing also reads
    // as 0, the same as a stored value that does not count.
    engine::UserDefault::getInstance()->deleteValueForKey(ToyLabCrossUI::kRepeatLeftKey);
    EXPECT_EQ(ToyLabCrossUI::readStoredToyId(ToyLabCrossUI::kRepeatLeftKey), 0);
}

TEST_F(ToyLabCrossScreenTest, ARepeatOpeningChoosesTheStoredPairUnlessAToyIsGoneOrInTheToyBox) {
    addTheToys();
    // The pair is taken whole or not at all. 403 is a valid toy in the last three cases, yet
    // neither side is chosen when its partner is in the toy box (405) or in storage (406), or when
    // its own text is malformed.
    struct Case {
        const char* left;
        const char* right;
        int64_t chosenLeft;
        int64_t chosenRight;
    } const cases[] = {{"403", "401", 403, 401}, {"0", "0", 0, 0}, {"403", "405", 0, 0}, {"403", "406", 0, 0},
                       {"403x", "401", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + "/" + c.right);
        engine::UserDefault::getInstance()->setStringForKey(ToyLabCrossUI::kRepeatLeftKey, c.left);
        engine::UserDefault::getInstance()->setStringForKey(ToyLabCrossUI::kRepeatRightKey, c.right);
        // The keys are written before this call because a repeat opening reads the pair while it
        // opens.
        ToyLabCrossUI* screen = openScreen(true);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(chosen(screen, true), c.chosenLeft);
        EXPECT_EQ(chosen(screen, false), c.chosenRight);
        // A repeat opening without a usable pair turns into an ordinary one, so isRepeat() follows
        // the outcome and not the argument.
        EXPECT_EQ(screen->isRepeat(), c.chosenLeft != 0);
        screen->onClose(nullptr);
        // One frame passes after the close so that the old screen is gone before the next case
        // opens its own.
        step(1);
    }
}

// --- crossing ----------------------------------------------------------------------------------------------------

TEST_F(ToyLabCrossScreenTest, CrossingShowsTimeGaugeAndPriceEverySecondAndClosesOnceTheCrossHasEnded) {
    addTheToys();
    ToyCrossInfo info;
    info.clientActionId = kLabClientId;
    info.toyId1 = 31;
    info.toyId2 = 32;
    info.toyClientActionId1 = 401;
    info.toyClientActionId2 = 402;
    info.startTime = 1000;
    info.completeTime = 1600;
    info.skipGemBase = 10;
    // The lab must have its cross before the screen opens, since the screen goes to the crossing
    // state and takes both toys from this record without a tap.
    lab->setCrossInfo(info);
    ToyLabCrossUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_STREQ(lastTimeline(screen->getAnimationManager()), "ing");
    EXPECT_EQ(chosen(screen, true), 401);
    EXPECT_EQ(chosen(screen, false), 402);
    auto* gauge = dynamic_cast<engine::Scale9Sprite*>(named(screen, "sp_remainTimeGauge"));
    ASSERT_NE(gauge, nullptr);
    // The cross runs 600 seconds, from 1000 to 1600, and 300 are left, so the gauge stands at
    // half. Its width grows from a minimum of 18 to 120: 18 + 102 * 0.5 = 69. The skip cost is
    // halved as well, from a base of 10 to 5.
    EXPECT_FLOAT_EQ(gauge->getContentSize().width, 18.f + (120.f - 18.f) * 0.5f);
    EXPECT_EQ(dynamic_cast<engine::Label*>(named(screen, "lbl_skipCost"))->getString(), "5");
    EXPECT_EQ(dynamic_cast<engine::Label*>(named(screen, "lbl_remainTime"))->getString(), TimeUtil::toString(300));

    // The last second still counts down; the tick after it closes the screen.
    EnvMgr::instance()->setCurrentTime(1598);
    // At 1598 two seconds are left. The loop allows up to 40 steps of 0.25 seconds, ten seconds in
    // all, and stops as soon as the screen has left the stage.
    bool showedZero = false;
    for (int k = 0; k < 40 && screenOnStage(); ++k) {
        stepSeconds(0.25);
        // The stage is asked again after the step, because the step may have closed the screen and
        // its labels must not be read after that.
        if (screenOnStage()) showedZero |= testkit::labelText(screen, "lbl_remainTime") == TimeUtil::toString(0);
    }
    EXPECT_TRUE(showedZero);
    step(2);
    EXPECT_EQ(screenOnStage(), nullptr);
}

// The tutorial points at the cross button and at a list's cell, and presses the cross itself.
TEST_F(ToyLabCrossScreenTest, TheTutorialFindsTheCrossButtonAndACellAndCrosses) {
    addTheToys();
    ToyLabCrossUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    engine::Node* cross = named(screen, "btn_cross");
    // A node's position is given in its parent's space, so the parent has to convert it.
    // Converting through the button itself would add its own offset.
    EXPECT_EQ(screen->getCrossBtnPos(), cross->getParent()->convertToWorldSpace(cross->getPosition()));
    ToyLabCrossTableItem* first = screen->getTable(false)->getItemForIdx(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(screen->getTableItemPos(0, false), first->getBuyBtnPos());
    // A row without a cell gives the origin and not an error, so the caller cannot tell it apart
    // from a real position at (0, 0).
    EXPECT_EQ(screen->getTableItemPos(999, false), engine::Vec2(0.f, 0.f));

    // The row arguments match the unfiltered lists, where 401 stands at row 1 and 402 at row 0.
    screen->selectToy(ToyMgr::instance()->getToyFromClientActionId(401), 1, true);
    screen->selectToy(ToyMgr::instance()->getToyFromClientActionId(402), 0, false);
    screen->doCross();
    EXPECT_TRUE(stage->isPacketLoadingVisible());  // queued: the wait for the answer
    // The pair is already stored when the request is queued, not when the answer arrives, so a
    // repeat opening can find it from then on.
    EXPECT_EQ(ToyLabCrossUI::readStoredToyId(ToyLabCrossUI::kRepeatLeftKey), 401);
    EXPECT_EQ(ToyLabCrossUI::readStoredToyId(ToyLabCrossUI::kRepeatRightKey), 402);
}

TEST_F(ToyLabCrossScreenTest, NoLabNoOpen) {
    ToyLabCrossUI* screen = ToyLabCrossUI::createByCCB();
    ASSERT_NE(screen, nullptr);
    screen->setMapObject(showcase);
    // The showcase is a map object but not a lab, so getLab() gives null instead of a wrongly
    // typed object.
    EXPECT_EQ(screen->getLab(), nullptr);
    // The screen is put on the stage as usual, so the missing lab is the only thing left that can
    // make open() return false.
    stage->addScreen(screen, ZLayer::kPopup, StageTag::kToyLabCross);
    EXPECT_FALSE(screen->open());
}

}  // namespace
