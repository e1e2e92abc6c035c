/*
 * Loads an effect layout, plays one of its timelines and reports the end through a retained
 * callback. Both runAnimation overloads go through playTimeline, which stores the callback in
 * _endCallback and registers onAnimationEnd with the animation manager. Without a manager no
 * timeline starts, and onEnd is neither stored nor run.
 */
#include "UI/SingleEffect.h"

#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "engine/actions/ActionInstant.h"
#include "engine/particles/ParticleSystem.h"

namespace {

constexpr int kParticleTags[] = {1, 2};

}  // namespace

SingleEffect* SingleEffect::createByCCB(const char* className, const char* file) {
    return dynamic_cast<SingleEffect*>(readEffectLayout(className, file, SingleEffectLoader::loader()));
}

engine::Node* SingleEffect::readEffectLayout(const char* className, const char* file, engine::NodeLoader* loader) {
    if (!className) return nullptr;
    return LayoutFile::read<engine::Node>(file, {{className, loader}});
}

void SingleEffect::runAnimation(const std::string& name, engine::CallFunc* onEnd) {
    if (getAnimationManager()) playTimeline(name, onEnd);
    restartParticleSystems();
}

void SingleEffect::runAnimation(engine::CallFunc* onEnd) {
    if (getAnimationManager()) playTimeline(kRunTimeline, onEnd);
}

void SingleEffect::playTimeline(const std::string& name, engine::CallFunc* onEnd) {
    runTimeline(name);
    // A null onEnd leaves _endCallback as it was.
    if (!onEnd) return;
    _endCallback = onEnd;
    getAnimationManager()->setAnimationCompletedCallback(this, callfunc_selector(SingleEffect::onAnimationEnd));
}

void SingleEffect::restartParticleSystems() {
    for (int tag : kParticleTags) {
        auto* particles = dynamic_cast<engine::ParticleSystem*>(getChildByTag(tag));
        // The first tag without a particle system ends the loop, so tag 2 is reached only when tag
        // 1 holds one.
        if (!particles) return;
        particles->resetSystem();
    }
}

void SingleEffect::onAnimationEnd() {
    // Cleared before the callback runs, so a timeline started inside it can register its own
    // completion without losing it here.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    // the callback usually removes the effect: both stay alive until it returns
    engine::RefPtr<SingleEffect> self(this);
    engine::RefPtr<engine::CallFunc> callback = _endCallback;
    if (callback) callback->execute();
}

void SingleEffect::setFlip(bool flip) {
    // Writes exactly -1 or 1, replacing whatever x scale the layout gave the node.
    if (_nodeTop) _nodeTop->setScaleX(flip ? -1.f : 1.f);
}

bool SingleEffect::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "node_top", _nodeTop)) return true;
    return false;
}
