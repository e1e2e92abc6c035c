#pragma once
// The offer to take a candy factory to its next level: name, next-level picture, levels, time, the
// products that level unlocks, and the two upgrade buttons (now for gems, or over time). Locked while the
// town level is below what the next level asks. The building's upgrade checks and pays.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class MapObject;

class CandyFactoryUpgradePopup : public UILayerModal,
                                 public engine::NodeLoaderListener,
                                 public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "candy_factory_upgrade_popup.ccbi";
    static constexpr const char* kClassName = "CandyFactoryUpgradePopup";

    ENGINE_CREATE_FUNC(CandyFactoryUpgradePopup)
    // Neither added nor open; null (a failed check) when the layout gives no such popup.
    static CandyFactoryUpgradePopup* createByCCB();

    // Null is ignored; otherwise the factory to upgrade (not held), and the popup is filled for it.
    void setMapObject(MapObject* object);
    bool open() override;
    bool close() override;
    void refresh() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CandyFactoryUpgradePopup() = default;

private:
    MapObject* m_mapObject = nullptr;
};

// Makes the layout class "CandyFactoryUpgradePopup".
using CandyFactoryUpgradePopupLoader = LayoutLoader<CandyFactoryUpgradePopup, UILayerLoader>;
