/*
 * Checks the particle effect that shows a spent amount over a building. play moves the effect onto
 * the town stage at the target's place on the screen, writes the amount and starts a timeline,
 * after which the effect removes itself. returnTo moves it under another node without a visible
 * jump and cancels that removal. The tests use parents at different offsets, so a position that
 * was copied without conversion would show up.
 */
#include "UI/JellButtonParticle.h"

#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "engine/label/Label.h"
#include "engine/layout/WeakNodePtr.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "tests/UI/WidgetFixture.h"

namespace {

using engine::Vec2;

class JellButtonParticleTest : public WidgetFixture {
protected:
    // A building-like node standing on a moved stage.
    engine::Node* addTarget(engine::Node* parent) {
        engine::Node* target = engine::Node::create();
        target->setPosition(Vec2(30.f, 40.f));
        parent->addChild(target);
        return target;
    }
};

TEST_F(JellButtonParticleTest, LayoutPutsTheParticlesInABatchNodeAboveTheNumber) {
    JellButtonParticle* effect = JellButtonParticle::createByCCB();
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->getParticle(), nullptr);
    ASSERT_NE(effect->getCount(), nullptr);
    // The particle system hangs one level down, inside a batch node, so the z order that places it
    // against the number is the batch node's and not its own.
    auto* batch = dynamic_cast<engine::ParticleBatchNode*>(effect->getParticle()->getParent());
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getParent(), effect);
    EXPECT_EQ(batch->getLocalZOrder(), JellButtonParticle::kParticleZOrder);
}

TEST_F(JellButtonParticleTest, PlayShowsTheSpentAmountOnTheStageAndGoesAfterItsTimeline) {
    StageTown* stage = StageTown::create();
    ASSERT_NE(stage, nullptr);
    // A stage away from the origin makes screen and stage coordinates differ. At (0, 0) a missing
    // conversion would go unnoticed.
    stage->setPosition(Vec2(-100.f, -50.f));
    scene()->addChild(stage);
    engine::Node* holder = engine::Node::create();
    holder->setPosition(Vec2(200.f, 100.f));
    scene()->addChild(holder);
    engine::Node* target = addTarget(holder);

    JellButtonParticle* effect = JellButtonParticle::createByCCB();
    ASSERT_NE(effect, nullptr);
    // A weak pointer can tell that the effect is destroyed without keeping it alive itself.
    const engine::WeakNodePtr watched(effect);
    effect->play(target, 12345);
    EXPECT_EQ(effect->getParent(), stage);
    EXPECT_EQ(effect->getLocalZOrder(), ZLayer::kButtonEffect);
    // The target is at (200 + 30, 100 + 40). Taking away the stage's (-100, -50) gives (230 + 100,
    // 140 + 50).
    EXPECT_EQ(effect->getPosition(), Vec2(330.f, 190.f));  // (230, 140) on the screen
    EXPECT_EQ(effect->getCount()->getString(), "-12,345");

    stepSeconds(1.75);  // the 0.8 s timeline and most of the second after it
    EXPECT_NE(watched.get(), nullptr);
    // Removal is due at 0.8 + 1.0 = 1.8 s. The checks at 1.75 s and 1.85 s enclose that moment.
    stepSeconds(0.1);
    EXPECT_EQ(watched.get(), nullptr);
}

TEST_F(JellButtonParticleTest, PlayWithoutATownStageShowsNothing) {
    JellButtonParticle* effect = JellButtonParticle::createByCCB();
    ASSERT_NE(effect, nullptr);
    // The scene has no StageTown here, so play logs a message and leaves the effect without a
    // parent.
    effect->play(addTarget(scene()), 10);
    EXPECT_EQ(effect->getParent(), nullptr);
    EXPECT_TRUE(engineLogContains("JellButtonParticle::play without a town stage."));
}

TEST_F(JellButtonParticleTest, ReturnToKeepsTheScreenPositionAndStopsTheRemoval) {
    StageTown* stage = StageTown::create();
    ASSERT_NE(stage, nullptr);
    scene()->addChild(stage);
    engine::Node* button = engine::Node::create();
    button->setPosition(Vec2(100.f, 100.f));
    scene()->addChild(button);
    JellButtonParticle* effect = JellButtonParticle::createByCCB();
    ASSERT_NE(effect, nullptr);
    effect->play(addTarget(scene()), 5);

    effect->returnTo(button);
    EXPECT_EQ(effect->getParent(), button);
    // The effect was at (30, 40) on the screen, and the button is at (100, 100): 30 - 100 = -70
    // and 40 - 100 = -60.
    EXPECT_EQ(effect->getPosition(), Vec2(-70.f, -60.f));
    // Well past the 1.8 s at which the effect would have been removed had returnTo not stopped it.
    stepSeconds(3.0);
    EXPECT_EQ(effect->getParent(), button);
}

TEST_F(JellButtonParticleTest, UnreadableLayoutIsReported) {
    testkit::addLayoutFile(JellButtonParticle::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    EXPECT_EQ(JellButtonParticle::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: JellButtonParticle loading failed."));
}

}  // namespace
