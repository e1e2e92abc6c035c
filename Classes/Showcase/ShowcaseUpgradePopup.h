#pragma once
// The offer to take a showcase to its next level: the building upgrade offer with the showcase's colour
// mark and its coin and toy capacities now and after.
#include "Building/BuildingUpgradePopup.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"

class Showcase;

class ShowcaseUpgradePopup : public BuildingUpgradePopup {
public:
    static constexpr const char* kLayoutFile = "showcase_upgrade_popup.ccbi";
    static constexpr const char* kClassName = "ShowcaseUpgradePopup";
    static constexpr const char* kGuideLayoutFile = "showcase_upgrade_popup_info.ccbi";

    ENGINE_CREATE_FUNC(ShowcaseUpgradePopup)
    // The popup, neither added nor open; null (a failed check) when its layout gives none.
    static ShowcaseUpgradePopup* createByCCB();

    // The showcase it upgrades, not held; fills the popup for the next level. A null showcase changes nothing.
    void setObject(Showcase* showcase);
    Showcase* getObject() const;

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ShowcaseUpgradePopup() : BuildingUpgradePopup(kGuideLayoutFile) {}

private:
    engine::Sprite* m_colorIcon = nullptr;
    engine::Label* m_lblCoinStorageCount2 = nullptr;
    engine::Label* m_lblToyCapacityCount2 = nullptr;
    engine::Label* m_strCaution = nullptr;
};

// Makes the layout class "ShowcaseUpgradePopup".
using ShowcaseUpgradePopupLoader = LayoutLoader<ShowcaseUpgradePopup, UILayerLoader>;
