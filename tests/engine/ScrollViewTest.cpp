// Scroll views: content and view sizes, offsets set at once or over time, and drags along a direction.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/extensions/ScrollView.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using Direction = engine::ScrollView::Direction;

// The view is 100 x 100 and placed here, so it covers 50 to 150 on both axes, as long as its
// parent sits at the scene's origin.
const Vec2 kViewOrigin(50.f, 50.f);
// 50 + 100 / 2 on each axis. It has to follow a change of the origin or of the view size, or the
// touches below start off centre or miss the view.
const Vec2 kViewCentre(100.f, 100.f);  // world

// Writes down the offset at every scroll.
class OffsetRecorder : public engine::ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }

    // One entry per callback, in order, so the size doubles as the number of scrolls so far.
    std::vector<Vec2> offsets;
};

class ScrollViewTest : public testkit::EngineTest {
protected:
    // A 100 x 100 view on 300 x 300 content at kViewOrigin in the scene.
    ScrollView* makeView() {
        ScrollView* view = ScrollView::create(Size(100.f, 100.f));
        view->setContentSize(Size(300.f, 300.f));
        view->setPosition(kViewOrigin);
        // The delegate is a member of the fixture and so lasts through the whole test body. It is
        // set before a test moves the offset, so the count of scrolls starts at zero there.
        view->setDelegate(&recorder);
        scene()->addChild(view);
        return view;
    }

    OffsetRecorder recorder;
};

TEST_F(ScrollViewTest, TheViewSizeIsItsOwnAndTheContentSizeItsContainers) {
    ScrollView* view = makeView();

    EXPECT_EQ(view->getViewSize(), Size(100.f, 100.f));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(300.f, 300.f));
    EXPECT_EQ(view->getContentSize(), Size(300.f, 300.f));
    EXPECT_EQ(view->getContainer()->getParent(), view);
    // The lowest offset is view size minus content size: 100 - 300 = -200 on both axes. There the
    // far edge of the content meets the far edge of the view.
    EXPECT_EQ(view->minContainerOffset(), Vec2(-200.f, -200.f));
    EXPECT_EQ(view->getDirection(), Direction::BOTH);
    EXPECT_TRUE(view->isTouchEnabled());
}

TEST_F(ScrollViewTest, AGivenContainerIsTheContent) {
    engine::Node* content = engine::Node::create();
    content->setContentSize(Size(80.f, 400.f));
    ScrollView* view = ScrollView::create(Size(100.f, 100.f), content);

    EXPECT_EQ(view->getContainer(), content);
    // The same subtraction for each axis by itself: 100 - 80 = 20 and 100 - 400 = -300. Content
    // narrower than the view gives a positive minimum.
    EXPECT_EQ(view->minContainerOffset(), Vec2(20.f, -300.f));
}

// --- offsets over time --------------------------------------------------------------------------

struct AnimationCase {
    const char* name;
    std::function<void(ScrollView*, const Vec2&)> start;
    // Half a second is 30 frames. The animated setter names no duration; its 9 frames make 0.15 s.
    int frames;  // at 1/60 s until the offset lands
};

class ScrollAnimation : public ScrollViewTest, public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(ScrollAnimation, TheOffsetMovesFromTheNextFrameOnAndScrollsEveryFrame) {
    const AnimationCase& c = GetParam();
    ScrollView* view = makeView();
    const Vec2 target(-120.f, -60.f);

    c.start(view, target);
    EXPECT_EQ(view->getContentOffset(), Vec2(0.f, 0.f)) << "an action starts moving in the next frame";
    // Starting the animation must not call the delegate, or the counts below would be one too
    // high.
    EXPECT_TRUE(recorder.offsets.empty());

