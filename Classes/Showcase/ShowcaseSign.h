#pragma once
// A sign layer with a timeline player of its own. The showcase's four signs are plain layers it binds
// itself; this class is the layout class a sign layout may name.
#include <string>

#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class ShowcaseSign : public engine::Layer,
                     public engine::MemberVariableAssigner,
                     public LayoutSelectorResolver,
                     public engine::NodeLoaderListener,
                     public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(ShowcaseSign)
    // Nothing without an animation manager.
    void playAni(const std::string& name) { runTimeline(name); }

    bool onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) override { return false; }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    ShowcaseSign() = default;
};

// Makes the layout class "ShowcaseSign".
using ShowcaseSignLoader = LayoutLoader<ShowcaseSign, engine::LayerLoader>;
