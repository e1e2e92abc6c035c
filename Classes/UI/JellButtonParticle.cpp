/*
 * Loads the effect from its layout, moves its particles into a batch node once loaded, then places
 * it over a node and lets it remove itself. Positions pass through world coordinates, since the
 * effect and its target have different parents.
 */
#include "UI/JellButtonParticle.h"

#include <string>

#include "Frame/GameLog.h"
#include "Frame/GameServices.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"

JellButtonParticle* JellButtonParticle::createByCCB() {
    auto* effect = LayoutFile::readWithEngineLoaders<JellButtonParticle>(
        kLayoutFile, {{"JellButtonParticle", JellButtonParticleLoader::loader()}});
    if (!effect) GAME_FAILED_CHECK("JellButtonParticle loading failed.");
    return effect;
}

bool JellButtonParticle::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "particle", _particle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "count", _count)) return true;
    return false;
}

void JellButtonParticle::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!_particle) return;
    engine::ParticleBatchNode* batch =
        engine::ParticleBatchNode::createWithTexture(_particle->getTexture(), kParticleCapacity);
    // Without a batch the particle system stays where the layout put it.
    if (!batch) return;
    // Holds the system while it has no parent; removal could otherwise free it before the batch
    // takes it.
    const engine::RefPtr<engine::ParticleSystem> moving(_particle);
    // No cleanup, so the system's running actions and updates survive the move.
    _particle->removeFromParentAndCleanup(false);
    batch->addChild(_particle);
    addChild(batch, kParticleZOrder);
}

void JellButtonParticle::play(engine::Node* node, int amount) {
    if (!node || !GameServices::townStage()) {
        GameLog::error("JellButtonParticle::play without %s.", node ? "a town stage" : "a node");
        return;
    }
    const engine::Vec2 world = NodeUtil::worldPositionOf(node);
    GameServices::addOverTown(this, ZLayer::kButtonEffect);
    // Needs the parent that addOverTown() has just given. Under an unscaled parent at (100, 50),
    // world (300, 200) becomes (200, 150).
    setPosition(getParent()->convertToNodeSpace(world));
    if (_count) _count->setString("-" + make_string::formatNumber(amount));
    const double duration = playTimeline();
    // A 1.5 s timeline means removal after 2.5 s; with no animation manager the duration is 0 and
    // removal comes after 1 s.
    runAction(engine::Sequence::create(engine::DelayTime::create(duration + kLingerSeconds),
                                       engine::RemoveSelf::create()));
}

void JellButtonParticle::returnTo(engine::Node* button) {
    if (!button) return;
    const engine::RefPtr<JellButtonParticle> keepAlive(this);
    // Read before the effect leaves its parent, whose transform it depends on.
    const engine::Vec2 world = NodeUtil::worldPositionOf(this);
    removeFromParentAndCleanup(false);
    button->addChild(this);
    setPosition(button->convertToNodeSpace(world));
    // This also drops the removal queued by play(), so the effect now stays until its parent goes
    // or someone removes it.
    stopAllActions();
}

double JellButtonParticle::playTimeline() {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return 0.0;
    runTimeline("play");
    return manager->getSequenceDuration("play");
}

