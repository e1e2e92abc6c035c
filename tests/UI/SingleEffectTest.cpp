/*
 * Checks an effect node that plays a timeline from a layout file, restarts its particle systems
 * and then runs a callback once. runAnimation has two forms: with a name it plays that timeline
 * and resets the particles, and with only a callback it plays the fixed "run" timeline and leaves
 * them alone. Ends are reached by stepping time, so an effect whose end matters has to be in the
 * scene. The last tests cover mirroring, the variant with a label and the cases where creation
 * gives null.
 */
#include "UI/SingleEffect.h"

#include <string>
#include <vector>

#include "UI/SingleEffectLabel.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/UI/WidgetFixture.h"

namespace {

class SingleEffectTest : public WidgetFixture {
protected:
    // The first argument is the class name that the file's root uses, the second the file itself.
    // A failed creation is passed on as null and nothing is added to the scene.
    SingleEffect* addPlacedEffect() {
        SingleEffect* effect = SingleEffect::createByCCB("SingleEffect", "eff_toy_place.ccbi");
        if (effect) scene()->addChild(effect);
        return effect;
    }
    // Gives null both when the tag is missing and when its node is no particle system, so a caller
    // must know that the tag fits before it uses the result.
    static engine::ParticleSystem* particles(engine::Node* effect, int tag) {
        return dynamic_cast<engine::ParticleSystem*>(effect->getChildByTag(tag));
    }
    // An effect without an animation manager reads the same as one that is playing nothing: an
    // empty string.
    static std::string running(SingleEffect* effect) {
        const char* name = effect->getAnimationManager() ? effect->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // The count is captured by reference, so the caller's variable has to outlive the last time
    // the callback can run.
    static engine::CallFunc* counter(int& calls) {
        return engine::CallFunc::create([&calls] { ++calls; });
    }
};

TEST_F(SingleEffectTest, PlayingByNameRestartsBothParticleSystems) {
    SingleEffect* effect = addPlacedEffect();
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->getAnimationManager(), effect->getUserObject());
    EXPECT_EQ(effect->getParent(), scene());
    for (int play = 1; play <= 2; ++play) {
        effect->runAnimation("levelup", nullptr);
        EXPECT_EQ(running(effect), "levelup");
        // Each play adds exactly one reset to both systems, so the count equals the number of the
        // play. Stepping 0.7 s outlasts the "levelup" timeline.
        EXPECT_EQ(particles(effect, 1)->getResetCount(), play);
        EXPECT_EQ(particles(effect, 2)->getResetCount(), play);
        stepSeconds(0.7);
        EXPECT_EQ(running(effect), "");
    }
    EXPECT_EQ(effect->getEndCallback(), nullptr);
}

TEST_F(SingleEffectTest, OnlyTheLatestCallbackRunsAndOnlyOnce) {
    SingleEffect* effect = addPlacedEffect();
    ASSERT_NE(effect, nullptr);
    int a = 0;
    int b = 0;
    effect->runAnimation("levelup", counter(a));
    // Ten steps leave the first play unfinished. The second replaces its callback, which is then
    // dropped without being run.
    step(10);
    effect->runAnimation("levelup", counter(b));
    stepSeconds(0.7);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(effect->getParent(), scene());  // removing it is the caller's business

    // the handler fired once: a later play without a callback runs nothing at its end
    effect->runAnimation("levelup", nullptr);
    stepSeconds(0.7);
    EXPECT_EQ(b, 1);
}

// The callback takes the effect out of the scene while the effect is still handling its own end,
// so that handling must not depend on the node still being in the tree. The test does not use the
// pointer afterwards either.
TEST_F(SingleEffectTest, CallbackMayRemoveTheEffect) {
    SingleEffect* effect = addPlacedEffect();
    ASSERT_NE(effect, nullptr);
    int calls = 0;
    effect->runAnimation("levelup", engine::CallFunc::create([effect, &calls] {
        ++calls;
        effect->removeFromParent();
    }));
    stepSeconds(0.7);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(SingleEffectTest, RunPlaysItsTimelineWithoutTouchingParticles) {
    testkit::addLayoutFile("eff_run.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "SingleEffect",
        "children": [{"kind": "ParticleSystem", "tag": 1}]},
        "timelines": [{"name": "run", "duration": 0.5, "keys": []}]})");
    SingleEffect* effect = SingleEffect::createByCCB("SingleEffect", "eff_run.ccbi");
    ASSERT_NE(effect, nullptr);
    scene()->addChild(effect);
    int calls = 0;
    effect->runAnimation(counter(calls));
    EXPECT_EQ(running(effect), SingleEffect::kRunTimeline);
    // No reset here, although tag 1 holds a particle system: only playing by name restarts
    // particles.
    EXPECT_EQ(particles(effect, 1)->getResetCount(), 0);
    stepSeconds(0.6);
    EXPECT_EQ(calls, 1);
}