    // Stops one frame short of the end: 8 scrolls for the case of 9 frames, 29 for the case of 30.
    // The offset then has to lie strictly between start and target.
    step(c.frames - 1);
    ASSERT_EQ(recorder.offsets.size(), static_cast<std::size_t>(c.frames - 1));
    EXPECT_LT(view->getContentOffset().x, 0.f);
    EXPECT_GT(view->getContentOffset().x, target.x);
    // Pins the movement to a constant speed. With 9 frames, 9 / 2 is 4 in whole numbers, so the
    // fourth entry (index 3) must be 4/9 of the target, about (-53.33, -26.67). With 30 frames,
    // the fifteenth entry must be half of it, (-60, -30).
    const float halfway = static_cast<float>(c.frames / 2) / static_cast<float>(c.frames);
    EXPECT_TRUE(recorder.offsets[static_cast<std::size_t>(c.frames / 2 - 1)].equals(target * halfway, 1e-2f));

    step();
    EXPECT_EQ(view->getContentOffset(), target);
    // Frames after the landing must add no entry, so the total stays at the number of frames of
    // the animation.
    step(5);
    EXPECT_EQ(recorder.offsets.size(), static_cast<std::size_t>(c.frames)) << "no scrolling after the end";
}

INSTANTIATE_TEST_SUITE_P(
    ScrollView, ScrollAnimation,
    ::testing::Values(AnimationCase{"Animated", [](ScrollView* v, const Vec2& to) { v->setContentOffset(to, true); },
                                    9},
                      AnimationCase{"OverHalfASecond",
                                    [](ScrollView* v, const Vec2& to) { v->setContentOffsetInDuration(to, 0.5); }, 30}),
    testkit::CaseName());

// One way to break into a running animation. The function acts on the view and returns the offset
// that has to hold from then on.
struct InterruptCase {
    const char* name;
    // Gives where the offset must stay.
    std::function<Vec2(ScrollView*)> interrupt;
};

class ScrollInterrupt : public ScrollViewTest, public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(ScrollInterrupt, AnAnimationStopsForALaterOffsetOrAFinger) {
    ScrollView* view = makeView();
    // This takes 30 frames, so after the 3 steps the offset is near (-10, -10), with 27 frames
    // still to go.
    view->setContentOffsetInDuration(Vec2(-100.f, -100.f), 0.5);
    step(3);

    const Vec2 landsAt = GetParam().interrupt(view);
    // Long enough for the first animation to have finished had it gone on (27 frames), and for the
    // 9 frames of an animation that replaced it. A survivor would therefore show as (-100, -100).
    step(40);

    EXPECT_EQ(view->getContentOffset(), landsAt);
}

INSTANTIATE_TEST_SUITE_P(
    ScrollView, ScrollInterrupt,
    ::testing::Values(InterruptCase{"SetAtOnce",
                                    [](ScrollView* v) {
                                        // About where the animation has got to by now, so the
                                        // offset hardly jumps; what matters is that it no longer
                                        // leaves.
                                        v->setContentOffset(Vec2(-10.f, -10.f));
                                        return Vec2(-10.f, -10.f);
                                    }},
                      InterruptCase{"AnotherAnimation",
                                    [](ScrollView* v) {
                                        // Its y differs from the first target's, so a leftover of
                                        // the old animation would show on that axis too.
                                        v->setContentOffset(Vec2(-50.f, 0.f), true);
                                        return Vec2(-50.f, 0.f);
                                    }},
                      InterruptCase{"Tap",
                                    [](ScrollView* v) {
                                        testkit::tapAt(kViewCentre);
                                        // Read after the tap, since the finger itself stops the
                                        // movement and the place where it stops is the expected
                                        // one.
                                        return v->getContentOffset();
                                    }}),
    testkit::CaseName());

// --- drags --------------------------------------------------------------------------------------

struct DragCase {
    const char* name;
    Direction direction;
    Vec2 move;
    Vec2 whileDown;
    Vec2 afterRelease;
};

