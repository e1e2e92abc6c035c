#pragma once
// Makes the layout class of the curtain Cutton.
#include "UI/Cutton.h"
#include "UI/UILayerLoader.h"

class CuttonLoader : public UILayerKindLoader<Cutton> {
public:
    ENGINE_CREATE_FUNC(CuttonLoader)

protected:
    CuttonLoader() = default;
};
