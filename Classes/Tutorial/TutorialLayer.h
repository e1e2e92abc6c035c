#pragma once
// The tutorial overlay on the stage: while it exists it takes every touch that reaches the stage, so
// only the tutorial's own steps go on.
#include "engine/core/Layer.h"

class TutorialLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(TutorialLayer)
    bool init() override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    TutorialLayer() = default;
};
