#pragma once
// The town hall screen: the slot table of the town hall's toys, free slots and the slot to buy, the counts
// of toys and slots, the sort order (registration, level, grade), the colour filter and the guide. The
// town hall's edit bar opens it on the stage under tag 28; the town hall shown is class-wide, for the table,
// its slots and the expansion popup, and is forgotten when the screen closes. Main thread.
#include "Data/ColorType.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/layout/NodeLoaderListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class IndicatorNode;
class TownHall;
class TownHallTable;

class TownHallUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "town_hall_edit.ccbi";
    static constexpr const char* kClassName = "TownHallUI";
    static constexpr const char* kGuideLayoutFile = "town_hall_edit_popup_info.ccbi";
    // The colour filter popup's tag among the screen's children; the story of the first opening.
    static constexpr int kToyballAttributePopupTag = 1;
    static constexpr int kFirstOpenStory = 10001;

    ENGINE_CREATE_FUNC(TownHallUI)
    // Not yet opened; null (a failed check) when the layout yields no TownHallUI.
    static TownHallUI* createByCCB();

    // --- the town hall shown ----------------------------------------------------------------------------------
    static void setTownHall(TownHall* townHall) { ms_townHall = townHall; }
    static TownHall* getTownHall() { return ms_townHall; }

    // --- open, close, refresh ------------------------------------------------------------------------------
    // No filter, registration order, story 10001 once after the opening tutorial; false when already open or
    // without a town hall.
    bool open() override;
    // The home HUD back; the town hall forgotten.
    bool close() override;
    // Counts and the table.
    void refresh() override;
    void refreshSortType();
    void refreshSelectedFilter();
    void showToyballAttributePopup();
    // -1 for every colour.
    void selectToyballAttribute(COLOR_TYPE colour);
    COLOR_TYPE getSelectedColor() const { return m_selectedColor; }
    // Highlighted: the slot just bought opens; else a plain scroll to the end.
    void tableOffsetToEnd(bool highlight);
    TownHallTable* getTable() const { return m_table; }

    // --- pointing at a slot -----------------------------------------------------------------------------------
    void activateIndicator(int index);
    void deactivateIndicator();
    bool isIndicatorActivated() const;
    void showIndicatorGuide() {}

    // --- handlers ------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    // Registration, level, grade, registration ...
    void onAlign(engine::Ref* sender);
    void onFind(engine::Ref* sender);
    void onInfo(engine::Ref* sender);

    bool isBoardTouched(engine::Touch*) override { return true; }

    // --- layout --------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

protected:
    TownHallUI() = default;

private:
    static inline TownHall* ms_townHall = nullptr;  // not owned

    TownHallTable* m_table = nullptr;
    IndicatorNode* m_closeIndicator = nullptr;
    engine::Label* m_lblTitleCount = nullptr;
    engine::Node* m_nodeCount = nullptr;
    engine::Sprite* m_imgNumBg = nullptr;
    engine::Label* m_lblCurCount = nullptr;
    engine::Label* m_lblTotalCount = nullptr;
    engine::Label* m_lblAlignType = nullptr;
    engine::Node* m_nodeSelectedFilter = nullptr;
    engine::Sprite* m_spSelectedFilterColor = nullptr;
    COLOR_TYPE m_selectedColor = COLOR_ALL;
};

// Makes the layout class "TownHallUI".
using TownHallUILoader = LayoutLoader<TownHallUI, UILayerLoader>;
