#pragma once
// The collection book screen: the toy book (every toy of the game as a card, filtered by owned state and
// colour) and the set book (a row per set with its reward). At home it shows the player's books; in a
// friend's town that friend's toy book. Stands on the stage under StageTag::kToyCollection
// at depth 2. Main thread.
#include "Data/ColorType.h"
#include "ToyCollection/ToyCollectionDataManager.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/base/Geometry.h"
#include "engine/layout/NodeLoaderListener.h"

class NewMarkLabel;
class ScrollBar;
class ToyCollectionTable;

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

// The colour chooser of the toy book, placed under the screen's search button.
class ToyCollectionAttributePopup : public CommonToyballAttributePopup {
public:
    static constexpr const char* kLayoutFile = "toy_collection_attribute_popup.ccbi";
    static constexpr const char* kClassName = "ToyCollectionAttributePopup";

    ENGINE_CREATE_FUNC(ToyCollectionAttributePopup)
    // Closed, with no callback; null when the layout gives no such popup.
    static ToyCollectionAttributePopup* createByCCB();

    // Plays "open_normal", then opens the modal.
    bool open() override;
    // Moves "main_node" there (world position), when bound.
    void setBgPostion(const engine::Vec2& position);
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;

protected:
    ToyCollectionAttributePopup() = default;

private:
    engine::Node* m_mainNode = nullptr;
};

class ToyCollectionUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "toy_collection_scroll.ccbi";
    static constexpr const char* kClassName = "ToyCollectionUI";
    // The colour chooser's tag among the screen's children.
    static constexpr int kAttributePopupTag = 0;
    static constexpr int kToyBookStory = 10013;
    static constexpr int kSetBookStory = 10014;

    enum TabMenu : int { TAB_TOY_BOOK = 0, TAB_SET_BOOK = 1 };

    ENGINE_CREATE_FUNC(ToyCollectionUI)
    // Not yet added or opened; null when the layout yields no ToyCollectionUI.
    static ToyCollectionUI* createByCCB();
    // The welcome programme's way in: the screen on the stage, or a new one, on the set book at the set.
    static ToyCollectionUI* showSetBook(int collectionId);
    ~ToyCollectionUI() override;

    void setTab(TabMenu tab) { m_tab = tab; }
    TabMenu getTab() const { return m_tab; }
    ToyCollectionDataManager::SortType getFilter() const { return m_filter; }
    COLOR_TYPE getColour() const { return m_colour; }

    // False when the modal does not open or there is no collection data.
    bool open() override;
    // Leaves the data manager, closes, and brings the town HUD back.
    bool close() override;
    // The list and the counters; without skipSequence the tab's timeline follows 0.1 s later.
    void refresh(bool skipSequence);
    void changeAnimation(const std::string& name);
    void changeTabMenu();
    void changeSortMenu();
    void refreshNewCnt();
    // A set reward was taken.
    void receivedRewardSetCell(int collectionId);
    void setScrollCellPosition(TabMenu tab, int collectionId);
    void showToyballAttributePopup();
    void selectToyballAttribute(COLOR_TYPE colour);
    ToyCollectionTable* getTable() const { return m_tableLayer; }

    void onClose(engine::Ref* sender);
    void onTabSetbook(engine::Ref* sender);
    void onTabToyBook(engine::Ref* sender);
    void onSearch(engine::Ref* sender);
    void onAll(engine::Ref* sender);
    void onOwned(engine::Ref* sender);
    void onNotOwned(engine::Ref* sender);
    void onInfo(engine::Ref* sender);

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    ToyCollectionUI() = default;

private:
    void switchTab(TabMenu tab);
    void setFilter(ToyCollectionDataManager::SortType filter);
    // Runs the tab's story once the opening tutorial is over, with the guide at its end.
    void runTabStory(TabMenu tab);
    void setCounters(int owned, int total);

    engine::MenuItem* m_btnToybook = nullptr;
    engine::MenuItem* m_btnSetbook = nullptr;
    engine::MenuItem* m_btnSearch1 = nullptr;
    engine::MenuItem* m_btnSearch2 = nullptr;
    engine::Node* m_nodeSearch = nullptr;
    engine::Label* m_lblTab1On = nullptr;
    engine::Label* m_lblTab1Off = nullptr;
    engine::Label* m_lblTab2On = nullptr;
    engine::Label* m_lblTab2Off = nullptr;
    engine::Label* m_lblCurCount = nullptr;
    engine::Label* m_lblTotalCount = nullptr;
    engine::Label* m_lblCurCount1 = nullptr;
    engine::Label* m_lblTotalCount1 = nullptr;
    engine::Sprite* m_imgAllOn = nullptr;
    engine::Sprite* m_imgOwnOn = nullptr;
    engine::Sprite* m_imgNotOwnOn = nullptr;
    engine::Label* m_txAllOn = nullptr;
    engine::Label* m_txOwnOn = nullptr;
    engine::Label* m_txNotOwnOn = nullptr;
    engine::Label* m_txOwnOff = nullptr;
    engine::Label* m_txNotOwnOff = nullptr;
    engine::Label* m_txGuestOwnOn = nullptr;
    engine::MenuItem* m_btnSearch = nullptr;
    engine::MenuItem* m_btnAll = nullptr;
    engine::MenuItem* m_btnOwned = nullptr;
    engine::MenuItem* m_btnNotOwned = nullptr;
    engine::Sprite* m_scrollBar = nullptr;
    ToyCollectionTable* m_tableLayer = nullptr;
    ScrollBar* m_scrollThumb = nullptr;
    engine::Node* m_nodeSelectedFilter = nullptr;
    engine::Sprite* m_spSelectedFilterColor = nullptr;
    engine::Node* m_nodeSelectedFilter1 = nullptr;
    engine::Sprite* m_spSelectedFilterColor1 = nullptr;
    NewMarkLabel* m_newCntSetbook = nullptr;

    TabMenu m_tab = TAB_TOY_BOOK;
    ToyCollectionDataManager::SortType m_filter = ToyCollectionDataManager::SORT_ALL;
    COLOR_TYPE m_colour = COLOR_ALL;
};

// Make the layout classes "ToyCollectionUI" and "ToyCollectionAttributePopup".
using ToyCollectionUILoader = LayoutLoader<ToyCollectionUI, UILayerLoader>;
using ToyCollectionAttributePopupLoader = LayoutLoader<ToyCollectionAttributePopup, UILayerLoader>;
