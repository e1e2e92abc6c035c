#pragma once
// The toy box's screen ("toy_box_scroll.ccbi"): its slot table, the counts of toys held and slots, the sort
// button naming the order, the colour filter with the chosen colour's mark, the info and close buttons.
// The edit bar adds it to the town stage at z-order 1 under tag 27, names the box and opens it; the stage
// refreshes and closes it there. Main thread.
#include "Data/ColorType.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/base/Geometry.h"
#include "engine/layout/NodeLoaderListener.h"

class ScrollBar;
class ToyBox;
class ToyBoxTableLayer;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ToyBoxUI : public UILayerModal, public LayoutSelectorResolver, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "toy_box_scroll.ccbi";
    static constexpr const char* kClassName = "ToyBoxUI";
    static constexpr const char* kInfoLayoutFile = "toy_box_popup_info.ccbi";
    // The colour filter's tag among the screen's children.
    static constexpr int kToyballAttributePopupTag = 1;
    // Played once, at the first opening after the opening tutorial.
    static constexpr int kFirstOpenStory = 10012;

    // The box the screen and its table show; null while no screen shows one.
    static inline ToyBox* ms_toyBox = nullptr;
    static void setToyBox(ToyBox* box) { ms_toyBox = box; }
    static ToyBox* getToyBox() { return ms_toyBox; }

    ENGINE_CREATE_FUNC(ToyBoxUI)
    // Not yet opened; null (the failed check "ToyBoxUI loading failed.") when the layout yields none.
    static ToyBoxUI* createByCCB();

    // --- open, close, refresh ----------------------------------------------------------------------------
    // No filter, the box back in arrival order, the slots appearing; false when already open, or (opened)
    // without the table or a box.
    bool open() override;
    // Also the home HUD; the box is forgotten.
    bool close() override;
    // Counts and table from the box, then the one-shot scroll hold and new-slot arrival.
    void refresh() override;
    // The next refresh keeps the table's scroll (nothing without the table's view).
    void setScrollHold();
    // The next refresh plays the newest slot's arrival.
    void setExpandSlot() { m_expandSlot = true; }

    // --- sort and filter -------------------------------------------------------------------------------------
    void refreshSelectedFilter();
    void refreshSortType();
    void showToyballAttributePopup();
    void selectToyballAttribute(COLOR_TYPE colour);
    COLOR_TYPE getSelectedColor() const { return m_selectedColor; }
    ToyBoxTableLayer* getTableLayer() const { return m_tableLayer; }

    // --- handlers ----------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    // Place, level, grade, and round again.
    void onAlign(engine::Ref* sender);
    void onFind(engine::Ref* sender);
    void onInfo(engine::Ref* sender);
    // The guide popup over the stage; nothing without it or the stage.
    static void openInfoPopup();

    // No touch on the screen is a background tap: only the close button closes it.
    bool isBoardTouched(engine::Touch*) override { return true; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;

protected:
    ToyBoxUI() = default;

private:
    void layOutCounts();
    void showNewestSlot();

    ToyBoxTableLayer* m_tableLayer = nullptr;
    engine::Label* m_lblTitleCount = nullptr;
    engine::Node* m_nodeCount = nullptr;
    engine::Sprite* m_imgNumBg = nullptr;
    engine::Label* m_lblCurCount = nullptr;
    engine::Label* m_lblTotalCount = nullptr;
    engine::Label* m_lblAlignType = nullptr;
    ScrollBar* m_scrollThumb = nullptr;
    engine::Sprite* m_scrollBar = nullptr;
    engine::Node* m_nodeSelectedFilter = nullptr;
    engine::Sprite* m_spSelectedFilterColor = nullptr;
    COLOR_TYPE m_selectedColor = COLOR_ALL;
    bool m_scrollHold = false;
    engine::Vec2 m_scrollHoldOffset;
    bool m_expandSlot = false;
};

// Makes the layout class "ToyBoxUI".
using ToyBoxUILoader = LayoutLoader<ToyBoxUI, UILayerLoader>;
