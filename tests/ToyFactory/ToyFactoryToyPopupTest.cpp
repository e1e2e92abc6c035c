// The opened toy's popup: name, grade frame and badges, centred colour marks, the "new" mark, the sell
// button of a toy that may not be sold, the buttons that hand back to the factory's callbacks, the
// tutorial's turn right after the opening scene, and a tap beside it that keeps it open.
#include <gtest/gtest.h>

#include <string>

#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Toy/Toy.h"
#include "ToyFactory/ToyFactoryToyPopup.h"
#include "Tutorial/TutorialMgr.h"
#include "tests/support/RunningTutorial.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/ToyFactory/ToyFactoryPopupFixture.h"
#include "tests/support/LayoutFiles.h"

namespace {

// Opens the popup on the town stage with two counting callbacks, so a test can tell which button
// handed control back and how often. show() returns the popup it made, while shown() asks the
// stage by tag and gives null once the popup has closed. The tutorial helpers prepare the progress
// that open() acts on, so they have to run before show().
class ToyFactoryToyPopupTest : public toy_factory_test::PopupFixture {
protected:
    // Given its flag, callbacks and toy, added under its tag and opened, as the factory does.
    ToyFactoryToyPopup* show(int toyId, bool isNew, bool afterOpen) {
        // A failed creation is reported with EXPECT and an explicit return, because the ASSERT
        // macros work only in functions that return void. Callers assert on the pointer they get.
        ToyFactoryToyPopup* popup = ToyFactoryToyPopup::createByCCB();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        popup->setAfterOpenPopup(afterOpen);
        popup->setSelector(engine::CallFunc::create([this] { ++placed; }), engine::CallFunc::create([this] { ++sold; }));
        popup->setToy(toy(toyId), isNew);
        stage->addChild(popup, ZLayer::kPopup, StageTag::kToyFactoryToy);
        EXPECT_TRUE(popup->open());
        return popup;
    }
    ToyFactoryToyPopup* shown() const { return dynamic_cast<ToyFactoryToyPopup*>(stage->getChildByTag(StageTag::kToyFactoryToy)); }
    static engine::Sprite* sprite(engine::Node* root, const std::string& name) {
        return CommonUtil::getChildByName<engine::Sprite>(root, name);
    }
    // The texture cache hands back the same object for a file already loaded, so a test can
    // compare texture pointers to learn which picture a sprite shows.
    static engine::Texture2D* texture(const std::string& file) {
        return engine::Director::getInstance()->getTextureCache()->addImage(file);
    }
    // The town tutorials of the toy popup, those listed finished.
    static void townTutorials(const char* progress) {
        // Replaces the tutorial table and the player's record. The progress text lists finished
        // tutorials by leading id, so "1:3:T,2:5:T," leaves 5 as the one still to come.
        TutorialMgr* tutorial = TutorialMgr::instance();
        // A tutorial without steps would start without playing.
        tutorial->setData(TutorialMgr::TUTORIAL_TUTORIAL, testkit::json(R"([
            {"tutorial_id": 1, "category": "TOWN", "list": [{"type": "GUIDE"}]},
            {"tutorial_id": 2, "category": "TOWN", "list": [{"type": "GUIDE"}]},
            {"tutorial_id": 5, "category": "TOWN", "list": [{"type": "GUIDE"}]}])"));
        tutorial->setEventRecord(TutorialMgr::TUTORIAL_TUTORIAL, testkit::json(std::string(R"({"data": ")") + progress + "\"}"));
        tutorial->setOpeningCompleted(false);
        // Below the level past which the town tutorials no longer start.
        InventoryMgr::instance()->setLevel(4);
        DataMgr::instance()->getTbFactor()->tutorialSkipLevel = 5;
    }
    // The ids in the table start at 1, which leaves 0 free to mean that no town tutorial is
    // running.
    static int runningTutorial() {
        int id = 0;
        int stepIndex = 0;
        return TutorialMgr::instance()->getCurTutorialEvent("TOWN", id, stepIndex) ? id : 0;
    }

