#pragma once
// The info popup of a facility at a level, as far as the town opens it.
#include "UI/LayoutScreen.h"

class TbObject;

class CommonFacilityInfoPopup : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "common_facility_info_popup.ccbi";
    static constexpr const char* kClassName = "CommonFacilityInfoPopup";

    ENGINE_CREATE_FUNC(CommonFacilityInfoPopup)
    // Not yet opened; null (a failed check) when the layout yields no CommonFacilityInfoPopup.
    static CommonFacilityInfoPopup* createByCCB() { return LayoutScreen::read<CommonFacilityInfoPopup>(); }
    void setObject(TbObject* object, int level) {
        _object = object;
        _level = level;
    }
    TbObject* getObject() const { return _object; }
    int getLevel() const { return _level; }

protected:
    CommonFacilityInfoPopup() = default;

private:
    TbObject* _object = nullptr;
    int _level = 0;
};

// Makes the layout class "CommonFacilityInfoPopup".
using CommonFacilityInfoPopupLoader = LayoutLoader<CommonFacilityInfoPopup, UILayerLoader>;
