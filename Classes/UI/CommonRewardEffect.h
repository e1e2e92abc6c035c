#pragma once
// A decorative reward animation placed in other layouts (as a sub-file root): a looping "normal" look and
// a one-time "end" look, switched by its owner. The owner hands it its own animation manager after reading.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderListener.h"

class CommonRewardEffect : public engine::Layer, public LayoutAnimated, public engine::NodeLoaderListener {
public:
    // 0 is "normal"; any other value is "end".
    enum AniType : int { NORMAL = 0, END = 1 };

    ENGINE_CREATE_FUNC(CommonRewardEffect)
    bool init() override { return engine::Layer::init(); }
    ~CommonRewardEffect() override;

    // Plays the look on the held manager; "normal" also restarts itself whenever a timeline ends. Nothing
    // without a manager.
    void runAnimation(AniType type);
    void onEndAnimation();

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    CommonRewardEffect() = default;
};

// Makes the layout class "CommonRewardEffect"; a screen registers it before reading its layout.
using CommonRewardEffectLoader = LayoutLoader<CommonRewardEffect, engine::LayerLoader>;
