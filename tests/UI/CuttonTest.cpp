/*
 * Checks a full-screen curtain layer that is built from a layout and closed by a tap on its
 * backdrop. The tests cover what gets bound from the layout, how the backdrop is stretched and how
 * a foreign layout is refused. The curtain must be opened before a tap or a close has any effect.
 */
#include "UI/Cutton.h"

#include "UI/UILayerMgr.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

class CuttonTest : public UILayerFixture {};

TEST_F(CuttonTest, BindsItsOwnMembersOnlyAndStretchesTheBackdrop) {
    Cutton* curtain = Cutton::createByCCB();
    ASSERT_NE(curtain, nullptr);
    ASSERT_NE(curtain->getBackdrop(), nullptr);
    EXPECT_EQ(curtain->getBackdrop()->getName(), "bg");
    EXPECT_NE(curtain->getTitle(), nullptr);
    EXPECT_NE(curtain->getDesc(), nullptr);
    EXPECT_NE(curtain->getDesc2(), nullptr);
    // its picture stretched over the 568 x 320 design
    const engine::Size own = curtain->getBackdrop()->getContentSize();
    // Scale times the picture's own size gives the size on screen, so the check holds whatever
    // size the picture has.
    EXPECT_FLOAT_EQ(curtain->getBackdrop()->getScaleX() * own.width, 568.f);
    EXPECT_FLOAT_EQ(curtain->getBackdrop()->getScaleY() * own.height, 320.f);
    EXPECT_NE(curtain->getAnimationManager(), nullptr);
    // Creating the curtain does not attach it to anything; that is left to the caller.
    EXPECT_EQ(curtain->getParent(), nullptr);
}

TEST_F(CuttonTest, PopupNamesInItsLayoutAreNotBound) {
    // Replaces the curtain's layout with one that uses the popup's member names, which must leave
    // the board unset.
    testkit::addLayoutFile(Cutton::kLayoutFile, popupLayout("cutton"));
    Cutton* curtain = Cutton::createByCCB();
    ASSERT_NE(curtain, nullptr);
    EXPECT_EQ(curtain->getBoard(), nullptr);
}

TEST_F(CuttonTest, BackdropTapRunsTheCallbackOnceAndCloses) {
    Cutton* curtain = Cutton::createByCCB();
    ASSERT_NE(curtain, nullptr);
    scene()->addChild(curtain);
    int calls = 0;
    curtain->setCloseCallback([&calls] { ++calls; });
    EXPECT_FALSE(curtain->close());  // not open: nothing runs
    EXPECT_EQ(calls, 0);
    curtain->open();
    // The point lies well inside the 568 x 320 backdrop. The frame after it lets the tap take
    // effect before the result is checked.
    testkit::tapAt({100.f, 100.f});
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(UILayerMgr::instance()->contains(curtain));
}

TEST_F(CuttonTest, ForeignLayoutIsAFailedCheck) {
    // The root is a plain layer, not a curtain, so creation gives null and logs the failed check.
    testkit::addLayoutFile(Cutton::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(Cutton::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Cutton loading failed."));
}

}  // namespace
