#pragma once
// The completion icon over a candy factory: it pops up when the candy is done, closes when the candy was
// collected, and a tap on it collects. Main thread.
#include "CandyFactory/CandyFactoryDataManager.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/base/Geometry.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"

namespace engine {
class Sprite;
}

class CandyFactoryIcon : public engine::Layer,
                         public engine::MemberVariableAssigner,
                         public LayoutSelectorResolver,
                         public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "candy_factory_reward.ccbi";

    ENGINE_CREATE_FUNC(CandyFactoryIcon)
    // The icon layout with its animation manager; null when it cannot be read.
    static CandyFactoryIcon* createByCCB();

    // The candy factory the icon belongs to.
    void setParentPopup(engine::Node* owner) { m_owner = owner; }
    // Shown for a done factory; closes with "close" when its candy was collected, hides for any other change.
    void setIconState(int state);
    int getIconState() const { return m_state; }
    void onTouch(engine::Ref* sender);
    // World position of the icon's centre; zero without the icon or its parent.
    engine::Vec2 getIconPos() const;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CandyFactoryIcon() = default;

private:
    void onCloseEnded();

    engine::Node* m_owner = nullptr;
    engine::Sprite* m_icon = nullptr;
    int m_state = CandyFactoryDataManager::IDLE;
};

// Makes the layout class "CandyFactoryIcon".
using CandyFactoryIconLoader = LayoutLoader<CandyFactoryIcon, engine::LayerLoader>;
