#pragma once
// The stamping effect inside a stamp card slot: its "stamping" timeline, played once by the gift screen.
#include "UI/LayoutAnimated.h"
#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"

class SocialGiftStamping : public engine::Layer, public LayoutAnimated {
public:
    ENGINE_CREATE_FUNC(SocialGiftStamping)
    engine::AnimationManager* getAnimationMgr() const { return getAnimationManager(); }

protected:
    SocialGiftStamping() = default;
};

// Makes the layout class "Stamping_effect".
using SocialGiftStampingLoader = LayoutLoader<SocialGiftStamping, engine::LayerLoader>;
