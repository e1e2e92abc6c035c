#pragma once
// The toy admin screen: the player's toys of the showcases, the town hall and the toy box in a list by tab,
// sort and colour, with a detail panel of the selected toy (figure, name, level, grade, coins, colours,
// building, lock), its detail popup and the way to its building. Stands on the stage under
// StageTag::kToyAdmin at depth 2 and is attached to the toy admin data while open. Main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "Data/ColorType.h"
#include "ToyAdmin/ToyAdminDataManager.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

class ScrollBar;
class Toy;
class ToyAdminTable;

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

class ToyAdminUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "toy_admin_scroll.ccbi";
    static constexpr const char* kClassName = "ToyAdminUI";
    // The colour chooser's tag among the screen's children.
    static constexpr int kAttributePopupTag = 0;

    ENGINE_CREATE_FUNC(ToyAdminUI)
    // Not yet added or opened; null when the layout yields no ToyAdminUI.
    static ToyAdminUI* createByCCB();
    // A screen removed with its stage, never closed, must not stay attached.
    ~ToyAdminUI() override;

    // --- open and close ------------------------------------------------------------------------------------
    // False when the modal does not open or there is no toy admin data; opens on all toys by level.
    bool open() override;
    // Detaches from the data and brings the town HUD back.
    bool close() override;

    // --- redrawing -----------------------------------------------------------------------------------------
    // Reloads the list for the tab, sort and colour; without skipAnimation "default" or "default_empty" first.
    void refresh(bool skipAnimation);
    void changeTabMenu();
    void changeSortMenu();
    void setEmptyString();
    // The same tab again does nothing.
    void setCurTab(ToyAdminDataManager::TabMenu tab);
    ToyAdminDataManager::TabMenu getCurTab() const { return m_curTab; }
    ToyAdminDataManager::SortType getSortType() const { return m_sortType; }
    COLOR_TYPE getColorType() const { return m_colorType; }
    // Plays a timeline of the layout; an empty name does nothing.
    void changeAnimation(const std::string& name);

    // --- the selected toy ----------------------------------------------------------------------------------
    void selectedToy(int64_t clientActionId, bool silent);
    int64_t getSelectedClientActionId() const { return m_selectedClientActionId; }
    int getSelectedToyId() const { return m_selectedToyId; }
    // The detail panel; a toy that left the list, or has no record, leaves it as it was.
    void setDetilInfo(bool silent);
    // The lock buttons of the selected toy; a lock not silent shows the lock message.
    void refreshLock(bool locked, bool silent);
    // After a toy left the registry: the first toy of all toys selected, the current tab reloaded.
    void refreshReload();
    // After the selected toy levelled up in its detail popup.
    void refreshLevel();

    // --- colour filter -------------------------------------------------------------------------------------
    void showToyballAttributePopup();
    // COLOR_ALL shows every colour.
    void selectToyballAttribute(COLOR_TYPE color);
    // COLOR_ALL hides the mark.
    static void setColorAttribute(engine::Sprite* sprite, COLOR_TYPE color);

    // --- handlers ------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onAll(engine::Ref* sender);
    void onShowcase(engine::Ref* sender);
    void onTownhall(engine::Ref* sender);
    void onToyBox(engine::Ref* sender);
    void onAlign(engine::Ref* sender);
    void onSearch(engine::Ref* sender);
    // The unlock button shows while the toy is unlocked: it asks for the lock.
    void onToyUnlock(engine::Ref* sender);
    void onToyLock(engine::Ref* sender);
    // The toy's detail popup over the screen, able to move the toy.
    void onView(engine::Ref* sender);
    // Selects the toy's building on the map and closes, whatever is left of toy and building.
    void onGo(engine::Ref* sender);

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyAdminUI();

private:
    static constexpr int kTabLabels = 2;

    void detach();
    Toy* selectedToyOrNull() const;
    // Selects the first toy of all toys in the screen and the list; false when there is none.
    bool selectFirstOfAll();

    ToyAdminTable* m_tableLayer = nullptr;
    engine::MenuItem* m_btnAll = nullptr;
    engine::Sprite* m_imgOnAll = nullptr;
    engine::MenuItem* m_btnShowcase = nullptr;
    engine::Sprite* m_imgOnShowcase = nullptr;
    engine::MenuItem* m_btnTownhall = nullptr;
    engine::Sprite* m_imgOnTownhall = nullptr;
    engine::MenuItem* m_btnToybox = nullptr;
    engine::Sprite* m_imgOnToybox = nullptr;
    engine::MenuItem* m_btnAlign = nullptr;
    engine::Label* m_txAlignType = nullptr;
    engine::Label* m_txToyName = nullptr;
    engine::Sprite* m_imgToyBg = nullptr;
    engine::Sprite* m_imgGrade = nullptr;
    engine::Sprite* m_imgLockBg = nullptr;
    engine::MenuItem* m_btnToyUnlock = nullptr;
    engine::MenuItem* m_btnToyLock = nullptr;
    engine::Label* m_txToyLevel = nullptr;
    engine::Sprite* m_spToyballColor[3] = {nullptr, nullptr, nullptr};
    engine::Node* m_nodeToy = nullptr;
    engine::Label* m_txLocation = nullptr;
    engine::Label* m_txCoin = nullptr;
    engine::Label* m_txCoinPerHour = nullptr;
    engine::Label* m_txEmpty = nullptr;
    engine::MenuItem* m_btnView = nullptr;
    engine::MenuItem* m_btnGo = nullptr;
    engine::Sprite* m_scrollBar = nullptr;
    ScrollBar* m_scrollThumb = nullptr;
    engine::Node* m_nodeSelectedFilter = nullptr;
    engine::Sprite* m_spSelectedFilterColor = nullptr;
    engine::Label* m_txView = nullptr;
    engine::Label* m_txGo = nullptr;
    std::vector<engine::Label*> m_showcaseTabLabels;
    std::vector<engine::Label*> m_townhallTabLabels;
    std::vector<engine::Label*> m_toyboxTabLabels;

    ToyAdminDataManager::TabMenu m_curTab = ToyAdminDataManager::TAB_ALL;
    ToyAdminDataManager::SortType m_sortType = ToyAdminDataManager::SORT_LEVEL;
    COLOR_TYPE m_colorType = COLOR_ALL;
    int64_t m_selectedClientActionId = 0;
    int m_selectedToyId = 0;
};

// Makes the layout class "ToyAdminUI".
using ToyAdminUILoader = LayoutLoader<ToyAdminUI, UILayerLoader>;
