#pragma once
// The toy gacha shop: every box gacha as a row of a horizontal list, from which a machine's purchase popup
// opens. The stage makes it once and keeps it; each opening starts the list at its beginning with its rows
// appearing one after another and counts every box gacha as seen (the HUD's badge goes). A tap outside
// the board closes it. Main thread.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class MenuItemImage;
}
class GachaShopTable;

class GachaShop : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "toy_gacha_shop_scroll.ccbi";
    static constexpr const char* kClassName = "GachaShopUI";
    // The attribution event of an opening.
    static constexpr int kOpenGameEvent = 18;

    ENGINE_CREATE_FUNC(GachaShop)
    // Not yet opened; null (a failed check) when the layout yields no GachaShop.
    static GachaShop* createByCCB();

    // --- open and close -----------------------------------------------------------------------------------
    bool open() override;
    bool close() override;
    // The list again: from its start with the cascade after an opening, else at the same scroll.
    void refresh() override;

    GachaShopTable* getTable() const { return _table; }

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    // The full-screen cover takes the tap and does nothing with it.
    void onLoading(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    GachaShop() = default;

private:
    GachaShopTable* _table = nullptr;
    engine::MenuItemImage* _loading = nullptr;
    bool _firstOpen = true;
};

// Makes the layout class "GachaShopUI".
using GachaShopLoader = LayoutLoader<GachaShop, UILayerLoader>;
