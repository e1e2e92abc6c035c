#pragma once
// The black layer of a story's fades (layout "fade_in_out_eff.ccbi"): it plays "fade_in" or "fade_out" and
// tells its delegate when the fade has finished. A finished fade in leaves the black up until a fade out.
#include "Tutorial/StoryEventFadeDelegate.h"
#include "Tutorial/StoryEventProgress.h"
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class StoryEventFadeAction : public engine::Layer,
                             public engine::NodeLoaderListener,
                             public StoryEventFadeDelegate,
                             public LayoutAnimated {
public:
    static constexpr const char* kLayoutFile = "fade_in_out_eff.ccbi";
    static constexpr const char* kClassName = "StoryEventFadeAction";

    ENGINE_CREATE_FUNC(StoryEventFadeAction)
    // Null (a failed check) when the layout yields no fade layer.
    static StoryEventFadeAction* createByCCB();

    // Not owned; the layer itself once its layout has loaded.
    void setDelegate(StoryEventFadeDelegate* delegate) { _delegate = delegate; }
    StoryEventFadeDelegate* getDelegate() const { return _delegate; }
    // STORY_FADE_IN plays "fade_in", STORY_FADE_OUT "fade_out"; anything else, or no animation manager,
    // nothing. The delegate hears of the end of the fade.
    void startAction(eStoryFadeType type);

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    StoryEventFadeAction() = default;

private:
    void onFadeCompleted();

    StoryEventFadeDelegate* _delegate = nullptr;
};

// Makes the layout class "StoryEventFadeAction".
using StoryEventFadeActionLoader = LayoutLoader<StoryEventFadeAction, engine::LayerLoader>;
