#pragma once
// The small burst with a cost number shown over a building or a toy when gems are spent to finish it at
// once ("jell_button_particle.ccbi": members "particle" and "count", timeline "play").
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class ParticleSystem;
}  // namespace engine

class JellButtonParticle : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public engine::NodeLoaderListener,
                           public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "jell_button_particle.ccbi";
    static constexpr int kParticleCapacity = 500;
    static constexpr int kParticleZOrder = 10;
    // How long the effect stays after its timeline.
    static constexpr double kLingerSeconds = 1.0;

    ENGINE_CREATE_FUNC(JellButtonParticle)
    // Null (logged) when the layout gives no effect.
    static JellButtonParticle* createByCCB();

    // Shows "-<amount>" over the node, on the town stage, and removes itself after the timeline and a
    // second more. Without a node or a town stage nothing shows (logged).
    void play(engine::Node* node, int amount);
    // Moves the effect under the button, where it stands on screen, and stops its actions.
    void returnTo(engine::Node* button);

    // --- layout -------------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // The particles go into a batch node on their own texture.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::ParticleSystem* getParticle() const { return _particle; }
    engine::Label* getCount() const { return _count; }

protected:
    JellButtonParticle() = default;

private:
    double playTimeline();

    engine::ParticleSystem* _particle = nullptr;  // held member "particle"
    engine::Label* _count = nullptr;              // held member "count"
};

// Makes the layout class "JellButtonParticle".
using JellButtonParticleLoader = LayoutLoader<JellButtonParticle, engine::LayerLoader>;
