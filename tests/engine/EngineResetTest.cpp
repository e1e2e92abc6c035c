#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace {

// A process-wide object holding an engine object, as game singletons do: it lets go at the next reset.
struct Holder {
    static engine::Node* held;
    static void take() {
        if (held) return;
        held = engine::Node::create();
        held->retain();
        engine::Director::getInstance()->getScheduler()->schedule([](float) {}, held, 1.f, false, "tick");
        engine::runAtNextReset([] {
            engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(held);
            held->release();
            held = nullptr;
        });
    }
};
engine::Node* Holder::held = nullptr;

// Takes the holder while the scene goes down, as a log line written from an exit hook would.
class TakesHolderOnExit : public engine::Node {
public:
    ENGINE_CREATE_FUNC(TakesHolderOnExit)
    void onExit() override {
        Node::onExit();
        Holder::take();
    }
};

// Held only by a timer's capture; its teardown calls the scheduler without asking whether there is one.
class UnschedulesWhenGone : public engine::Node {
public:
    ENGINE_CREATE_FUNC(UnschedulesWhenGone)
    ~UnschedulesWhenGone() override {
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        sawScheduler = scheduler != nullptr;
        if (scheduler) scheduler->unschedule("elsewhere", this);
    }
    static bool sawScheduler;
};
bool UnschedulesWhenGone::sawScheduler = false;

}  // namespace

TEST(EngineReset, ATeardownThatCallsTheSchedulerFindsItUntilTheLastEntryIsGone) {
    engine::resetEngine();
    UnschedulesWhenGone::sawScheduler = false;
    {
        engine::RefPtr<UnschedulesWhenGone> node(UnschedulesWhenGone::create());
        static int target = 0;
        engine::Director::getInstance()->getScheduler()->schedule([node](float) {}, &target, 1.f, false, "holds");
    }
    engine::Director::getInstance()->mainLoop(0.f);  // the pool lets go; the timer holds the node
    engine::resetEngine();
    EXPECT_TRUE(UnschedulesWhenGone::sawScheduler);
    EXPECT_EQ(engine::debug::liveRefCount(), 0u);
}

TEST(EngineReset, WorkRegisteredBeforeOrDuringTheResetRunsInIt) {
    engine::resetEngine();
    Holder::take();
    engine::resetEngine();
    EXPECT_EQ(Holder::held, nullptr);

    auto* scene = engine::Scene::create();
    scene->addChild(TakesHolderOnExit::create());
    engine::Director::getInstance()->runWithScene(scene);
    engine::Director::getInstance()->mainLoop(0.f);
    engine::resetEngine();
    EXPECT_EQ(Holder::held, nullptr);
    EXPECT_EQ(engine::debug::liveRefCount(), 0u);
}
