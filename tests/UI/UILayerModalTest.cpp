/*
 * Drives popups read from layout files through member binding, the open and close cycle, the
 * manager's modal stack and touch routing. A test usually adds a ProbePopup to the scene, opens
 * it, injects touches and then reads the probe's counters, the popup's state or the stack in
 * UILayerMgr. Entering the scene and opening are separate steps: a popup that was added but not
 * opened is invisible and is not on the stack. Closing can destroy a popup, so tests call step()
 * and then ask the manager or the scene, or hold the popup in a RefPtr if they must still read it.
 */
#include "UI/UILayerModal.h"

#include <climits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/events/Touch.h"
#include "engine/sprites/LayerColor.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "platform/android/log.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

// The centre of the board that popupLayout places; kOffBoard lies left of and below its box, so a
// tap there counts as a background tap.
const Vec2 kOnBoard(284.f, 160.f);
const Vec2 kOffBoard(40.f, 40.f);
// Stops before the line number, so the match does not depend on where in the source the fault is
// logged.
const char* const kBindingFault = "Classes/UI/UILayerModal function:onAssignCCBMemberVariable line:";

class UILayerModalTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        // Drops earlier output, so that a binding fault found later was logged by the test itself.
        platform::androidLog().clear();
    }
    static bool bindingFaultLogged() { return platform::androidLog().contains(kBindingFault); }
};

// --- member binding -------------------------------------------------------------------------------

TEST_F(UILayerModalTest, BoundMembersAreHeldAndNamedAfterTheirMember) {
    // The extra children start with a comma because popupLayout appends them directly after its
    // own board entry.
    ProbePopup* popup = addPopup("held.ccbi", R"(,
        {"kind": "LayerColor", "member": "bg_custom", "name": "dimmer", "size": [568, 320]})");
    ASSERT_NE(popup, nullptr);
    engine::Scale9Sprite* board = popup->getBoard();
    engine::LayerColor* custom = popup->getBGCustom();
    ASSERT_NE(board, nullptr);
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(board->getName(), "board");
    EXPECT_EQ(custom->getName(), "bg_custom");
    EXPECT_FALSE(bindingFaultLogged());

    // Taken out of the tree, the members stay valid for the popup's life.
    board->removeFromParent();
    custom->removeFromParent();
    step();
    // The one reference left is the popup's own; the tree's reference went with removeFromParent.
    EXPECT_EQ(board->getReferenceCount(), 1u);
    EXPECT_EQ(popup->getBoard(), board);
}

TEST_F(UILayerModalTest, BindingRulesForRepeatedAndWrongMembers) {
    // Each row must log a fault. In the first, the board at (10, 10) wins over the layout's board
    // at (284, 160). In the second, a Sprite named board leaves the popup with no board at all,
    // although a valid one was read before it. In the third, a wrong backdrop is refused and the
    // board stays bound.
    const struct {
        const char* name;
        const char* children;  // after the layout's own nine-patch board
        bool boardBound;
        Vec2 boardPosition;  // of the node bound, when one is
        bool customBound;
    } cases[] = {
        {"second board replaces the first", R"(, {"kind": "Scale9Sprite", "member": "board", "position": [10, 10],
             "size": [20, 20]})", true, Vec2(10.f, 10.f), false},
        {"board of another class", R"(, {"kind": "Sprite", "member": "board", "texture": "dummy.png"})", false,
         Vec2(), false},
        {"backdrop of another class", R"(, {"kind": "Scale9Sprite", "member": "bg_custom", "size": [5, 5]})", true,
         Vec2(284.f, 160.f), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the fault logged by the previous row would satisfy the check in the next
        // one.
        platform::androidLog().clear();
        ProbePopup* popup = addPopup(std::string(c.name) + ".ccbi", c.children);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(bindingFaultLogged());
        // Has to be an ASSERT: the lines below dereference the board when the row expects one.
        ASSERT_EQ(popup->getBoard() != nullptr, c.boardBound);
        if (c.boardBound) {
            EXPECT_EQ(popup->getBoard()->getPosition(), c.boardPosition);
            EXPECT_EQ(popup->getBoard()->getName(), "board");
        }
        EXPECT_EQ(popup->getBGCustom() != nullptr, c.customBound);
        popup->removeFromParent();
    }
}

