#pragma once
// The reward picture of today's day on the login stamp board: "icon" for a currency, "icon_other" for
// any other kind. Main thread.
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Sprite;
}

class LoginStampItemIcon : public engine::Layer, public engine::MemberVariableAssigner {
public:
    ENGINE_CREATE_FUNC(LoginStampItemIcon)

    engine::Sprite* getIcon() const { return _icon; }
    engine::Sprite* getIconOther() const { return _iconOther; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    LoginStampItemIcon() = default;

private:
    engine::Sprite* _icon = nullptr;
    engine::Sprite* _iconOther = nullptr;
};

// Makes the layout class "LoginStampItemIcon".
using LoginStampItemIconLoader = LayoutLoader<LoginStampItemIcon, engine::LayerLoader>;
