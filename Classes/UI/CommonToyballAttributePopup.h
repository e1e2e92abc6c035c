#pragma once
// The colour chooser of the toy lists: a button per toy colour and one for all colours, laid out in a row
// or, for the screens that ask, in a column.
#include "Data/ColorType.h"
#include "UI/AttributePopup.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"

class CommonToyballAttributePopup : public AttributePopup<COLOR_TYPE> {
public:
    static constexpr const char* kLayoutFile = "common_toy_ball_attribute_popup.ccbi";
    static constexpr const char* kClassName = "CommonToyballAttributePopup";

    ENGINE_CREATE_FUNC(CommonToyballAttributePopup)
    // Closed, with no callback; null when the layout gives no such popup.
    static CommonToyballAttributePopup* createByCCB();

    // The column layout, from the next open() on.
    void setVertical(bool vertical) { _vertical = vertical; }
    bool isVertical() const { return _vertical; }

    // --- open ----------------------------------------------------------------------------------------------
    // Plays "vertical_screen" in the column layout, else "open"; false when already open.
    bool open() override;

    // --- handlers: the colour, -1 for all ------------------------------------------------------------------
    void onSelectR(engine::Ref* sender);
    void onSelectO(engine::Ref* sender);
    void onSelectY(engine::Ref* sender);
    void onSelectG(engine::Ref* sender);
    void onSelectB(engine::Ref* sender);
    void onSelectI(engine::Ref* sender);
    void onSelectV(engine::Ref* sender);
    void onSelectAll(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CommonToyballAttributePopup() = default;

private:
    bool _vertical = false;
};

// Makes the layout class "CommonToyballAttributePopup".
using CommonToyballAttributePopupLoader = LayoutLoader<CommonToyballAttributePopup, UILayerLoader>;