    int placed = 0;
    int sold = 0;
};

TEST_F(ToyFactoryToyPopupTest, ShowsTheToysNameFigureGradeAndNewMark) {
    ToyFactoryToyPopup* popup = show(31, true, false);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getToy(), toy(31));
    EXPECT_EQ(text(popup, "text"), "Brown Bear");
    EXPECT_TRUE(visible(popup, "img_new"));
    // The badge exists twice, once still and once for the animation; both must carry the same
    // grade picture or it would change during the timeline.
    for (const char* badge : {"occupied_rank", "occupied_rank_animate"}) {
        SCOPED_TRACE(badge);
        ASSERT_NE(sprite(popup, badge), nullptr);
        EXPECT_EQ(sprite(popup, badge)->getTexture(), texture(IconUtil::getToyGradeIconFromType(TbToy::GRADE_B, false)));
    }
    Toy* figure = figureIn(popup);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getLevel(), 1);
    EXPECT_EQ(running(popup), "ok");
    EXPECT_EQ(runningTutorial(), 0);

    // The first popup is still open under the same tag, so the second is read through its own
    // pointer and not through shown().
    ToyFactoryToyPopup* again = show(32, false, false);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(visible(again, "img_new"));
}

TEST_F(ToyFactoryToyPopupTest, TheGradeChoosesTheFrameAndTheColoursAreCentred) {
    // Grade B gets the normal frame, A and S the special one. Toy 32 is the row with three colours
    // and also the one that may not be sold; the others have one colour.
    const struct {
        int toyId;
        bool special;
        int marks;
        bool sellable;
    } cases[] = {{31, false, 1, true}, {32, true, 3, false}, {33, true, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toyId);
        ToyFactoryToyPopup* popup = show(c.toyId, false, false);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(visible(popup, "node_normal"), !c.special);
        EXPECT_EQ(visible(popup, "node_special"), c.special);
        float left = 0.f;
        float right = 0.f;
        for (int mark = 1; mark <= ToyFactoryToyPopup::kColorMarks; ++mark) {
            engine::Sprite* shownMark = sprite(popup, "sp_toyballColor_" + std::to_string(mark));
            ASSERT_NE(shownMark, nullptr);
            EXPECT_EQ(shownMark->isVisible(), mark <= c.marks) << mark;
            // The row's outer edges come from the first mark and the last visible one; with a
            // single colour both are the same sprite. Bounding boxes are in the parent's space, so
            // a row centred on its node has opposite edges, such as -30 and 30, which add up to 0.
            if (mark == 1) left = shownMark->getBoundingBox().getMinX();
            if (mark == c.marks) right = shownMark->getBoundingBox().getMaxX();
        }
        EXPECT_NEAR(left + right, 0.f, 0.01f) << "the row is centred on its node";
        EXPECT_EQ(sprite(popup, "sp_toyballColor_1")->getTexture(),
                  texture(IconUtil::getColorAttributeFromType(toy(c.toyId)->getColors()[0], false, false)));
        // The sell button is still there for a toy that may not be sold, but disabled, so the
        // lookup must succeed in every case.
        auto* sell = CommonUtil::getChildByName<engine::MenuItem>(popup, "btn_sell");
        ASSERT_NE(sell, nullptr);
        EXPECT_EQ(sell->isEnabled(), c.sellable);
        // Closed before the next round, so that popups do not pile up under one tag.
        popup->close();
    }
}

