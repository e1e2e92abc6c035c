// The crossing screen's smaller parts from their content layouts: the colour balls of an accepted cross,
// a side's drop animation and its figure, the colour filter's placement, and the result preview's pages,
// probabilities and centring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Frame/EnvMgr.h"
#include "ToyLab/ToyLabCrossAttributePopup.h"
#include "ToyLab/ToyLabCrossColorballAni.h"
#include "ToyLab/ToyLabCrossPreviewPopup.h"
#include "ToyLab/ToyLabCrossPreviewTable.h"
#include "ToyLab/ToyLabCrossPreviewTableItem.h"
#include "ToyLab/ToyLabCrossToyDropAni.h"
#include "ToyLab/ToyLabMgr.h"
#include "UI/LayoutFile.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/events/Touch.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/ToyLab/CrossScreenFixture.h"
#include "tests/support/NodeReads.h"

namespace {

using namespace cross_test;

// The tests call the popups' handlers directly (onRight, onProbability) instead of tapping, so a
// hidden button does not stop a step. The toys of a pair have to be added before
// previewWithResults looks them up, and time moves only through stepSeconds.
class ToyLabCrossPopupsTest : public CrossScreenFixture {
protected:
    // The texture cache keeps one texture object per file, so a sprite's picture can be checked by
    // comparing pointers with what this returns.
    static engine::Texture2D* picture(const char* file) {
        return engine::Director::getInstance()->getTextureCache()->addImage(file);
    }
    static engine::Sprite* sprite(engine::Node* root, const std::string& name) {
        return CommonUtil::getChildByName<engine::Sprite>(root, name);
    }
    // The preview of the pair over the screen, answered with that many results.
    ToyLabCrossPreviewPopup* previewWithResults(int count) {
        // The caller must have added toys 401 and 402, since setInfo gets whatever the manager
        // finds under those ids.
        ToyLabCrossPreviewPopup* popup = ToyLabCrossPreviewPopup::createByCCB();
        if (!popup) return nullptr;
        stage->addScreen(popup, ZLayer::kPopup);
        popup->setInfo(ToyMgr::instance()->getToyFromClientActionId(401), ToyMgr::instance()->getToyFromClientActionId(402));
        popup->open();
        ToyLabMgr* labs = ToyLabMgr::instance();
        // ToyLabMgr is a singleton, so results of an earlier preview would still be in it. Without
        // the clear, a loop that asks for 6 and then 5 results would count 11.
        labs->clearPossibleCrossToyInfos();
        // The toy ids run 31 to 35 and start over: a count of 6 gives 31, 32, 33, 34, 35, 31. A
        // repeated id is thus expected to stay a result of its own and take a place on the next
        // page.
        for (int k = 0; k < count; ++k) labs->insertPossibleCrossToyInfo(31 + k % 5, false, 7.f);
        // The results go in after open(), so the popup has to be refreshed to build its pages from
        // them.
        popup->refreshUI();
        return popup;
    }
    static bool buttonShown(ToyLabCrossPreviewPopup* popup, const char* name) { return testkit::shown(popup, name); }
};

// --- colour balls ----------------------------------------------------------------------------------------------

TEST_F(ToyLabCrossPopupsTest, EachSideShowsTheGroupOfItsColourCountWithTheBallsInListOrder) {
    // The group number equals the number of colours on the left side. The last case has no colour
    // at all and expects all three left groups hidden.
    struct Case {
        std::vector<COLOR_TYPE> colors;
        int group;  // 0: none
        std::vector<const char*> balls;
    } const cases[] = {
        {{COLOR_RED}, 1, {"toy_lab_colorball_red.png"}},
        {{COLOR_BLUE, COLOR_VIOLET}, 2, {"toy_lab_colorball_blue.png", "toy_lab_colorball_violet.png"}},
        {{COLOR_GREEN, COLOR_ORANGE, COLOR_INDIGO},
         3,
         {"toy_lab_colorball_green.png", "toy_lab_colorball_orange.png", "toy_lab_colorball_indigo.png"}},
        {{}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        ToyLabCrossColorballAni* balls = ToyLabCrossColorballAni::createByCCB();
        ASSERT_NE(balls, nullptr);
        // The right side gets a single colour in each pass, so its group 1 must stay the visible
        // one whatever the left side shows.
        balls->setColorInfo(c.colors, {COLOR_YELLOW});
        // All three groups are checked, not just the expected one, so that a group left visible
        // beside the right one is noticed.
        for (int g = 1; g <= 3; ++g) {
            EXPECT_EQ(testkit::shown(balls, "node_left_color_group_" + std::to_string(g)), g == c.group) << g;
            EXPECT_EQ(testkit::shown(balls, "node_right_color_group_" + std::to_string(g)), g == 1) << g;
        }
        for (std::size_t k = 0; k < c.balls.size(); ++k) {
            // Ball names carry the group and a position counted from 1. For blue and violet, k = 1
            // gives sp_left_ball_2_2, which must show the violet picture.
            const std::string name = "sp_left_ball_" + std::to_string(c.group) + "_" + std::to_string(k + 1);
            ASSERT_NE(sprite(balls, name), nullptr) << name;
            EXPECT_EQ(sprite(balls, name)->getTexture(), picture(c.balls[k])) << name;
        }
    }
    EXPECT_EQ(ToyLabCrossColorballAni::getColorballImgPathFromColorType(COLOR_ALL), "");
}

TEST_F(ToyLabCrossPopupsTest, TheBallsCallBackOnceWhenOpenEndsAndAtOnceWhenNothingCanPlay) {
    int calls = 0;
    ToyLabCrossColorballAni* balls = ToyLabCrossColorballAni::createByCCB();
    ASSERT_NE(balls, nullptr);
    stage->addChild(balls);
    balls->addCallback([&calls] { ++calls; });
    ASSERT_TRUE(balls->open());
    // open() only starts the timeline; a callback made inside it would already show here.
    EXPECT_EQ(calls, 0);
    // The step is long enough to pass the end of the opening, after which the balls hide
    // themselves and call back.
    stepSeconds(1.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(balls->isVisible());
    // A second wait of the same length shows that the callback does not come again once the balls
    // have finished.
    stepSeconds(1.2);
    EXPECT_EQ(calls, 1);

    // No manager (a bare animation): nobody is left waiting.
    ToyLabCrossColorballAni* bare = ToyLabCrossColorballAni::create();
    stage->addChild(bare);
    bare->addCallback([&calls] { ++calls; });
    // With create() no layout is read, so there is no timeline whose end could trigger the
    // callback. open() still returns true and calls back before it returns, which takes the shared
    // counter from 1 to 2.
    ASSERT_TRUE(bare->open());
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(bare->isVisible());
}

// --- a side's figure -------------------------------------------------------------------------------------------

TEST_F(ToyLabCrossPopupsTest, ADropAnimationHoldsOneFigureCarryingTheChosenToysValues) {
    Toy* a = addToy(401, 31, 30, showcase);
    Toy* b = addToy(402, 32, 6, showcase);
    // The layout is read directly with the loader registered for its class name, so the test hands
    // the animation manager over itself below. hide() needs it to run its sequence.
    auto* drop = LayoutFile::read<ToyLabCrossToyDropAni>("toy_lab_cross_toy_drop_ani.ccbi",
                                                         {{"ToyLabCrossToyDropAni", ToyLabCrossToyDropAniLoader::loader()}});
    ASSERT_NE(drop, nullptr);
    drop->setAnimationManager(LayoutFile::animationManagerOf(drop));
    // Detaching comes first so that the test starts from a known state, with no figure attached.
    drop->detachToy();
    EXPECT_EQ(drop->getAttachedToy(), nullptr);
    drop->attachToy(a, true);
    // The second toy is attached without detaching the first. The figure must be replaced, not
    // added to, which the child count of 1 on node_toy confirms.
    drop->attachToy(b, false);
    Toy* figure = drop->getAttachedToy();
    ASSERT_NE(figure, nullptr);
    // The figure is a separate object, not the held toy itself; only the id, level and client
    // action id are the same.
    EXPECT_NE(figure, b);
    EXPECT_EQ(figure->getId(), 32);
    EXPECT_EQ(figure->getLevel(), 6);
    EXPECT_EQ(figure->getClientActionId(), 402);
    EXPECT_EQ(CommonUtil::findNodeByNameRecursive(drop, "node_toy")->getChildrenCount(), 1u);
    // Attaching null works as a detach: the previous figure goes and nothing takes its place.
    drop->attachToy(nullptr, false);
    EXPECT_EQ(drop->getAttachedToy(), nullptr);

    drop->setVisible(false);
    // hide() is an animated exit, so it makes the node visible and runs "close". Code that expects
    // an invisible node right after the call would be wrong.
    drop->hide();
    EXPECT_TRUE(drop->isVisible());
    EXPECT_STREQ(drop->getAnimationManager()->getRunningSequenceName(), "close");
}

// --- the colour filter's placement ----------------------------------------------------------------------------

TEST_F(ToyLabCrossPopupsTest, TheFilterCountsTouchesOnTheBoardOfItsPlacementOnly) {
    ToyLabCrossAttributePopup* popup = ToyLabCrossAttributePopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    stage->addChild(popup);
    popup->open();
    engine::Touch* onLeft = engine::Touch::create();
    onLeft->setTouchInfo(0, engine::Vec2(160.f, 150.f), engine::Vec2(160.f, 150.f));
    engine::Touch* onRight = engine::Touch::create();
    onRight->setTouchInfo(0, engine::Vec2(368.f, 150.f), engine::Vec2(368.f, 150.f));
    // Both touches share the height 150 and differ only in x, 160 against 368. Moving the board to
    // the other side must therefore swap the two answers.
    popup->setUIPos(true);
    EXPECT_TRUE(popup->isBoardTouched(onLeft));
    EXPECT_FALSE(popup->isBoardTouched(onRight));
    popup->setUIPos(false);
    EXPECT_FALSE(popup->isBoardTouched(onLeft));
    EXPECT_TRUE(popup->isBoardTouched(onRight));
    // A null touch counts as being off the board.
    EXPECT_FALSE(popup->isBoardTouched(nullptr));
}

// --- the preview -----------------------------------------------------------------------------------------------

TEST_F(ToyLabCrossPopupsTest, PreviewPagesFiveResultsAPage) {
    addToy(401, 31, 30, showcase);
    addToy(402, 32, 6, showcase);
    // The last page is counted from 0, with five results to a page: 6 results end on page 1, 5 on
    // page 0 and 11 on page 2. No results give -1, and the right button shows only when there is a
    // page after the first.
    struct Case {
        int results;
        int lastPage;
        bool right;
    } const cases[] = {{6, 1, true}, {5, 0, false}, {0, -1, false}, {11, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.results);
        ToyLabCrossPreviewPopup* popup = previewWithResults(c.results);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLastPage(), c.lastPage);
        EXPECT_TRUE(popup->getTable()->isVisible());
        EXPECT_FALSE(buttonShown(popup, "btn_left"));
        EXPECT_EQ(buttonShown(popup, "btn_right"), c.right);
        // Each preview is closed before the next is opened, so the popups do not pile up on the
        // stage.
        popup->onClose(nullptr);
    }
    ToyLabCrossPreviewPopup* popup = previewWithResults(6);
    ASSERT_NE(popup, nullptr);
    popup->onRight(nullptr);
    EXPECT_EQ(popup->getPage(), 1);
    // One page is 300 units wide, so page 1 stands at -300.
    EXPECT_FLOAT_EQ(popup->getTable()->getTableView()->getContentOffset().x, -300.f);
    EXPECT_TRUE(buttonShown(popup, "btn_left"));
    EXPECT_FALSE(buttonShown(popup, "btn_right"));
    // Page 1 is the last of six results, so another step right changes nothing. The two steps left
    // below check the other end: the first returns to page 0, the second stays there.
    popup->onRight(nullptr);
    EXPECT_EQ(popup->getPage(), 1);
    popup->onLeft(nullptr);
    popup->onLeft(nullptr);
    EXPECT_EQ(popup->getPage(), 0);
}

TEST_F(ToyLabCrossPopupsTest, AShortRowOfResultsIsCentredAndTakesNoTouch) {
    addToy(401, 31, 30, showcase);
    addToy(402, 32, 6, showcase);
    ToyLabCrossPreviewPopup* popup = previewWithResults(3);
    ASSERT_NE(popup, nullptr);
    ToyLabCrossPreviewTableView* view = popup->getTable()->getTableView();
    // The free width is split evenly: three cells are taken from the 300 units of the view, and
    // half of what remains is the left margin.
    EXPECT_FLOAT_EQ(view->getPositionX(), (300.f - 3 * ToyLabCrossPreviewTable::kCellWidth) / 2.f);
    EXPECT_TRUE(view->isOpenAnimationLocked());
}

TEST_F(ToyLabCrossPopupsTest, OnlyKoreanPlayersSeeTheProbabilityButtonAndTheProbabilitiesReadWithTwoDigits) {
    addToy(401, 31, 30, showcase);
    addToy(402, 32, 6, showcase);
    struct Case {
        const char* country;
        bool button;
    } const cases[] = {{"KR", true}, {"JP", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country);
        // The country is set before the popup is created, so that it is in place whenever the
        // popup reads it.
        EnvMgr::instance()->setCountryCode(c.country);
        ToyLabCrossPreviewPopup* popup = previewWithResults(2);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(buttonShown(popup, "btn_probability"), c.button);
        EXPECT_FALSE(testkit::shown(popup, "node_probability"));
        // The handler is called directly, so the probabilities open in the "JP" case too. The
        // country decides only whether the button is shown.
        popup->onProbability(nullptr);
        EXPECT_TRUE(testkit::shown(popup, "node_probability"));
        // Each result was inserted with 7.f, which must be padded to two decimals.
        EXPECT_EQ(testkit::labelText(popup, "lbl_probability"), "7.00%");
        popup->onClose(nullptr);
    }
    EXPECT_EQ(ToyLabCrossPreviewTableItem::probabilityText(12.5f), "12.50%");
}

}  // namespace
