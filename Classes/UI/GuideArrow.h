#pragma once
// The bouncing arrow the town puts over a map object to show where to tap next. It holds the action to
// run when the player taps there, once: a tap runs it and drops it. Its tap area is its icon.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Sprite;
}

class GuideArrow : public engine::Layer,
                   public engine::MemberVariableAssigner,
                   public LayoutSelectorResolver,
                   public engine::NodeLoaderListener,
                   public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "tutor_guide_arrow.ccbi";
    static constexpr const char* kIdleTimeline = "idle";

    ENGINE_CREATE_FUNC(GuideArrow)
    // A new arrow without a parent, or null (logged) when its layout gives none.
    static GuideArrow* createByCCB();

    // Shows the arrow, bouncing with "idle".
    void show();

    // --- the tap -------------------------------------------------------------------------------------------
    // Replaces the held action; null drops it.
    void setSelector(engine::CallFunc* action) { _selector = action; }
    engine::CallFunc* getSelector() const { return _selector.get(); }
    // Runs the held action once and drops it; nothing without one.
    void onClick();
    // Whether the arrow's own hit test also runs the action.
    void setEnabledClick(bool enabled) { _enabledClick = enabled; }
    bool isEnabledClick() const { return _enabledClick; }
    // Whether a world point lies on the icon of the shown arrow; a hit runs the action when clicks are on.
    bool isSelected(const engine::Vec2& worldPoint);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    GuideArrow() = default;

private:
    engine::Sprite* _icon = nullptr;
    engine::RefPtr<engine::CallFunc> _selector;
    bool _enabledClick = true;
};

// Makes the layout class "TutorialGuideArrow".
using GuideArrowLoader = LayoutLoader<GuideArrow, engine::LayerLoader>;
