#pragma once
// Makes the layout class of the curtain ScreenLockCutton.
#include "UI/ScreenLockCutton.h"
#include "UI/UILayerLoader.h"

class ScreenLockCuttonLoader : public UILayerKindLoader<ScreenLockCutton> {
public:
    ENGINE_CREATE_FUNC(ScreenLockCuttonLoader)

protected:
    ScreenLockCuttonLoader() = default;
};
