#pragma once
// The toy tower's edit bar: the default bar's placing steps with the tower's own looks (the top look from
// the table's highest level on, the upgrade button below it, the construction or upgrade countdown with its
// gem finish) and the tower's upgrade popup (made once, kept). Its countdown ticks once a second.
#include <string>

#include "MapEdit/MapObjectEditUI.h"
#include "ToyTower/ToyTowerUpgradePopup.h"
#include "engine/base/RefPtr.h"

class ToyTowerEditUI : public MapObjectEditUI {
public:
    static constexpr const char* kLayoutFile = "toy_tower_edit_message.ccbi";
    static constexpr const char* kClassName = "ToyTowerEditUI";

    ENGINE_CREATE_FUNC(ToyTowerEditUI)
    // Null when its layout cannot be read as this class.
    static ToyTowerEditUI* createByCCB();

    // --- buttons of its own ---------------------------------------------------------------------------------
    // The upgrade popup over the stage (tag 23) for the tower; then cancel.
    void onUpgrade(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyTowerEditUI();

    void showState(MapObject* object, const TbObject* record) override;
    void showMoveLook() override;
    // The name with " Lv." and the level.
    std::string objectName(const TbObject& record) const override;
    // The time is up: the move is undone and the bar closes.
    void onCountdownOver() override;

private:
    engine::RefPtr<ToyTowerUpgradePopup> _upgradePopup;
};

// Makes the layout class "ToyTowerEditUI".
using ToyTowerEditUILoader = LayoutLoader<ToyTowerEditUI, engine::LayerLoader>;

inline ToyTowerEditUI* ToyTowerEditUI::createByCCB() {
    return readBar<ToyTowerEditUI, ToyTowerEditUILoader>();
}