class ScrollDrag : public ScrollViewTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollDrag, TheOffsetFollowsTheFingerAlongTheDirectionAndIsClampedOnRelease) {
    const DragCase& c = GetParam();
    ScrollView* view = makeView();
    view->setDirection(c.direction);
    // The middle of the range from -200 to 0, which leaves 100 of room both ways on both axes.
    view->setContentOffset(Vec2(-100.f, -100.f));

    testkit::touchDown(0, kViewCentre);
    // Positions are absolute: the second move ends at the full distance from the press, not at one
    // and a half times it.
    testkit::touchMove(0, kViewCentre + c.move * 0.5f);
    testkit::touchMove(0, kViewCentre + c.move);
    EXPECT_TRUE(view->isDragging());
    EXPECT_EQ(view->getContentOffset(), c.whileDown);
    testkit::touchUp(0);

    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->getContentOffset(), c.afterRelease);
    EXPECT_EQ(view->getTouchCount(), 0);
}

// The finger's movement is added to the offset on the axes that the direction allows. Horizontal:
// x goes from -100 + 30 to -70 and y stays at -100. PastBothLimits: -100 + 150 = 50 and -100 - 150
// = -250 hold while the finger is down, then release brings them back to 0 and -200.
INSTANTIATE_TEST_SUITE_P(
    ScrollView, ScrollDrag,
    ::testing::Values(DragCase{"Horizontal", Direction::HORIZONTAL, Vec2(30.f, -20.f), Vec2(-70.f, -100.f),
                               Vec2(-70.f, -100.f)},
                      DragCase{"Vertical", Direction::VERTICAL, Vec2(30.f, -20.f), Vec2(-100.f, -120.f),
                               Vec2(-100.f, -120.f)},
                      DragCase{"Both", Direction::BOTH, Vec2(30.f, -20.f), Vec2(-70.f, -120.f), Vec2(-70.f, -120.f)},
                      DragCase{"PastBothLimits", Direction::BOTH, Vec2(150.f, -150.f), Vec2(50.f, -250.f),
                               Vec2(0.f, -200.f)}),
    testkit::CaseName());

TEST_F(ScrollViewTest, ShortContentGoesBackToTheTopOnRelease) {
    ScrollView* view = makeView();
    view->setContentSize(Size(60.f, 40.f));
    // An offset that is neither the start nor the expected end, so the release has to move the
    // content on both axes.
    view->setContentOffset(Vec2(5.f, 5.f));

    testkit::tapAt(kViewCentre);

    // The content is 60 x 40, smaller than the view both ways. It ends at the left edge, x = 0,
    // and at the top, y = 100 - 40 = 60.
    EXPECT_EQ(view->getContentOffset(), Vec2(0.f, 60.f));
}

// A view that is hidden, itself or through a parent, leaves the touch to what lies beneath.
TEST_F(ScrollViewTest, HiddenViewClaimsNoTouch) {
    struct Case {
        const char* name;
        bool viewShown;
        bool parentShown;
        int claimed;
    };
    // The first row shows that the touch does reach the view when nothing is hidden; without it
    // the two zeros would prove little.
    const Case cases[] = {{"shown", true, true, 1}, {"hidden", false, true, 0}, {"in a hidden parent", true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* parent = engine::Node::create();
        scene()->addChild(parent);
        ScrollView* view = makeView();
        // Keeps the view alive between its two parents, since removal gives up the scene's
        // reference. The release comes after the new parent has taken its own.
        view->retain();
        view->removeFromParent();
        parent->addChild(view);
        view->release();
        view->setVisible(c.viewShown);
        parent->setVisible(c.parentShown);
        testkit::touchDown(0, kViewCentre);
        // Counted while the finger is still down, because lifting it brings the count back to zero
        // in any case.
        EXPECT_EQ(view->getTouchCount(), c.claimed);
        testkit::touchUp(0);
        // Takes this round's view out of the scene, so that the next round's touch at the same
        // point finds only its own.
        parent->removeFromParent();
    }
}

}  // namespace
