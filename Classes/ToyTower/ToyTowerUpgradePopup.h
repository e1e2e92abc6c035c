#pragma once
// The offer to take the toy tower to its next level: the building upgrade offer with the toy level limit
// of the tower's colour now and after, and the condition of the next level: so many of the player's toys
// of at least a level holding the tower's colour, drawn as a row of colour icons lit one by one as they
// are owned. Both upgrade buttons are enabled only while the condition is met. Below the town level the
// next level's upgrade row asks, it keeps the building offer's locked form, whose buttons only close it:
// the tower's rows carry that level as every building's do, and the offer would otherwise sell it early.
#include <vector>

#include "Building/BuildingUpgradePopup.h"
#include "Data/ColorType.h"
#include "UI/LayoutLoader.h"
#include "UI/UILayerLoader.h"

class MapObject;
struct tbToyTower;

namespace engine {
class MenuItem;
}  // namespace engine

class ToyTowerUpgradePopup : public BuildingUpgradePopup {
public:
    static constexpr const char* kLayoutFile = "toy_tower_upgrade_popup.ccbi";
    static constexpr const char* kClassName = "ToyTowerUpgradePopup";
    static constexpr const char* kGuideLayoutFile = "tutorial_toy_tower_info_popup.ccbi";
    // The layout's icon groups: group k holds k icons; a condition asks at most this many.
    static constexpr int kIconGroupCount = 5;
    static constexpr float kConditionCenterX = 78.f;

    // One icon group of the condition.
    struct UpgradeIcon {
        engine::Node* group = nullptr;
        std::vector<engine::Sprite*> icons;
    };

    ENGINE_CREATE_FUNC(ToyTowerUpgradePopup)
    // The popup, neither added nor open; null (a failed check) when its layout gives none.
    static ToyTowerUpgradePopup* createByCCB();

    // Null is ignored; otherwise the tower (not held) and the popup filled for its next level.
    void setMapObject(MapObject* object);
    // The building offer's open; then a pending move of the tower is undone. False when it was open
    // already or the tower has no next level (it closed again at once).
    bool open() override;
    // Off the stage; the town HUD shows again.
    bool close() override;
    // Fills the popup for the tower's next level; closes it without the tower rows of this level and the
    // next or the next level's upgrade row.
    void refresh() override;

    // Draws the next level's colour icons, lit from the left for the toys owned; the number asked (0 with
    // no row). More than the layout's groups asks are drawn as its largest group.
    int setUpgradeIcon(const tbToyTower* next, int owned);

    // --- layout ----------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyTowerUpgradePopup() : BuildingUpgradePopup(kGuideLayoutFile) {}

private:
    static void setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour);
    static void setColorAttribute(engine::Sprite* sprite, COLOR_TYPE colour, bool on);
    // The remembered heights of the condition row, put back after a redraw.
    void restoreConditionRow();

    MapObject* m_mapObject = nullptr;
    std::vector<UpgradeIcon> m_upgradeIcons;
    float m_iconColorY = 0.f;
    float m_condition1Y = 0.f;
    float m_condition2Y = 0.f;

    engine::Label* m_curLevel = nullptr;
    engine::Label* m_nextLevel = nullptr;
    engine::Label* m_toyCurLevel = nullptr;
    engine::Label* m_toyNextLevel = nullptr;
    engine::Label* m_upgradeCondition1 = nullptr;
    engine::Label* m_upgradeCondition2 = nullptr;
    engine::Label* m_lblRapidUpLockPrice = nullptr;
    engine::Label* m_lblUpgradeLockPrice = nullptr;
    engine::Label* m_strCaution = nullptr;
    engine::Label* m_txLevelLimit = nullptr;
    engine::Label* m_txUpgradeCondition = nullptr;
    engine::Sprite* m_iconColor = nullptr;
    engine::MenuItem* m_btnUpgrade = nullptr;
    engine::MenuItem* m_btnFlashUpgrade = nullptr;
};

// Makes the layout class "ToyTowerUpgradePopup".
using ToyTowerUpgradePopupLoader = LayoutLoader<ToyTowerUpgradePopup, UILayerLoader>;
