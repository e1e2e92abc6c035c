#pragma once
// The reward icon that flies to its counter in the HUD and runs the caller's action on arrival. Built
// from "icon_get_effect.ccbi".
#include <string>

#include "UI/LayoutLoader.h"
#include "engine/base/Geometry.h"
#include "engine/core/Node.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class FiniteTimeAction;
class Label;
class Sprite;
}  // namespace engine

class IconGetEffect : public engine::Node, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayoutFile = "icon_get_effect.ccbi";
    static constexpr float kFlightSeconds = 0.5f;

    ENGINE_CREATE_FUNC(IconGetEffect)
    // Null when the layout yields no IconGetEffect; the icon is shown at once.
    static IconGetEffect* createByCCB(std::string icon);

    // Flies to `target`, runs onArrive there, then goes away.
    void setInfo(std::string icon, int count, engine::Vec2 target, engine::FiniteTimeAction* onArrive);

    engine::Sprite* getIcon() const { return _icon; }
    engine::Label* getCountLabel() const { return _count; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    IconGetEffect() = default;

private:
    engine::Sprite* _icon = nullptr;   // "icon"
    engine::Label* _count = nullptr;   // "lbl_count"
};

// Makes the layout class "IconGetEffect".
using IconGetEffectLoader = LayoutLoader<IconGetEffect, engine::NodeLoader>;
