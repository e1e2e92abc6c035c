#pragma once
// The mission toasts: plain layers that show themselves a frame after they are asked to.
#include "engine/core/Layer.h"

class MissionToast : public engine::Layer {
public:
    // Hidden now, shown in the next frame.
    void delayOpen();

protected:
    MissionToast() = default;
};
