#pragma once
// The reward icon that flies in from where a reward was earned: the reward's icon, its amount, two
// highlight nodes and two particle effects that turnOff() ends on arrival. Built from "out_icon.ccbi".
#include <array>
#include <string>

#include "UI/LayoutLoader.h"
#include "engine/core/Node.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Label;
class ParticleSystem;
class Sprite;
}  // namespace engine

class OutputIcon : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "out_icon.ccbi";

    ENGINE_CREATE_FUNC(OutputIcon)
    // Null when the layout yields no OutputIcon.
    static OutputIcon* createByCCB();

    // A gain: "+" and the amount.
    void setInfo(const char* icon, int count);
    // A loss or nothing: the amount as it is.
    void setInfoMinus(const char* icon, int count);
    bool isMinus() const { return _minus; }
    // Hides the highlights and stops the particles.
    void turnOff();

    engine::Sprite* getIcon() const { return _icon; }
    engine::Label* getCountLabel() const { return _count; }
    engine::Node* getLight(int index) const { return _lights.at(index); }
    engine::ParticleSystem* getParticle(int index) const { return _particles.at(index); }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    OutputIcon() = default;

private:
    void show(const char* icon, const std::string& countText, bool minus);

    engine::Sprite* _icon = nullptr;                    // "icon"
    engine::Label* _count = nullptr;                    // "lbl_count"
    std::array<engine::Node*, 2> _lights{};             // "light_1", "light_2"
    std::array<engine::ParticleSystem*, 2> _particles{};  // "particle_1", "particle_2"
    bool _minus = false;
};

// Makes the layout class "OutputIcon".
using OutputIconLoader = LayoutLoader<OutputIcon, engine::NodeLoader>;
