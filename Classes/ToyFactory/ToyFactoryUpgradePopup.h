#pragma once
// The popup in which the player raises a toy factory by one level, as far as the town reaches it: read
// from its layout, given its factory and closed by its button. Levels, slots and prices come with the
// factory's upgrade.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

class ToyFactory;

class ToyFactoryUpgradePopup : public UILayerModal, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_factory_upgrade_popup.ccbi";

    ENGINE_CREATE_FUNC(ToyFactoryUpgradePopup)
    // The popup, neither added nor open; null when its layout gives none.
    static ToyFactoryUpgradePopup* createByCCB();

    // The factory it upgrades, not retained; a null factory changes nothing.
    void setObject(ToyFactory* factory);
    ToyFactory* getObject() const { return _factory; }

    // --- handlers ----------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);

    // --- layout ------------------------------------------------------------------------------------------
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyFactoryUpgradePopup() = default;

private:
    ToyFactory* _factory = nullptr;
};

// Makes the layout class "ToyFactoryUpgradePopup".
using ToyFactoryUpgradePopupLoader = LayoutLoader<ToyFactoryUpgradePopup, UILayerLoader>;
