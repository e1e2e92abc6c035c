#pragma once
// The portrait chooser: the numbered portraits the server allows in a grid of five a row, the current one
// marked; a tap marks another, OK (after a confirmation box) saves it and shows it on the open profile
// cards and, at home, on the HUD. Its two sign-in states follow the provider of the current sign-in.
#include "UI/ContentSizeLoader.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class PortraitEditTableLayer;

class PortraitEditUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "profile_edit_popup.ccbi";
    static constexpr const char* kClassName = "PortraitEditUI";

    ENGINE_CREATE_FUNC(PortraitEditUI)
    // Neither added nor open; null (a failed check) when the layout yields no PortraitEditUI.
    static PortraitEditUI* createByCCB();

    // --- open, close, refresh -------------------------------------------------------------------------------
    bool open() override;
    // Leaves no number selected (-1).
    bool close() override;
    // The grid reloaded at its scroll, so only the selected number carries the selected look.
    void refresh() override;
    void refreshAllTableData();

    // --- handlers -------------------------------------------------------------------------------------------
    void onCloseBtn(engine::Ref* sender);
    // Asks "CHANGE_PROFILE_IMAGE_TEXT" first; its OK applies.
    void onOk(engine::Ref* sender);
    // Saves the selected number, shows it where the player's portrait is shown and closes.
    void doChange();
    void replasePortrait();

    PortraitEditTableLayer* getTableLayer() const { return m_tableLayer; }

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    PortraitEditUI() = default;

private:
    PortraitEditTableLayer* m_tableLayer = nullptr;
};

// Makes the layout class "PortraitEditUI"; "width" and "height" set its content size.
using PortraitEditUILoader = LayoutLoader<PortraitEditUI, ContentSizeLoader<PortraitEditUI>>;