// Rebinding must give up the popup's reference to the old board. The old one then counts 1, for
// its parent, while the bound one counts 2, for its parent and the popup's member.
TEST_F(UILayerModalTest, ReplacedMemberIsReleased) {
    ProbePopup* popup = addPopup("rebound.ccbi", R"(, {"kind": "Scale9Sprite", "member": "board", "size": [20, 20]})");
    ASSERT_NE(popup, nullptr);
    // The first board is now only a child of the popup.
    engine::Node* first = nullptr;
    for (engine::Scale9Sprite* board : testkit::childrenOf<engine::Scale9Sprite>(popup)) {
        if (board != popup->getBoard()) first = board;
    }
    ASSERT_NE(first, nullptr);
    step();
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(popup->getBoard()->getReferenceCount(), 2u);
}

TEST_F(UILayerModalTest, OtherNamesAndOtherTargetsAreNotBound) {
    // Neither object joins the scene, so the RefPtrs are what keeps them alive through the test.
    engine::RefPtr<ProbePopup> popup = ProbePopup::create();
    engine::RefPtr<engine::Scale9Sprite> board = engine::Scale9Sprite::create();
    // The refused calls come first, so the null board after them shows that neither a foreign name
    // nor a foreign target bound anything.
    EXPECT_FALSE(popup->onAssignCCBMemberVariable(popup.get(), "panel", board.get()));
    EXPECT_FALSE(popup->onAssignCCBMemberVariable(board.get(), "board", board.get()));
    EXPECT_EQ(popup->getBoard(), nullptr);
    EXPECT_TRUE(popup->onAssignCCBMemberVariable(popup.get(), "board", board.get()));
    EXPECT_EQ(popup->getBoard(), board.get());
}

TEST_F(UILayerModalTest, ClassIdComesFromTheLayout) {
    testkit::addLayoutFile("with_id.ccbi", popupLayout("ProbePopup", "", "ShopUI"));
    ProbePopup* popup = createByCCB<ProbePopup>("ProbePopup", "with_id.ccbi");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getClassId(), "ShopUI");
}

// Callers must check for null: both a root that is not a ProbePopup and a file that does not exist
// give no popup rather than a partly built one.
TEST_F(UILayerModalTest, LayoutOfAnotherRootClassGivesNoPopup) {
    testkit::addLayoutFile("other_root.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(createByCCB<ProbePopup>("ProbePopup", "other_root.ccbi"), nullptr);
    EXPECT_EQ(createByCCB<ProbePopup>("ProbePopup", "missing.ccbi"), nullptr);
}

// --- life cycle and the modal stack ------------------------------------------------------------------

TEST_F(UILayerModalTest, EnterRegistersTheClassNameAndMakesTheDefaultBackdrop) {
    // The popup is never opened here, so the registration, the log entry and the backdrop all come
    // from entering the scene alone.
    ProbePopup* popup = addPopup("plain.ccbi");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getClassName(), "ProbePopup");
    EXPECT_TRUE(UILayerMgr::instance()->isAliveLayer("ProbePopup"));
    EXPECT_TRUE(engineLogContains("ProbePopup onEnter"));
    engine::Sprite* backdrop = popup->getBG();
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->getParent(), popup);
    // The lowest possible order keeps the backdrop behind the board and the popup's other
    // children.
    EXPECT_EQ(backdrop->getLocalZOrder(), INT_MIN);
    EXPECT_EQ(backdrop->getAnchorPoint(), Vec2(0.f, 0.f));
    const engine::Rect box = backdrop->getBoundingBox();
    EXPECT_FLOAT_EQ(box.size.width, 568.f);
    EXPECT_FLOAT_EQ(box.size.height, 320.f);

    // The popup may be destroyed by this, so the checks after it use the class name and the log,
    // not the pointer.
    popup->removeFromParent();
    EXPECT_FALSE(UILayerMgr::instance()->isAliveLayer("ProbePopup"));
    EXPECT_TRUE(engineLogContains("ProbePopup onExit"));
}

