#pragma once
// The toy admin screen.
#include "UI/UILayerModal.h"

class ToyAdminUI : public UILayerModal {
public:
    static constexpr const char* NAME = "ToyAdminUI";

    ENGINE_CREATE_FUNC(ToyAdminUI)
    static ToyAdminUI* createByCCB();

protected:
    ToyAdminUI() = default;
};
