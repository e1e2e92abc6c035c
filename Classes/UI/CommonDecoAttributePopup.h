#pragma once
// The decoration-kind chooser of the shop and the storage box: decorations, roads and fences, nature, or
// all of them.
#include "UI/AttributePopup.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"

class CommonDecoAttributePopup : public AttributePopup<int> {
public:
    static constexpr const char* kLayoutFile = "common_decoration_attribute_popup.ccbi";
    static constexpr const char* kClassName = "CommonDecoAttributePopup";

    // The values handed to the callback.
    static constexpr int kAll = 0;
    static constexpr int kDeco = 1;
    static constexpr int kRoadAndFence = 2;
    static constexpr int kNature = 3;

    ENGINE_CREATE_FUNC(CommonDecoAttributePopup)
    // Closed, with no callback; null when the layout gives no such popup.
    static CommonDecoAttributePopup* createByCCB();

    // --- open ----------------------------------------------------------------------------------------------
    // Plays "open"; false when already open.
    bool open() override;

    // --- handlers ------------------------------------------------------------------------------------------
    void onSelectAll(engine::Ref* sender);
    void onSelectDeco(engine::Ref* sender);
    void onSelectRoadAndFence(engine::Ref* sender);
    void onSelectNature(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CommonDecoAttributePopup() = default;
};

// Makes the layout class "CommonDecoAttributePopup".
using CommonDecoAttributePopupLoader = LayoutLoader<CommonDecoAttributePopup, UILayerLoader>;
