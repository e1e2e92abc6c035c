// The toy box screen: what opening shows and resets, the sort button's round, the colour filter with its
// mark, the counts, the guide story of the first opening, its touches, the stage's refresh that keeps the
// scroll, and the box forgotten when the screen closes or the town clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToyBox/ToyBoxSlotExpandPopup.h"
#include "UI/CommonGuidePopup.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/IconUtil.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/ToyBox/ToyBoxFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/NodeReads.h"
#include "tests/support/OpeningStory.h"
#include "tests/support/TouchInjector.h"

namespace toy_box_test {
namespace {

class ToyBoxUITest : public ToyBoxFixture {
protected:
    // Toys of rising level, each registered later than the one before it, put in the box newest first.
    std::vector<Toy*> fillNewestFirst(ToyBox* target, int count) {
        // For a count of 3 the toys get levels 1, 2, 3 and registration values 1000, 1001, 1002,
        // and enter the box as third, second, first. The returned list runs oldest first, the
        // reverse of the box order, so a test can tell a sorted list from the plain box order.
        std::vector<Toy*> byAge;
        for (int i = 0; i < count; ++i) {
            // Even indexes make the grade S toy and odd ones the grade B toy; the rank check of
            // the sort test counts on toy 1 being the only B of three.
            Toy* made = ToyMgr::instance()->addToy(7201 + i, i % 2 ? kToyB : kToyS, 1000 + i, 1 + i, -1, 0, 0, 0, 0, 0, 0);
            byAge.push_back(made);
        }
        for (auto it = byAge.rbegin(); it != byAge.rend(); ++it) target->addToy(*it, false);
        return byAge;
    }
    static std::vector<Toy*> listed(ToyBoxUI* screen, int count) {
        std::vector<Toy*> toys;
        // A position without a slot item adds null, so the list has one entry for each position
        // asked for.
        for (int p = 0; p < count; ++p) toys.push_back(slotOf(screen, p) ? slotOf(screen, p)->getToy() : nullptr);
        return toys;
    }
    static bool locked(ToyBoxUI* screen) { return screen->getTableLayer()->getTableView()->isOpenAnimationLocked(); }
};

TEST_F(ToyBoxUITest, OpeningListsByPlacementWhateverTheSortWasAndShowsTheCounts) {
    ToyBox* shown = box(7, 701);
    const std::vector<Toy*> byAge = fillNewestFirst(shown, 3);
    // Level order puts the highest first and the box order is newest first; both are the reverse
    // of byAge, so the list can match only if the opening has reset the sort.
    shown->setSortType(ToyMgr::TOY_SORT_LEVEL);
    ToyBoxUI* screen = openShown(shown);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shown->getSortType(), ToyMgr::TOY_SORT_POLL_ASC);
    EXPECT_EQ(listed(screen, 3), byAge);
    EXPECT_EQ(testkit::labelText(screen, "lbl_align_type"), STR::getUIText("PLACE"));
    EXPECT_EQ(testkit::labelText(screen, "lbl_cur_count"), "3");
    EXPECT_EQ(testkit::labelText(screen, "lbl_total_count"), "7");
    EXPECT_FALSE(testkit::shown(screen, "node_selectedFilter"));
    EXPECT_EQ(ToyBoxUI::getToyBox(), shown);
}

TEST_F(ToyBoxUITest, TheSortButtonGoesLevelRankPlaceAndReplaysTheOpening) {
    ToyBox* shown = box(7, 702);
    const std::vector<Toy*> byAge = fillNewestFirst(shown, 3);
    ToyBoxUI* screen = openShown(shown);
    ASSERT_NE(screen, nullptr);
    struct Press {
        const char* label;
        std::vector<Toy*> order;
    };
    // Levels rise with age order, 1, 2, 3, and the level sort puts the highest first, which turns
    // byAge round.
    const Press presses[] = {{"LEVEL", {byAge[2], byAge[1], byAge[0]}},
                             // Grade S (toys 0 and 2) before B; equal grades keep no defined order.
                             {"RANK", {}},
                             {"PLACE", byAge}};
    for (const Press& press : presses) {
        SCOPED_TRACE(press.label);
        // Unless the previous run is over, the next check could pass on its lock instead of on a
        // new run's.
        ASSERT_FALSE(locked(screen));
        screen->onAlign(nullptr);
        EXPECT_TRUE(locked(screen)) << "the opening runs again";
        stepSeconds(1.0);
        EXPECT_EQ(testkit::labelText(screen, "lbl_align_type"), STR::getUIText(press.label));
        // An empty order marks the rank case, where just the place of the single grade B toy is
        // certain: third, after both S toys.
        if (!press.order.empty()) EXPECT_EQ(listed(screen, 3), press.order);
        else EXPECT_EQ(listed(screen, 3)[2], byAge[1]);
    }
}

TEST_F(ToyBoxUITest, AColourFiltersTheListNotTheCountsAndShowsItsMark) {
    ToyBox* shown = box(7, 703);
    fill(shown, {kToyS, kToyB, kToyD});
    ToyBoxUI* screen = openShown(shown);
    ASSERT_NE(screen, nullptr);

    screen->onFind(nullptr);
    auto* popup = dynamic_cast<CommonToyballAttributePopup*>(screen->getChildByTag(ToyBoxUI::kToyballAttributePopupTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVertical());
    popup->onSelectG(nullptr);
    // Asked before any time is stepped, so a run started by the choice would still be holding the
    // lock.
    EXPECT_FALSE(locked(screen)) << "no new opening run";
    EXPECT_EQ(screen->getSelectedColor(), COLOR_GREEN);
    // One toy has green. The free slots stay 7 - 3 = 4, and the slot to buy follows at position 5.
    EXPECT_EQ(kindsOf(screen, 6), (std::vector<Slot>{Slot::TOY, Slot::EMPTY, Slot::EMPTY, Slot::EMPTY, Slot::EMPTY, Slot::BUY}));
    EXPECT_EQ(testkit::labelText(screen, "lbl_cur_count"), "3");
    EXPECT_EQ(testkit::labelText(screen, "lbl_total_count"), "7");
    EXPECT_TRUE(testkit::shown(screen, "node_selectedFilter"));
    auto* mark = CommonUtil::getChildByName<engine::Sprite>(screen, "sp_selectedFilterColor");
    EXPECT_EQ(mark->getTexture(), engine::Director::getInstance()->getTextureCache()->addImage(
                                      IconUtil::getColorAttributeFromType(COLOR_GREEN, false, false)));

    // The choice closed that popup: the button makes another.
    screen->onFind(nullptr);
    popup = dynamic_cast<CommonToyballAttributePopup*>(screen->getChildByTag(ToyBoxUI::kToyballAttributePopupTag));
    ASSERT_NE(popup, nullptr);
    popup->onSelectAll(nullptr);
    EXPECT_FALSE(testkit::shown(screen, "node_selectedFilter"));
    EXPECT_EQ(kindsOf(screen, 3), (std::vector<Slot>{Slot::TOY, Slot::TOY, Slot::TOY}));
}

TEST_F(ToyBoxUITest, TheGuideStoryRunsAtTheFirstOpeningAfterTheTutorialAndItsEndOpensTheGuide) {
    TutorialMgr* tutorial = TutorialMgr::instance();
    ToyBox* shown = box(7, 704);
    for (const testkit::OpeningStoryCase& c : testkit::openingStoryCases()) {
        SCOPED_TRACE(c.name);
        // Has to come before the opening, as that is the moment when the story is started or
        // passed over.
        testkit::prepareOpeningStory(ToyBoxUI::kFirstOpenStory, c);
        ToyBoxUI* screen = openShown(shown);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(tutorial->isPlay(), c.plays);
        if (c.plays) {
            // One click ends the story, and its end puts the guide on the stage.
            tutorial->actionEventClick();
            CommonGuidePopup* guide = testkit::lastChildOf<CommonGuidePopup>(stage);
            ASSERT_NE(guide, nullptr);
            EXPECT_EQ(guide->getLocalZOrder(), ZLayer::kPopup);
            EXPECT_TRUE(guide->isOpen());
            // Closed along with the screen before the next case, so that lastChildOf cannot come
            // upon this guide again.
            guide->close();
        }
        screen->close();
    }
}

TEST_F(ToyBoxUITest, OnlyTheCloseButtonClosesItAndClosingForgetsTheBox) {
    ToyBox* shown = box(7, 705);
    ToyBoxUI* screen = openShown(shown);
    ASSERT_NE(screen, nullptr);
    // Closing takes the screen off the stage, which could free it; the extra reference keeps it
    // valid for the checks up to the release below.
    screen->retain();
    testkit::tapAt(engine::Vec2(2.f, 2.f));
    step();
    EXPECT_TRUE(screen->isOpen());
    screen->onClose(nullptr);
    EXPECT_FALSE(screen->isOpen());
    EXPECT_EQ(screen->getParent(), nullptr);
    EXPECT_EQ(ToyBoxUI::getToyBox(), nullptr);
    screen->release();

    // The second way to forget the box: the screen is not closed but goes down with the cleared
    // stage. No pointer to the screen is kept, since none may be used after that.
    openShown(shown);
    ASSERT_EQ(ToyBoxUI::getToyBox(), shown);
    stage->clear();
    EXPECT_EQ(ToyBoxUI::getToyBox(), nullptr) << "the box goes with the town";
}

TEST_F(ToyBoxUITest, TheStagesRefreshCanKeepTheScroll) {
    // 40 slots at six to a row take 7 rows, 120 + 6 × 110 + 10 = 790 high, which gives the table a
    // long list to scroll.
    ToyBox* shown = box(40, 706, kUnpricedBoxId);
    fill(shown, {kToyS, kToyB});
    ToyBoxUI* screen = openShown(shown);
    ASSERT_NE(screen, nullptr);
    ToyBoxTableView* view = screen->getTableLayer()->getTableView();
    const engine::Vec2 top = view->getContentOffset();
    // Set relative to the opening offset, so the test does not depend on what that value is.
    const engine::Vec2 scrolled(top.x, top.y + 200.f);
    view->setContentOffset(scrolled, false);

    stage->refreshToyBoxUI(true, false);
    EXPECT_EQ(view->getContentOffset(), scrolled);
    stage->refreshToyBoxUI(false, false);
    EXPECT_EQ(view->getContentOffset(), top) << "a plain refresh starts at the top";
}


TEST_F(ToyBoxUITest, LayoutsOfAnotherClassBuildNothingAndTheTableGoesOnWithoutItsRows) {
    // A readable layout whose root is a plain Layer: the file loads, but its root is not of the
    // class the caller asks for.
    const char* const plainLayer = R"({"layout": 1, "root": {"kind": "Layer", "size": [10, 10]}})";
    testkit::addLayoutFile(ToyBoxSlotExpandPopup::kLayoutFile, plainLayer);
    EXPECT_EQ(ToyBoxSlotExpandPopup::createByCCB(), nullptr);

    // Replaced before the screen opens, because the rows are built from this layout during the
    // opening.
    testkit::addLayoutFile(ToyBoxCell::kLayoutFile, plainLayer);
    ToyBox* shown = box(7, 707);
    fill(shown, {kToyS});
    ToyBoxUI* screen = openShown(shown);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(failedCheck("Failed to load ToyBoxCell."));
    EXPECT_TRUE(failedCheck("check cell."));
    EXPECT_EQ(rowOf(screen, 0), nullptr);
    // The lock normally ends with one of the slots in the run; without rows it has to be released
    // all the same, or the table would stay locked.
    EXPECT_FALSE(screen->getTableLayer()->getTableView()->isOpenAnimationLocked()) << "nothing to reveal";
    EXPECT_EQ(testkit::labelText(screen, "lbl_cur_count"), "1");

    // Comes last, because the screen opened above still needed its own layout.
    testkit::addLayoutFile(ToyBoxUI::kLayoutFile, plainLayer);
    EXPECT_EQ(ToyBoxUI::createByCCB(), nullptr);
    EXPECT_TRUE(failedCheck("ToyBoxUI loading failed."));
}

TEST_F(ToyBoxUITest, WithoutABoxTheScreenOpensEmptyAndReportsIt) {
    ToyBoxUI* screen = ToyBoxUI::createByCCB();
    ASSERT_NE(screen, nullptr);
    // Put on the stage by hand under its usual tag, by which the last check looks for it after the
    // close.
    stage->addChild(screen, ZLayer::kBuildingScreen, StageTag::kToyBox);
    // The box is kept by the class and not by the screen, so it is cleared here instead of relying
    // on what was set before.
    ToyBoxUI::setToyBox(nullptr);
    EXPECT_FALSE(screen->open());
    EXPECT_TRUE(screen->isOpen()) << "the modal part stays open, and the close button closes it";
    // There is no box to sort, and the press must still pass without a crash.
    screen->onAlign(nullptr);
    screen->onClose(nullptr);
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyBox), nullptr);
}

}  // namespace
}  // namespace toy_box_test
