#pragma once
// The small token that flies from where something was gained or spent to its counter: the picture, the
// signed amount and two particle trails. Its creator places it, flies it and removes it. Built from
// "output_icon.ccbi".
#include "UI/LayoutLoader.h"
#include "engine/base/Color.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class ParticleSystemQuad;
class Sprite;
}  // namespace engine

class OutputIcon : public engine::Layer, public engine::MemberVariableAssigner, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "output_icon.ccbi";

    ENGINE_CREATE_FUNC(OutputIcon)
    // Loaded, not added anywhere; null (a failed check) when the layout yields no OutputIcon.
    static OutputIcon* createByCCB();

    // A gain: "+" and the count with thousands separators; no text (logged) for 0 or less.
    void setInfo(const char* picture, int count);
    // A loss: the count with its own minus sign; no text (logged) for 0 or more.
    void setInfoMinus(const char* picture, int count);
    // Picture and text vanish and the trails stop emitting; the node stays until its creator removes it.
    void turnOff();
    void setTextColor(const engine::Color3B& color);

    engine::Sprite* getIcon() const { return _icon; }
    engine::Label* getCount() const { return _count; }
    engine::ParticleSystemQuad* getParticle1() const { return _particle1; }
    engine::ParticleSystemQuad* getParticle2() const { return _particle2; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    OutputIcon() = default;

private:
    void setPicture(const char* picture);

    engine::Sprite* _icon = nullptr;                   // "icon"
    engine::Label* _count = nullptr;                   // "count"
    engine::ParticleSystemQuad* _particle1 = nullptr;  // "particle1"
    engine::ParticleSystemQuad* _particle2 = nullptr;  // "particle2"
};

// Makes the layout class "output_icon".
using OutputIconLoader = LayoutLoader<OutputIcon, engine::LayerLoader>;
