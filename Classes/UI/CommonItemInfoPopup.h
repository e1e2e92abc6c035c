#pragma once
// The info popup of an item, as far as the town opens it.
#include "UI/LayoutScreen.h"

class TbItem;

class CommonItemInfoPopup : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "common_item_info_popup.ccbi";
    static constexpr const char* kClassName = "CommonItemInfoPopup";

    ENGINE_CREATE_FUNC(CommonItemInfoPopup)
    // Not yet opened; null (a failed check) when the layout yields no CommonItemInfoPopup.
    static CommonItemInfoPopup* createByCCB() { return LayoutScreen::read<CommonItemInfoPopup>(); }
    void setItem(TbItem* item) { _item = item; }
    TbItem* getItem() const { return _item; }

protected:
    CommonItemInfoPopup() = default;

private:
    TbItem* _item = nullptr;
};

// Makes the layout class "CommonItemInfoPopup".
using CommonItemInfoPopupLoader = LayoutLoader<CommonItemInfoPopup, UILayerLoader>;
