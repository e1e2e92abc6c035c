#pragma once
// The support-toy picker over the lobby: every owned toy, three to a row, by grade or by level, optionally of
// one colour only. The choice is made on three temporary slots, copied from the team when the picker opens;
// OK (with all three filled) writes them back to the team and redraws the lobby, close drops them. The list
// keeps toys by client action id and looks them up when it draws. The stage keeps the picker under its tag
// at z-order 7; a tap beside the board keeps it open. Main thread.
#include <array>
#include <cstdint>
#include <vector>

#include "Data/ColorType.h"
#include "Toy/ToyMgr.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"
#include "engine/base/Geometry.h"
#include "engine/layout/NodeLoaderListener.h"

namespace BlockGame {
struct BlockToy;
}
class BlockGameLobbySelectToyTableLayer;
class ScrollBar;

namespace engine {
class Label;
class MenuItem;
class Sprite;
}  // namespace engine

class BlockGameLobbySelectToyUI : public UILayerModal, public engine::NodeLoaderListener, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "block_game_select_scroll.ccbi";
    static constexpr const char* kClassName = "BlockGameLobbySelectToyUI";
    static constexpr int kSlotCount = 3;
    // The colour filter popup's tag in the picker.
    static constexpr int kAttributePopupTag = 1;

    ENGINE_CREATE_FUNC(BlockGameLobbySelectToyUI)
    // Neither added nor open; null (a failed check) when the layout yields no picker.
    static BlockGameLobbySelectToyUI* createByCCB();

    // --- the temporary slots: client action ids, 0 = empty; the class's, they outlive a picker -------------
    static bool isTempSelectedToy(int64_t toyClientActionId);
    static bool isTempCompletedSelect();
    static int getTempSelectedToyCount();
    // 0 outside 0..2.
    static int64_t getTempSlotToyActionId(int slot);
    // The block-toy record of the slot's toy; null outside 0..2 or without one.
    static const BlockGame::BlockToy* getTempSlotBlockToy(int slot);
    // Ignored outside 0..2.
    static void setTempSlotToyActionId(int slot, int64_t toyClientActionId);
    // Into the first empty slot: its index, or -1 (nothing stored) when none is empty.
    static int setTempSlotToyActionId(int64_t toyClientActionId);
    // Empties the first slot holding it: its index, or -1 when none holds it.
    static int resetTempSlotToyActionId(int64_t toyClientActionId);
    static void copyLobbySlot2TempSlot();
    static void copyTempSlot2LobbySlot();

    // --- open, refresh ----------------------------------------------------------------------------------
    // All colours, the grade order and the team's toys chosen, then "open"; false when already open or
    // without its list.
    bool open() override;
    // Redraws the list (back at the held scroll, when one is held), OK and the count.
    void refresh() override;
    // OK exactly when `enable`; the count of filled slots beside it.
    void enableOkBtn(bool enable);
    // The next refresh scrolls the list back to where it is now.
    void setScrollHold();

    // --- sort and filter --------------------------------------------------------------------------------
    ToyMgr::TOY_SORT_TYPE getSortType() const { return _sortType; }
    COLOR_TYPE getFilterColor() const { return _filterColor; }
    const std::vector<int64_t>& getToyList() const { return _toys; }
    void refreshSortType();
    void refreshSelectedFilter();
    void showToyballAttributePopup();
    void selectToyballAttribute(COLOR_TYPE color);

    // --- handlers ---------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);
    void onAlign(engine::Ref* sender);
    void onFind(engine::Ref* sender);
    void onOk(engine::Ref* sender);

    // A tap beside the board is a tap on the picker.
    bool isBoardTouched(engine::Touch*) override { return true; }

    // --- layout -----------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    BlockGameLobbySelectToyTableLayer* getTableLayer() const { return _tableLayer; }

protected:
    BlockGameLobbySelectToyUI() = default;

private:
    // The toy list in the current order; toys the registry no longer has drop out.
    void sortToys();

    static std::array<int64_t, kSlotCount> ms_tempSlotToyActionIds;

    BlockGameLobbySelectToyTableLayer* _tableLayer = nullptr;
    engine::Label* _lblTitleCount = nullptr;
    engine::Node* _nodeCount = nullptr;
    engine::Sprite* _imgNumBg = nullptr;
    engine::Label* _lblCurCount = nullptr;
    engine::Label* _lblTotalCount = nullptr;
    engine::Label* _lblAlignType = nullptr;
    ScrollBar* _scrollThumb = nullptr;
    engine::Sprite* _scrollBar = nullptr;
    engine::Node* _nodeSelectedFilter = nullptr;
    engine::Sprite* _spSelectedFilterColor = nullptr;
    engine::MenuItem* _btnOk = nullptr;
    COLOR_TYPE _filterColor = COLOR_ALL;
    bool _scrollHold = false;
    engine::Vec2 _savedOffset;
    std::vector<int64_t> _toys;  // client action ids, in display order
    ToyMgr::TOY_SORT_TYPE _sortType = ToyMgr::TOY_SORT_GRADE;
};

// Makes the layout class "BlockGameLobbySelectToyUI".
using BlockGameLobbySelectToyUILoader = LayoutLoader<BlockGameLobbySelectToyUI, UILayerLoader>;
