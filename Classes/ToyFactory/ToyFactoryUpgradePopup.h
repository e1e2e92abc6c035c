#pragma once
// The offer to take a toy factory to its next level: next-level picture, name, time, levels and slot
// counts now and after, and the two upgrade buttons (now for gems, or for the row's price). Locked while
// the town level is below what the next level asks: then every button only closes it. The factory's
// upgrade checks, pays and tells the server.
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/WeakNodePtr.h"

class ToyFactory;
struct TbObjectUpgrade;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ToyFactoryUpgradePopup : public UILayerModal,
                               public engine::NodeLoaderListener,
                               public LayoutSelectorResolver {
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
    // Plays "lock" while the town level is below the next level's, else "open".
    bool open() override;
    bool isLocked() const { return m_locked; }

    // --- handlers ----------------------------------------------------------------------------------------
    void onRapidUp(engine::Ref* sender);
    void onUpgrade(engine::Ref* sender);
    void onClose(engine::Ref* sender);
    // The factory's guide over the stage; this popup stays open below it.
    void onInfo(engine::Ref* sender);

    // --- layout ------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyFactoryUpgradePopup() = default;

private:
    // The upgrade row of the factory's next level; null without a factory, its record or the row.
    const TbObjectUpgrade* nextUpgrade() const;
    void upgrade(bool immediate);

    engine::WeakNodePtr m_factory;
    bool m_locked = false;

    engine::Sprite* m_icon = nullptr;
    engine::Sprite* m_priceIcon = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_time = nullptr;
    engine::Label* m_lblLevel = nullptr;
    engine::Label* m_lblToLevel = nullptr;
    engine::Label* m_lblCoinStorageTitle = nullptr;
    engine::Label* m_lblCoinStorage = nullptr;
    engine::Label* m_lblCoinStorageCount = nullptr;
    engine::Label* m_lblToyCapacity = nullptr;
    engine::Label* m_lblToyCapacityCount = nullptr;
    engine::Label* m_lblRapidUp = nullptr;
    engine::Sprite* m_iconRapidUp = nullptr;
    engine::Label* m_lblRapidUpPrice = nullptr;
    engine::Label* m_lblUpgrade = nullptr;
    engine::Sprite* m_iconUpgrade = nullptr;
    engine::Label* m_lblUpgradePrice = nullptr;
    engine::Label* m_txLockLv = nullptr;
    engine::Label* m_lblBottomDesc = nullptr;
};

// Makes the layout class "ToyFactoryUpgradePopup".
using ToyFactoryUpgradePopupLoader = LayoutLoader<ToyFactoryUpgradePopup, UILayerLoader>;