TEST_F(ToyFactoryToyPopupTest, EachButtonRunsItsCallbackOnceAndCloses) {
    const struct {
        const char* button;
        int placed;
        int sold;
    } cases[] = {{"btn_place", 1, 0}, {"btn_sell", 0, 1}, {"btn_close", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The counters belong to the fixture and would add up over the cases, so they start from 0
        // for each button.
        placed = sold = 0;
        // Closing takes the popup off the stage, which could free it. The reference held here
        // keeps it alive so that its address can still be looked for among the modal layers.
        engine::RefPtr<ToyFactoryToyPopup> popup(show(31, false, false));
        ASSERT_NE(popup.get(), nullptr);
        press(popup.get(), c.button);
        EXPECT_EQ(placed, c.placed);
        EXPECT_EQ(sold, c.sold);
        EXPECT_EQ(shown(), nullptr);
        EXPECT_FALSE(modal(popup.get()));
    }
    // The tutorial's entry is the place button.
    placed = 0;
    ToyFactoryToyPopup* popup = show(31, false, false);
    ASSERT_NE(popup, nullptr);
    // Called directly and not through a tap, this runs the callback and closes within the call, so
    // no frames are stepped before the checks.
    popup->doOk();
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(ToyFactoryToyPopupTest, OnlyBothCallbacksReplaceTheOnesSet) {
    ToyFactoryToyPopup* popup = show(31, false, false);
    ASSERT_NE(popup, nullptr);
    int other = 0;
    // A pair with one half missing is dropped whole: neither call may replace its one valid
    // callback. The sell press then still reaches the counter set by show(), and the local one
    // stays at 0.
    popup->setSelector(engine::CallFunc::create([&other] { ++other; }), nullptr);
    popup->setSelector(nullptr, engine::CallFunc::create([&other] { ++other; }));
    press(popup, "btn_sell");
    EXPECT_EQ(sold, 1);
    EXPECT_EQ(other, 0);
}

TEST_F(ToyFactoryToyPopupTest, ATapBesideItKeepsItOpen) {
    ToyFactoryToyPopup* popup = show(31, false, false);
    ASSERT_NE(popup, nullptr);
    testkit::tapAt(engine::Vec2(20.f, 20.f));
    // The same three frames a button press is given, so a callback or a close set off by the tap
    // would have happened by now.
    step(3);
    EXPECT_EQ(shown(), popup);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(placed + sold, 0);
}

TEST_F(ToyFactoryToyPopupTest, RightAfterTheOpeningSceneItPlaysTheResultAndGivesTheTutorialItsTurn) {
    // With 1 finished, tutorial 2 is due; with 1 and 2 finished, 5; with all three, none. The last
    // case has the progress of the first but comes from a slot tap, so nothing starts although 2
    // is due.
    const struct {
        const char* label;
        const char* progress;
        bool afterOpen;
        int tutorial;
    } cases[] = {{"first toy not yet shown", "1:3:T,", true, 2},
                 {"first toy shown, placing not yet", "1:3:T,2:5:T,", true, 5},
                 {"both done", "1:3:T,2:5:T,5:2:T,", true, 0},
                 {"from a slot tap", "1:3:T,", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A tutorial started by the previous case would still be reported as running, so it is
        // ended before the new progress is set. The progress in turn must be in place before
        // show(), since opening the popup is what starts a tutorial.
        testkit::endTutorial();
        townTutorials(c.progress);
        ToyFactoryToyPopup* popup = show(31, true, c.afterOpen);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(running(popup), c.afterOpen ? "effect_result" : "ok");
        EXPECT_EQ(runningTutorial(), c.tutorial);
        popup->close();
    }
}

TEST_F(ToyFactoryToyPopupTest, ThePlaceButtonsWorldPosition) {
    ToyFactoryToyPopup* popup = show(31, false, false);
    ASSERT_NE(popup, nullptr);
    engine::Node* place = CommonUtil::getChildByName<engine::Node>(popup, "btn_place");
    ASSERT_NE(place, nullptr);
    // A node's position is given in its parent's space, so the parent does the conversion; using
    // the button itself would add its offset twice.
    EXPECT_EQ(popup->getPlaceBtnPos(), place->getParent()->convertToWorldSpace(place->getPosition()));
    EXPECT_NE(popup->getPlaceBtnPos(), engine::Vec2::ZERO);

    // create() skips the layout, so this popup has no place button. The position then falls back
    // to zero, and no missing node is touched.
    ToyFactoryToyPopup* bare = ToyFactoryToyPopup::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getPlaceBtnPos(), engine::Vec2::ZERO);
}

TEST_F(ToyFactoryToyPopupTest, ANullToyChangesNothingAndAnotherRootGivesNone) {
    ToyFactoryToyPopup* popup = ToyFactoryToyPopup::createByCCB();
    ASSERT_NE(popup, nullptr);
    // The "new" flag is passed as true on purpose: without a toy the whole call is ignored, so the
    // mark stays hidden and no figure is added.
    popup->setToy(nullptr, true);
    EXPECT_EQ(popup->getToy(), nullptr);
    EXPECT_FALSE(visible(popup, "img_new"));
    EXPECT_EQ(CommonUtil::getChildByName<engine::Node>(popup, "node_toy")->getChildrenCount(), 0u);

    // Puts a layout with a plain Layer as root in place of the popup's own. The root is then not
    // of the popup's class, so creation logs the failure and returns null. It comes last because
    // later creations in this test would read the replaced layout too.
    testkit::addLayoutFile(ToyFactoryToyPopup::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(ToyFactoryToyPopup::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("ToyFactoryToyPopup loading failed."));
}

}  // namespace
