/*
 * Drives a label that counts up to a target number, one simulated frame at a time, and checks the
 * value, step size and interval on the way. A roll is started with a from value, a target and an
 * interval, while the non-rolling setter puts a number up at once and also serves to set the
 * starting state. The step depends on the distance, and the interval grows close to the target so
 * that the count slows down.
 */
#include "UI/CountActionLabel.h"

#include <string>

#include "tests/UI/WidgetFixture.h"

namespace {

// Frames of 11 ms: one step per frame at the default 10 ms interval.
constexpr float kFrame = 0.011f;

// The label is put into the scene, so stepping frames is what moves the count.
class CountActionLabelTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        label = CountActionLabel::create();
        scene()->addChild(label);
    }
    // Frames until the label shows its target (at most maxFrames); the frames it took.
    int rollToTarget(int maxFrames = 2000) {
        int frames = 0;
        // The frame limit keeps a roll that never arrives from looping forever; the result is then
        // maxFrames.
        while (label->getCurrentValue() != label->getTargetValue() && frames < maxFrames) {
            step(1, kFrame);
            ++frames;
        }
        return frames;
    }

    CountActionLabel* label = nullptr;
};

TEST_F(CountActionLabelTest, RollThatDoesNotGoUpChangesNothing) {
    // The label shows 7, a number in neither pair, so taking over either end of a refused roll
    // would be noticed.
    label->setActionInfoNotRolling(7);
    for (auto [from, to] : {std::pair{5, 5}, std::pair{9, 3}}) {
        label->setActionInfo(from, to, 0);
        step(5, kFrame);
        EXPECT_EQ(label->getCurrentValue(), 7);
        EXPECT_EQ(label->getTargetValue(), 7);
        EXPECT_EQ(label->getString(), "7");
    }
}

TEST_F(CountActionLabelTest, RollToNineHundredNinetyNineSlowsDownAtTheEnd) {
    label->setActionInfo(0, 999, 0);
    EXPECT_EQ(label->getStep(), 10);
    EXPECT_EQ(label->getStepInterval(), 10);
    // 98 frames of step 10 reach 980, which is 98.1 % of the way and still at the normal pace.
    step(98, kFrame);
    EXPECT_EQ(label->getString(), "980");
    EXPECT_EQ(label->getStepInterval(), 10);
    step(1, kFrame);  // 990 is 99.1 % of the way
    EXPECT_EQ(label->getString(), "990");
    EXPECT_EQ(label->getStepInterval(), 15);
    step(1, kFrame);  // 11 ms do not pass 15
    EXPECT_EQ(label->getString(), "990");
    // The second frame brings the wait to 22 ms, past 15. A full step would give 1000, so the
    // value is held at the target 999.
    step(1, kFrame);
    EXPECT_EQ(label->getString(), "999");
    EXPECT_EQ(label->getStepInterval(), 20);
    step(10, kFrame);
    EXPECT_EQ(label->getString(), "999");
}

// The step is a tenth of the largest power of ten within the distance: 2500 gives 1000 / 10 = 100,
// and 99 gives 10 / 10 = 1.
TEST_F(CountActionLabelTest, StepGrowsWithTheDistance) {
    struct Case {
        int64_t to;
        int64_t step;
        const char* shown;
    };
    // A game's score passes 2^31.
    for (const Case& c : {Case{99, 1, "99"}, Case{100, 10, "100"}, Case{2500, 100, "2,500"},
                          Case{1234567, 100000, "1,234,567"}, Case{5000000000LL, 100000000LL, "5,000,000,000"}}) {
        SCOPED_TRACE(c.to);
        label->setActionInfoNotRolling(0);
        label->setActionInfo(0, c.to, 0);
        EXPECT_EQ(label->getStep(), c.step);
        rollToTarget();
        EXPECT_EQ(label->getString(), c.shown);
    }
}

TEST_F(CountActionLabelTest, RollStartsFromTheLowerOfFromAndTheShownNumber) {
    struct Case {
        int from;
        int startsAt;
    };
    // With 300 shown, a from value of 400 would jump ahead, so the roll starts at 300, while 100
    // is taken as it is. The distances 600 and 800 both give a step of 10.
    for (const Case& c : {Case{400, 300}, Case{100, 100}}) {
        SCOPED_TRACE(c.from);
        label->setActionInfoNotRolling(300);
        label->setActionInfo(c.from, 900, 0);
        EXPECT_EQ(label->getCurrentValue(), c.startsAt);
        step(1, kFrame);
        EXPECT_EQ(label->getCurrentValue(), c.startsAt + 10);
    }
}

TEST_F(CountActionLabelTest, SlowIntervalIsNeverLengthened) {
    label->setActionInfo(0, 50, 100);
    // Nine frames make 99 ms, which does not pass 100, so each step takes ten frames. The slower
    // end intervals of 15 and 20 must not replace the longer 100.
    EXPECT_EQ(rollToTarget(), 500);  // 50 steps, each after 110 ms
    EXPECT_EQ(label->getStepInterval(), 100);
}

// With a target of 0, progress cannot be measured as a share of the target. Fifty steps of 1 take
// one frame each, with no slowdown at the end.
TEST_F(CountActionLabelTest, RollUpToZeroKeepsItsPace) {
    label->setActionInfoNotRolling(-50);
    label->setActionInfo(-50, 0, 0);
    EXPECT_EQ(rollToTarget(), 50);
    EXPECT_EQ(label->getString(), "0");
    EXPECT_EQ(label->getStepInterval(), 10);
}

TEST_F(CountActionLabelTest, NotRollingShowsTheValueAtOnceAndEndsARoll) {
    label->setActionInfo(0, 5000, 0);
    step(3, kFrame);
    // Three frames into the roll, both the value and the target are replaced, so the ten frames
    // that follow have nothing left to count.
    label->setActionInfoNotRolling(1234);
    step(10, kFrame);
    EXPECT_EQ(label->getString(), "1,234");
    EXPECT_EQ(label->getTargetValue(), 1234);
}

TEST_F(CountActionLabelTest, LayoutMakesTheRollingLabel) {
    testkit::addLayoutFile("score.ccbi", R"({"layout": 1, "root": {"kind": "Label", "class": "CountActionLabel",
        "systemFont": "Helvetica", "text": "0"}})");
    engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
    // The loader has to be registered before the layout is read, since the layout asks for the
    // class by this name.
    library->registerNodeLoader("CountActionLabel", CountActionLabelLoader::loader());
    auto* loaded = dynamic_cast<CountActionLabel*>(testkit::readLayout("score.ccbi", library));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getCurrentValue(), 0);
    EXPECT_EQ(loaded->getTargetValue(), 0);
}

}  // namespace
