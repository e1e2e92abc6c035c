#pragma once
// The offer to take a building to its next level, shared by the toy factory's and the showcase's popups:
// next-level picture, name, time, levels and the two upgrade buttons (now for gems, or for the row's
// price). Locked while the town level is below what the next level asks: then every button only closes
// it. The building's upgrade checks, pays and tells the server; each kind fills its own capacity rows.
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/WeakNodePtr.h"

class Building;
class TbObject;
struct TbObjectBalance;
struct TbObjectUpgrade;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class BuildingUpgradePopup : public UILayerModal,
                             public engine::NodeLoaderListener,
                             public LayoutSelectorResolver {
public:
    // Plays "lock" while the town level is below the next level's, else "open".
    bool open() override;
    bool isLocked() const { return m_locked; }

    // --- handlers ----------------------------------------------------------------------------------------
    void onRapidUp(engine::Ref* sender);
    void onUpgrade(engine::Ref* sender);
    void onClose(engine::Ref* sender);
    // The kind's guide over the stage; this popup stays open below it.
    void onInfo(engine::Ref* sender);

    // --- layout ------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    explicit BuildingUpgradePopup(const char* guideLayoutFile) : m_guideLayoutFile(guideLayoutFile) {}

    // The rows of the step from the building's level to the next.
    struct Step {
        const TbObject* record = nullptr;
        int level = 0;
        const TbObjectUpgrade* next = nullptr;
        const TbObjectBalance* now = nullptr;
        const TbObjectBalance* after = nullptr;
    };
    // Takes the building (not held: it reads null once the building is gone) and fills the rows every kind
    // shows; false, the layout's texts and pictures kept, when its record or a row of the step is missing.
    bool fill(Building* building, Step& step);
    // The two halves of `fill`: takes the building and reads the step's rows (false without its record or
    // the next level's upgrade row; the capacity rows may be missing), then shows what every kind shows.
    bool readStep(Building* building, Step& step);
    void showStep(const Step& step);
    engine::Sprite* getIcon() const { return m_icon; }
    Building* getBuilding() const;

    engine::Label* m_lblCoinStorage = nullptr;
    engine::Label* m_lblCoinStorageCount = nullptr;
    engine::Label* m_lblToyCapacity = nullptr;
    engine::Label* m_lblToyCapacityCount = nullptr;
    engine::Label* m_lblRapidUp = nullptr;
    engine::Label* m_lblUpgrade = nullptr;
    engine::Label* m_txLockLv = nullptr;

private:
    // The upgrade row of the building's next level; null without a building, its record or the row.
    const TbObjectUpgrade* nextUpgrade() const;
    void upgrade(bool immediate);

    const char* m_guideLayoutFile;
    engine::WeakNodePtr m_building;
    bool m_locked = false;

    engine::Sprite* m_icon = nullptr;
    engine::Sprite* m_priceIcon = nullptr;
    engine::Label* m_name = nullptr;
    engine::Label* m_time = nullptr;
    engine::Label* m_lblLevel = nullptr;
    engine::Label* m_lblToLevel = nullptr;
    engine::Sprite* m_iconRapidUp = nullptr;
    engine::Label* m_lblRapidUpPrice = nullptr;
    engine::Sprite* m_iconUpgrade = nullptr;
    engine::Label* m_lblUpgradePrice = nullptr;
};
