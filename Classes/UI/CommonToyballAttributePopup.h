#pragma once
// The toy-ball colour popup: a colour button calls the select callback with its colour (-1 for all) and
// closes the popup.
#include <functional>

#include "Data/ColorType.h"
#include "UI/UILayerModal.h"

class CommonToyballAttributePopup : public UILayerModal {
public:
    ENGINE_CREATE_FUNC(CommonToyballAttributePopup)
    // Null when the layout yields no CommonToyballAttributePopup.
    static CommonToyballAttributePopup* createByCCB();
    bool open() override;
    // Replaces the select callback.
    void addSelectCallback(std::function<void(COLOR_TYPE)> callback);

protected:
    CommonToyballAttributePopup() = default;
};
