#include <gtest/gtest.h>

#include "engine/base/Ref.h"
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

}  // namespace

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
