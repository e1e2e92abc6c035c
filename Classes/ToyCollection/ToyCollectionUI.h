#pragma once
// The toy collection book.
#include "UI/UILayerModal.h"

class ToyCollectionUI : public UILayerModal {
public:
    static constexpr const char* NAME = "ToyCollectionUI";

    ENGINE_CREATE_FUNC(ToyCollectionUI)
    static ToyCollectionUI* createByCCB();

protected:
    ToyCollectionUI() = default;
};
