// What the wrapped action sees through each ease at progress 0, 0.25, 0.5 and 1.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <new>
#include <vector>

#include "engine/actions/ActionEase.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::ActionInterval;

// Records the progress it is given.
class ProgressProbe : public ActionInterval {
public:
    static ProgressProbe* create() {
        auto* probe = new (std::nothrow) ProgressProbe();
        probe->autorelease();
        return probe;
    }
    void update(float t) override { seen = t; }
    // Starts far outside the expected values, so an ease that never passes progress on fails even
    // at 0, where 0 is expected.
    float seen = -100.f;

private:
    ProgressProbe() : ActionInterval(1.0) {}
};

class EaseCurves : public testkit::EngineTest {};

TEST_F(EaseCurves, WrappedActionSeesTheEasedProgress) {
    struct Case {
        const char* name;
        // The factories take different parameters, a rate, a period or none, so each case binds
        // its own and leaves only the action open.
        std::function<ActionInterval*(ActionInterval*)> wrap;
        std::array<float, 4> expected;  // at 0, 0.25, 0.5, 1
    };
    // With rate 2, ease-in squares the progress (0.25 gives 0.0625) and ease-out takes the root
    // (0.25 gives 0.5). The in and out forms mirror each other: bounce out is 0.765625 at the
    // middle and bounce in is 1 - 0.765625 = 0.234375. The in-out forms pass through 0.5 there.
    // Back and elastic leave the range from 0 to 1 on purpose, so the progress must not be
    // clamped.
    const std::vector<Case> cases = {
        {"in, rate 2", [](ActionInterval* a) { return engine::EaseIn::create(a, 2.f); }, {0.f, 0.0625f, 0.25f, 1.f}},
        {"in, rate 3", [](ActionInterval* a) { return engine::EaseIn::create(a, 3.f); },
         {0.f, 0.015625f, 0.125f, 1.f}},
        {"out, rate 2", [](ActionInterval* a) { return engine::EaseOut::create(a, 2.f); },
         {0.f, 0.5f, 0.70710678f, 1.f}},
        {"in-out, rate 2", [](ActionInterval* a) { return engine::EaseInOut::create(a, 2.f); },
         {0.f, 0.125f, 0.5f, 1.f}},
        {"in-out, rate 3", [](ActionInterval* a) { return engine::EaseInOut::create(a, 3.f); },
         {0.f, 0.0625f, 0.5f, 1.f}},
        {"back in", [](ActionInterval* a) { return engine::EaseBackIn::create(a); },
         {0.f, -0.06413656f, -0.08769750f, 1.f}},
        {"back out", [](ActionInterval* a) { return engine::EaseBackOut::create(a); },
         {0.f, 0.81740969f, 1.08769750f, 1.f}},
        {"back in-out", [](ActionInterval* a) { return engine::EaseBackInOut::create(a); },
         {0.f, -0.09968184f, 0.5f, 1.f}},
        {"bounce in", [](ActionInterval* a) { return engine::EaseBounceIn::create(a); },
         {0.f, 0.02734375f, 0.234375f, 1.f}},
        {"bounce out", [](ActionInterval* a) { return engine::EaseBounceOut::create(a); },
         {0.f, 0.47265625f, 0.765625f, 1.f}},
        {"bounce in-out", [](ActionInterval* a) { return engine::EaseBounceInOut::create(a); },
         {0.f, 0.1171875f, 0.5f, 1.f}},
        {"elastic in", [](ActionInterval* a) { return engine::EaseElasticIn::create(a); },
         {0.f, -0.00552427f, -0.015625f, 1.f}},
        {"elastic out", [](ActionInterval* a) { return engine::EaseElasticOut::create(a); },
         {0.f, 0.91161165f, 1.015625f, 1.f}},
        {"elastic in-out", [](ActionInterval* a) { return engine::EaseElasticInOut::create(a); },
         {0.f, -0.0078125f, 0.5f, 1.f}},
        {"elastic out, period 0.45", [](ActionInterval* a) { return engine::EaseElasticOut::create(a, 0.45f); },
         {0.f, 1.16611576f, 0.97606111f, 1.f}},
    };
    // Same order as `expected`; the two are matched by index.
    const std::array<float, 4> progress = {0.f, 0.25f, 0.5f, 1.f};
    const engine::RefPtr<engine::Node> node(engine::Node::create());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressProbe* probe = ProgressProbe::create();
        const engine::RefPtr<ActionInterval> ease(c.wrap(probe));
        // The ease is started on a node and then updated by hand, so no clock takes part and the
        // progress values are exact.
        ease->startWithTarget(node.get());
        for (std::size_t i = 0; i < progress.size(); ++i) {
            ease->update(progress[i]);
            // The tolerance leaves room for float rounding in the curves.
            EXPECT_NEAR(probe->seen, c.expected[i], 1e-5f) << "at " << progress[i];
        }
        // The last progress was 1. Here the tolerance is not enough: the wrapped action must get
        // exactly 1, or it would stop just short of its final state.
        EXPECT_EQ(probe->seen, 1.f);
    }
}

// A null action is a caller's mistake that must not crash: the factory logs a failed assertion and
// returns null, and both are checked.
TEST_F(EaseCurves, EaseWithoutAnActionGivesNull) {
    EXPECT_EQ(engine::EaseBounceOut::create(nullptr), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed"));
}

}  // namespace
