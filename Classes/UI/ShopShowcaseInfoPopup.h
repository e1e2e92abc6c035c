#pragma once
// The info popup of a showcase at a picture level, as far as the town opens it.
#include "UI/LayoutScreen.h"

class TbObject;

class ShopShowcaseInfoPopup : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "showcase_info_popup.ccbi";
    static constexpr const char* kClassName = "ShopShowcaseInfoPopup";

    ENGINE_CREATE_FUNC(ShopShowcaseInfoPopup)
    // Not yet opened; null (a failed check) when the layout yields no ShopShowcaseInfoPopup.
    static ShopShowcaseInfoPopup* createByCCB() { return LayoutScreen::read<ShopShowcaseInfoPopup>(); }
    void setObject(TbObject* object, int level, int colour) {
        _object = object;
        _level = level;
        _colour = colour;
    }
    TbObject* getObject() const { return _object; }
    int getLevel() const { return _level; }
    int getColour() const { return _colour; }

protected:
    ShopShowcaseInfoPopup() = default;

private:
    TbObject* _object = nullptr;
    int _level = 0;
    int _colour = 0;
};

// Makes the layout class "ShopShowcaseInfoPopup".
using ShopShowcaseInfoPopupLoader = LayoutLoader<ShopShowcaseInfoPopup, UILayerLoader>;