TEST_F(SingleEffectTest, ParticleResetStopsAtTheFirstMissingTag) {
    struct Case {
        const char* name;
        bool secondIsParticles;  // else a plain node holds tag 2
        int secondTag;
        int secondResets;
    };
    // The reset counts up from tag 1 and stops at the first tag without a particle system. With
    // tags 1 and 3 it stops at 2 and never reaches 3; a plain node at tag 2 ends it in the same
    // way.
    const std::vector<Case> cases = {
        {"tags 1 and 2", true, 2, 1},
        {"tags 1 and 3", true, 3, 0},
        {"tag 2 is no particle system", false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // without an animation manager, playing by name still resets the particles
        SingleEffect* effect = SingleEffect::create();
        effect->addChild(engine::ParticleSystem::create(), 0, 1);
        effect->addChild(c.secondIsParticles ? engine::ParticleSystem::create() : engine::Node::create(), 0, c.secondTag);
        int calls = 0;
        // The form without a name goes first, so the count of 0 shows that it resets nothing and
        // the 1 after the next call belongs to playing by name alone.
        effect->runAnimation(counter(calls));
        EXPECT_EQ(particles(effect, 1)->getResetCount(), 0);
        effect->runAnimation("levelup", counter(calls));
        EXPECT_EQ(particles(effect, 1)->getResetCount(), 1);
        if (c.secondIsParticles) {
            EXPECT_EQ(particles(effect, c.secondTag)->getResetCount(), c.secondResets);
        }
        // Without a manager no timeline can end, so the effect does not hold on to a callback.
        EXPECT_EQ(effect->getEndCallback(), nullptr);
    }
}

TEST_F(SingleEffectTest, FlipMirrorsTheTopNodeInXOnly) {
    testkit::addLayoutFile("eff_flip.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "SingleEffect",
        "children": [{"kind": "Node", "member": "node_top", "scale": [2, 3]}]}})");
    SingleEffect* effect = SingleEffect::createByCCB("SingleEffect", "eff_flip.ccbi");
    ASSERT_NE(effect, nullptr);
    engine::Node* top = effect->getChildByName("node_top");
    ASSERT_NE(top, nullptr);
    // The flip writes -1 or 1 into the x scale and does not keep the layout's size: 2 becomes -1,
    // and then 1 when the flip is taken back. The y scale keeps its 3.
    effect->setFlip(true);
    EXPECT_FLOAT_EQ(top->getScaleX(), -1.f);
    EXPECT_FLOAT_EQ(top->getScaleY(), 3.f);
    effect->setFlip(false);
    EXPECT_FLOAT_EQ(top->getScaleX(), 1.f);

    SingleEffect::create()->setFlip(true);  // no top node: nothing to mirror
}

TEST_F(SingleEffectTest, LabelEffectShowsItsText) {
    SingleEffectLabel* points = SingleEffectLabel::createByCCB("SingleEffectLabel", "toy_collect_point_reward_ani.ccbi");
    ASSERT_NE(points, nullptr);
    ASSERT_NE(points->getLabel(), nullptr);
    scene()->addChild(points);
    // The text is set before the play and must still be there, on a visible label, once "normal"
    // has started.
    points->setLabel("+120");
    points->setFlip(true);
    points->runAnimation("normal", nullptr);
    EXPECT_EQ(points->getLabel()->getString(), "+120");
    EXPECT_TRUE(points->getLabel()->isVisible());
    EXPECT_FLOAT_EQ(points->getChildByName("node_top")->getScaleX(), -1.f);

    SingleEffectLabel::create()->setLabel("ignored");  // no label bound
}

TEST_F(SingleEffectTest, RootOfAnotherClassGivesNoEffect) {
    // Three ways to get null: a root of another class than the one asked for, a file that does not
    // exist and a null class name.
    EXPECT_EQ(SingleEffectLabel::createByCCB("SingleEffectLabel", "eff_toy_place.ccbi"), nullptr);
    EXPECT_EQ(SingleEffect::createByCCB("SingleEffect", "no_such_effect.ccbi"), nullptr);
    EXPECT_EQ(SingleEffect::createByCCB(nullptr, "eff_toy_place.ccbi"), nullptr);
    // the loader goes under the class name the file uses
    EXPECT_NE(SingleEffect::createByCCB("SingleEffectLabel", "toy_collect_point_reward_ani.ccbi"), nullptr);
}

}  // namespace
