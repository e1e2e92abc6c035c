#pragma once
// The pointing finger of an ARROW step: its origin stands on what the player must touch, inside a half-transparent
// full-screen background. A tap on the spot tells the tutorial that the target was touched; a tap anywhere else does
// nothing. (The town's own arrow over map objects is GuideArrow.)
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class MenuItemImage;
}

class TutorialGuideArrow : public engine::Layer,
                           public engine::MemberVariableAssigner,
                           public LayoutSelectorResolver,
                           public engine::NodeLoaderListener,
                           public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "tutorial_guide_touch.ccbi";
    static constexpr const char* kClassName = "TutorialGuideArrow";
    static constexpr const char* kOpenTimeline = "pinhole";
    static constexpr const char* kTapSound = "ui_button.mp3";
    static constexpr unsigned char kBackgroundOpacity = 128;

    ENGINE_CREATE_FUNC(TutorialGuideArrow)
    // A new arrow without a parent; null (a failed check) when its layout gives none.
    static TutorialGuideArrow* createByCCB();

    void show();
    // Whether a touch of the spot waits to reach the tutorial.
    bool isTouchQueued() const { return _touchQueued; }

    // --- handlers ----------------------------------------------------------------------------------------------------
    // The spot: the tutorial hears of it from the arrow's own action queue, once however often it is tapped before
    // then.
    void onClick(engine::Ref* sender);
    void onBg(engine::Ref* sender);

    // --- layout ------------------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    TutorialGuideArrow() = default;

private:
    void queueTouch();

    engine::MenuItemImage* _background = nullptr;
    bool _touchQueued = false;
};

// Makes the layout class "TutorialGuideArrow".
using TutorialGuideArrowLoader = LayoutLoader<TutorialGuideArrow, engine::LayerLoader>;