TEST_F(UILayerModalTest, CustomBackdropReplacesTheDefaultOne) {
    ProbePopup* popup = addPopup("custom_bg.ccbi", R"(,
        {"kind": "LayerColor", "member": "bg_custom", "size": [568, 320]})");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getBG(), nullptr);
    EXPECT_NE(popup->getBGCustom(), nullptr);
}

TEST_F(UILayerModalTest, OnlyTheTopPopupShowsItsBackdrop) {
    // One popup has the default backdrop and the other a bound one, so the switch is checked for
    // both kinds.
    ProbePopup* a = addPopup("a.ccbi");
    ProbePopup* b = addPopup("b.ccbi", R"(, {"kind": "LayerColor", "member": "bg_custom", "size": [568, 320]})");
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(a->open());
    ASSERT_TRUE(b->open());
    EXPECT_FALSE(a->getBG()->isVisible());
    EXPECT_TRUE(b->getBGCustom()->isVisible());
    EXPECT_EQ(UILayerMgr::instance()->getTopUiLayerModal(), b);

    EXPECT_TRUE(b->close());
    EXPECT_TRUE(a->getBG()->isVisible());
    EXPECT_EQ(UILayerMgr::instance()->getTopUiLayerModal(), a);
}

TEST_F(UILayerModalTest, ClosingALowerPopupLeavesTheTopOneAsItIs) {
    ProbePopup* a = addPopup("a.ccbi");
    ProbePopup* b = addPopup("b.ccbi");
    ProbePopup* c = addPopup("c.ccbi");
    a->open();
    b->open();
    c->open();
    // Pins b's backdrop as hidden before the close. If closing a refreshed every backdrop, or
    // showed that of the popup next to it, the check on b below would fail.
    b->getBG()->setVisible(false);

    EXPECT_TRUE(a->close());
    EXPECT_TRUE(c->getBG()->isVisible());
    EXPECT_FALSE(b->getBG()->isVisible());
    // Closing takes a out of the middle of nothing but the bottom of the stack; the order of the
    // others, oldest first, is kept.
    EXPECT_EQ(UILayerMgr::instance()->getUiLayerModals(), (std::vector<UILayerModal*>{b, c}));
}

TEST_F(UILayerModalTest, CloseDestroysThePopupAndASecondCloseIsRefused) {
    // One full life of a popup. A close before the first open is refused, and so is a second open,
    // which therefore leaves the refresh count at 1.
    const auto openAndClose = [this] {
        ProbePopup* popup = addPopup("once.ccbi");
        EXPECT_FALSE(popup->close());
        ASSERT_TRUE(popup->open());
        EXPECT_FALSE(popup->open());
        EXPECT_EQ(popup->probe.refreshed, 1);
        EXPECT_TRUE(popup->close());
        // Lets the closed popup be destroyed before live references are counted.
        step();
    };
    // The first round makes what stays (the screen log, the backdrop's texture).
    openAndClose();
    // Taken after the warm-up round, so an equal count after the second round means that a whole
    // open and close cycle leaves no object behind.
    const std::size_t before = engine::debug::liveRefCount();
    openAndClose();
    EXPECT_TRUE(UILayerMgr::instance()->getUiLayerModals().empty());
    EXPECT_EQ(engine::debug::liveRefCount(), before);
}

// A popup whose refresh closes it while it opens is not open and must not stay on the stack.
TEST_F(UILayerModalTest, APopupItsOwnRefreshClosesIsNeitherOpenNorOnTheStack) {
    // The RefPtr keeps the popup alive after its own close, so that isOpen can still be read.
    engine::RefPtr<ProbePopup> popup(addPopup("closing.ccbi"));
    popup->probe.closeOnRefresh = true;
    EXPECT_FALSE(popup->open());
    EXPECT_FALSE(popup->isOpen());
    EXPECT_TRUE(UILayerMgr::instance()->getUiLayerModals().empty());
}

// A popup its parent removed without a close must not stay on the stack.
TEST_F(UILayerModalTest, PopupDestroyedWithoutCloseLeavesTheStack) {
    ProbePopup* a = addPopup("a.ccbi");
    ProbePopup* b = addPopup("b.ccbi");
    a->open();
    b->open();
    // Bypasses close, so the stack entry has to go by another route than the normal one. With b
    // gone, a is on top again and its backdrop must come back.
    b->removeFromParent();
    step();
    EXPECT_EQ(UILayerMgr::instance()->getUiLayerModals(), (std::vector<UILayerModal*>{a}));
    EXPECT_TRUE(a->getBG()->isVisible());
}

