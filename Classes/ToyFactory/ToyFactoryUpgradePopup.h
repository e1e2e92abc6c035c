#pragma once
// The offer to take a toy factory to its next level: the building upgrade offer with the factory's slot
// counts now and after.
#include "Building/BuildingUpgradePopup.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"

class ToyFactory;

class ToyFactoryUpgradePopup : public BuildingUpgradePopup {
public:
    static constexpr const char* kLayoutFile = "toy_factory_upgrade_popup.ccbi";
    static constexpr const char* kClassName = "ToyFactoryUpgradePopup";
    static constexpr const char* kGuideLayoutFile = "toy_factory_popup_info.ccbi";

    ENGINE_CREATE_FUNC(ToyFactoryUpgradePopup)
    // The popup, neither added nor open; null (a failed check) when its layout gives none.
    static ToyFactoryUpgradePopup* createByCCB();

    // The factory it upgrades, not held (it reads null once the factory is gone); fills the popup for the
    // next level. A null factory changes nothing.
    void setObject(ToyFactory* factory);
    ToyFactory* getObject() const;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyFactoryUpgradePopup() : BuildingUpgradePopup(kGuideLayoutFile) {}

private:
    engine::Label* m_lblCoinStorageTitle = nullptr;
    engine::Label* m_lblBottomDesc = nullptr;
};

// Makes the layout class "ToyFactoryUpgradePopup".
using ToyFactoryUpgradePopupLoader = LayoutLoader<ToyFactoryUpgradePopup, UILayerLoader>;
