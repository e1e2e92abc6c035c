#pragma once
// Explains an item kind: its name, picture and description, read again each time it opens. "onClose" or
// a tap beside the board closes (and so destroys) it. It sends nothing and changes nothing.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

class TbItem;

class CommonItemInfoPopup : public UILayerModal, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "common_item_info_popup.ccbi";
    static constexpr const char* kClassName = "CommonItemInfoPopup";

    ENGINE_CREATE_FUNC(CommonItemInfoPopup)
    // Not yet opened; null (a failed check) when the layout yields no CommonItemInfoPopup.
    static CommonItemInfoPopup* createByCCB();

    // --- content -------------------------------------------------------------------------------------------
    // Shown from the next open; the item is the static table's, not owned.
    void setItem(TbItem* item) { _item = item; }
    TbItem* getItem() const { return _item; }

    // --- open and close ------------------------------------------------------------------------------------
    // Plays "item"; false, playing nothing, when already open.
    bool open() override;
    // Fills "lbl_name", "sp_item" and "lbl_explain" from the item; nothing without one.
    void refresh() override;

    // --- handlers ------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CommonItemInfoPopup() = default;

private:
    TbItem* _item = nullptr;
};

// Makes the layout class "CommonItemInfoPopup".
using CommonItemInfoPopupLoader = LayoutLoader<CommonItemInfoPopup, UILayerLoader>;
