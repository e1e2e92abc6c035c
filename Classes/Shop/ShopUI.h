#pragma once
#include "UI/UILayerModal.h"

class ShopUI : public UILayerModal {
protected:
    ShopUI() = default;
};
