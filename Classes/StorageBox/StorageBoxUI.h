#pragma once
#include "UI/UILayerModal.h"

class StorageBoxUI : public UILayerModal {
protected:
    StorageBoxUI() = default;
};