// Cleaning empties only the manager's list. The popup itself stays open and stays a child of the
// scene, so whoever cleans the queue still has to deal with the popups.
TEST_F(UILayerModalTest, QueueCleanForgetsPopupsWithoutClosingThem) {
    ProbePopup* popup = addPopup("kept.ccbi");
    popup->open();
    UILayerMgr::instance()->uiLayerModalQueueClean();
    EXPECT_TRUE(UILayerMgr::instance()->getUiLayerModals().empty());
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->getParent(), scene());
}

// --- touches --------------------------------------------------------------------------------------

TEST_F(UILayerModalTest, BackgroundTapClosesOnlyAPopupThatKeptItsFlag) {
    const struct {
        const char* name;
        bool staying;
    } cases[] = {{"closes on background", false}, {"cleared its flag", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UILayerModal* popup = c.staying ? static_cast<UILayerModal*>(addPopup<StayingPopup>("stay.ccbi", "", "StayingPopup"))
                                        : addPopup("leave.ccbi");
        ASSERT_NE(popup, nullptr);
        popup->open();
        // Clearing the flag shows up as a missing touch listener: the staying popup has nothing
        // through which a background tap could close it.
        EXPECT_EQ(popup->getTouchListener() != nullptr, !c.staying);

        testkit::tapAt(kOffBoard);
        step();
        // In the first row the popup has been closed by now, so only its address is passed on; it
        // is dereferenced only in the row where it stays.
        EXPECT_EQ(UILayerMgr::instance()->contains(popup), c.staying);
        if (c.staying) {
            EXPECT_TRUE(popup->isOpen());
            popup->close();
        }
    }
}

// A tap is a press and a release at the same point, hence one began and one ended.
TEST_F(UILayerModalTest, TapOnTheBoardReachesTheBoardHandlersAndKeepsThePopup) {
    ProbePopup* popup = addPopup("board.ccbi");
    popup->open();
    testkit::tapAt(kOnBoard);
    EXPECT_EQ(popup->probe.began, 1);
    EXPECT_EQ(popup->probe.ended, 1);
    EXPECT_TRUE(popup->isOpen());
}

// The place where the touch begins decides: this drag is released at the board's centre and still
// closes the popup.
TEST_F(UILayerModalTest, GestureOffTheBoardClosesWhereverItEnds) {
    ProbePopup* popup = addPopup("drag_in.ccbi");
    popup->open();
    testkit::drag(kOffBoard, kOnBoard);
    step();
    EXPECT_TRUE(UILayerMgr::instance()->getUiLayerModals().empty());
}

// A refusal ends the board's share of the gesture. If began refuses, no move or end follows; if
// the first move refuses, that move is counted, so moved is 1, and the other three and the end are
// not delivered. The popup stays open in each row, because the gesture began on the board.
TEST_F(UILayerModalTest, BoardGestureStopsReachingTheBoardOnceAHandlerRefuses) {
    const struct {
        const char* name;
        bool beganAnswer;
        bool movedAnswer;
        int moved;
        int ended;
    } cases[] = {
        {"all accepted", true, true, 4, 1},
        {"began refused", false, true, 0, 0},
        {"first move refused", true, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProbePopup* popup = addPopup("gesture.ccbi");
        popup->probe.beganAnswer = c.beganAnswer;
        popup->probe.movedAnswer = c.movedAnswer;
        popup->open();
        // Four moves to x 324, still left of the board's edge at 384, so the finger never leaves
        // the board.
        testkit::drag(kOnBoard, kOnBoard + Vec2(40.f, 0.f), 4);
        EXPECT_EQ(popup->probe.began, 1);
        EXPECT_EQ(popup->probe.moved, c.moved);
        EXPECT_EQ(popup->probe.ended, c.ended);
        EXPECT_TRUE(popup->isOpen());
        // Leaves no open popup behind to take the touches of the next row.
        popup->close();
    }
}

// Finger 0 begins off the board and makes this a background gesture. Finger 1 lands on the board
// and raises the touch count to 2, but its began and moved do not reach the board handlers.
// Lifting finger 0 closes nothing; the popup goes when finger 1, the last one, is lifted.
TEST_F(UILayerModalTest, SecondFingerIsRecordedButTheBackgroundWaitsForTheLastFinger) {
    ProbePopup* popup = addPopup("fingers.ccbi");
    popup->open();
    testkit::touchDown(0, kOffBoard);
    testkit::touchDown(1, kOnBoard);
    EXPECT_EQ(popup->getTouchCount(), 2);
    EXPECT_EQ(popup->probe.began, 0);
    testkit::touchMove(1, kOnBoard + Vec2(5.f, 0.f));
    EXPECT_EQ(popup->probe.moved, 0);
    testkit::touchUp(0);
    EXPECT_TRUE(popup->isOpen());
    testkit::touchUp(1);
    step();
    EXPECT_TRUE(UILayerMgr::instance()->getUiLayerModals().empty());
}

// Cancelling is not a release: on the board it calls the cancelled handler and not the ended one,
// and off the board it does not count as a background tap.
TEST_F(UILayerModalTest, CancelEndsABoardGestureWithoutClosing) {
    ProbePopup* popup = addPopup("cancel.ccbi");
    popup->open();
    testkit::touchDown(0, kOnBoard);
    testkit::touchCancel(0);
    EXPECT_EQ(popup->probe.cancelled, 1);
    EXPECT_EQ(popup->probe.ended, 0);
    testkit::touchDown(0, kOffBoard);
    testkit::touchCancel(0);
    EXPECT_TRUE(popup->isOpen());
}

TEST_F(UILayerModalTest, InvisiblePopupClaimsNoTouch) {
    // Added but not opened, which leaves the popup invisible; the tap would close an open one.
    ProbePopup* popup = addPopup("hidden.ccbi");
    testkit::tapAt(kOffBoard);
    EXPECT_EQ(popup->getTouchCount(), 0);
    EXPECT_EQ(popup->getParent(), scene());
}

// A board handler that closes the popup releases it while its own touch handler runs.
TEST_F(UILayerModalTest, BoardHandlerMayCloseThePopup) {
    ProbePopup* popup = addPopup("self_close.ccbi");
    popup->probe.closeOnEnded = true;
    popup->open();
    testkit::tapAt(kOnBoard);
    // Lets the popup that closed itself be destroyed, so a fault in releasing it during its own
    // touch would surface here.
    step();
    EXPECT_TRUE(UILayerMgr::instance()->getUiLayerModals().empty());
    EXPECT_TRUE(scene()->getChildren().empty());
}

// The board is scaled about its centre at x 284. At scale 1 it spans 184..384, so 380 hits and 390
// misses; at scale 2 it spans 84..484, so 470 hits and 490 misses. Mirrored by -1 it covers the
// same span, so 200 still hits. At scale 0 it has no width and even its centre misses.
TEST_F(UILayerModalTest, BoardHitTestUsesTheUnscaledBox) {
    ProbePopup* popup = addPopup("scaled.ccbi");
    engine::Scale9Sprite* board = popup->getBoard();
    const struct {
        float scaleX;
        float scaleY;
        Vec2 at;
        bool hit;
    } cases[] = {
        {1.f, 1.f, Vec2(380.f, 200.f), true},  {1.f, 1.f, Vec2(390.f, 160.f), false},
        {2.f, 1.f, Vec2(470.f, 160.f), true},  {2.f, 1.f, Vec2(490.f, 160.f), false},
        {-1.f, 1.f, Vec2(200.f, 160.f), true}, {0.f, 1.f, Vec2(284.f, 160.f), false},
    };
    // The touch is built by hand and passed straight to the hit test, so the popup needs neither
    // to be open nor to receive events.
    engine::RefPtr<engine::Touch> touch = engine::Touch::create();
    for (const auto& c : cases) {
        board->setScale(c.scaleX, c.scaleY);
        touch->setTouchInfo(0, c.at, c.at);
        EXPECT_EQ(popup->isBoardTouched(touch.get()), c.hit) << c.scaleX << " " << c.at.x;
    }
}

}  // namespace
