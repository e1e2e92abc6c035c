#pragma once
// The info popup of a toy ball in one of its modes, as far as the town opens it.
#include "UI/LayoutScreen.h"

class TbItem;

class CommonToyballInfoPopup : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "common_toy_ball_info_popup.ccbi";
    static constexpr const char* kClassName = "CommonToyballInfoPopup";

    ENGINE_CREATE_FUNC(CommonToyballInfoPopup)
    // Not yet opened; null (a failed check) when the layout yields no CommonToyballInfoPopup.
    static CommonToyballInfoPopup* createByCCB() { return LayoutScreen::read<CommonToyballInfoPopup>(); }
    enum POPUP_TYPE : int { SHOP = 0, STORAGE = 1, TOY_COLLECTION = 2 };
    void setInfo(TbItem* item, int popupType) {
        _item = item;
        _popupType = popupType;
    }
    TbItem* getItem() const { return _item; }
    int getPopupType() const { return _popupType; }

protected:
    CommonToyballInfoPopup() = default;

private:
    TbItem* _item = nullptr;
    int _popupType = SHOP;
};

// Makes the layout class "CommonToyballInfoPopup".
using CommonToyballInfoPopupLoader = LayoutLoader<CommonToyballInfoPopup, UILayerLoader>;
