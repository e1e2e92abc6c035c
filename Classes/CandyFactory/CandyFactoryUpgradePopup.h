#pragma once
// The offer to take a candy factory to its next level: name, next-level picture, levels, time, the
// products that level unlocks, and the two upgrade buttons (now for gems, or over time). Locked while the
// town level is below what the next level asks. The building's upgrade checks and pays.
#include <vector>

#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class Building;
class JellButton;
class MapObject;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class CandyFactoryUpgradePopup : public UILayerModal,
                                 public engine::NodeLoaderListener,
                                 public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "candy_factory_upgrade_popup.ccbi";
    static constexpr const char* kClassName = "CandyFactoryUpgradePopup";
    static constexpr int kProductSlotCount = 4;

    // One product slot of the next level.
    struct ProductInfo {
        engine::Label* name = nullptr;
        engine::Sprite* icon = nullptr;
    };
    // One upgrade button row: row 0 upgrades now for gems, row 1 over time.
    struct ButtonInfo {
        JellButton* button = nullptr;
        engine::Label* caption = nullptr;
        engine::Sprite* currencyIcon = nullptr;
        engine::Label* price = nullptr;
    };

    ENGINE_CREATE_FUNC(CandyFactoryUpgradePopup)
    // Neither added nor open; null (a failed check) when the layout gives no such popup.
    static CandyFactoryUpgradePopup* createByCCB();

    // Null is ignored; otherwise the factory to upgrade (not held), and the popup is filled for it.
    void setMapObject(MapObject* object);
    // Plays "lock" while the town level is below the next level's, else "open". False when it was open
    // already, or when its factory has no next level (it closed again at once).
    bool open() override;
    // Off the stage; the town HUD shows again.
    bool close() override;
    // Fills the popup for the factory's next level; closes it when there is none.
    void refresh() override;

    // --- handlers ----------------------------------------------------------------------------------------
    void onBtnUpgrade(engine::Ref* sender);
    void onBtnImUpgrade(engine::Ref* sender);
    void onClose(engine::Ref* sender);
    // Bound to no button: a press on the board's background does nothing.
    void onBg(engine::Ref* sender);
    using UILayerModal::onBg;

    // --- layout ------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    CandyFactoryUpgradePopup() = default;

private:
    MapObject* m_mapObject = nullptr;
    Building* m_building = nullptr;

    engine::Label* m_txTimer = nullptr;
    engine::Label* m_txCurLevel = nullptr;
    engine::Label* m_txNextLevel = nullptr;
    engine::Label* m_txTitle = nullptr;
    engine::Label* m_txDesc = nullptr;
    engine::Label* m_texts[kProductSlotCount] = {};
    engine::Sprite* m_icons[kProductSlotCount] = {};
    JellButton* m_btnImUpgrade = nullptr;
    engine::Label* m_txImUpgrade = nullptr;
    engine::Sprite* m_btnIcon1 = nullptr;
    engine::Label* m_txImUpgradePrice = nullptr;
    JellButton* m_btnUpgrade = nullptr;
    engine::Label* m_txUpgrade = nullptr;
    engine::Sprite* m_btnIcon2 = nullptr;
    engine::Label* m_txUpgradePrice = nullptr;
    JellButton* m_btnClose = nullptr;
    std::vector<ProductInfo> m_productInfos;
    std::vector<ButtonInfo> m_buttonInfos;
    engine::Sprite* m_icon = nullptr;
    engine::Label* m_strCaution = nullptr;
    engine::Label* m_txLockLv = nullptr;
    JellButton* m_btnLock = nullptr;
};

// Makes the layout class "CandyFactoryUpgradePopup".
using CandyFactoryUpgradePopupLoader = LayoutLoader<CandyFactoryUpgradePopup, UILayerLoader>;
