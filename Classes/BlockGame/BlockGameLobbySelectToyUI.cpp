/*
 * Runs the support-toy picker: it gathers the player's toys, sorts and filters them for the list,
 * and keeps the choice in static temporary slots. Opening copies the lobby's slots into the
 * temporary ones, the cards change those through the static methods, and only onOk copies them
 * back, so closing without it leaves the lobby as it was. Changes of order or colour go through
 * refresh, which reloads the list and derives the OK button and the count from the slots.
 */
#include "BlockGame/BlockGameLobbySelectToyUI.h"

#include <algorithm>

#include "BlockGame/BlockGameLobbySelectToyTableLayer.h"
#include "BlockGame/BlockGameLobbySelectToyTableView.h"
#include "BlockGame/BlockGameMgr.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "Town/StageTown.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "UI/ScrollBar.h"
#include "Util/CommonUtil.h"
#include "Util/GameReset.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kCountGap = 6.5f;

}  // namespace

// Static, so the cards can read and change the choice without a pointer to the picker. 0 marks an
// empty slot.
std::array<int64_t, BlockGameLobbySelectToyUI::kSlotCount> BlockGameLobbySelectToyUI::ms_tempSlotToyActionIds{};

BlockGameLobbySelectToyUI* BlockGameLobbySelectToyUI::createByCCB() {
    auto* picker = LayoutScreen::read<BlockGameLobbySelectToyUI, BlockGameLobbySelectToyUILoader>(
        {{"BlockGameLobbySelectToyTableLayer", BlockGameLobbySelectToyTableLayerLoader::loader()},
         {"ScrollBar", ScrollBarLoader::loader()}});
    if (!picker) return nullptr;
    if (ScrollBar* bar = picker->_scrollThumb) {
        bar->setAnimationManager(LayoutFile::animationManagerOf(bar));
        bar->setBody(picker->_scrollBar);
        // The list's view has to exist by now, since the scroll bar is tied to it here; the list
        // builds it while the layout loads.
        if (BlockGameLobbySelectToyTableLayer* list = picker->_tableLayer) {
            list->setOnDidScroll(bar->followCall(list->getTableView()));
        }
    }
    return picker;
}

bool BlockGameLobbySelectToyUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", _tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title_count", _lblTitleCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_count", _nodeCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_num_bg", _imgNumBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_cur_count", _lblCurCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_total_count", _lblTotalCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_align_type", _lblAlignType)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollThumb", _scrollThumb)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollBar", _scrollBar)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_selectedFilter", _nodeSelectedFilter)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_selectedFilterColor", _spSelectedFilterColor)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_ok", _btnOk)) return true;
    // Names that are not the picker's own go on to the base, which may have members of its own to
    // bind.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler BlockGameLobbySelectToyUI::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                   const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(BlockGameLobbySelectToyUI::onClose)},
                                                         {"onAlign", menu_selector(BlockGameLobbySelectToyUI::onAlign)},
                                                         {"onFind", menu_selector(BlockGameLobbySelectToyUI::onFind)},
                                                         {"onOk", menu_selector(BlockGameLobbySelectToyUI::onOk)}});
}

// --- the temporary slots -------------------------------------------------------------------------------------

bool BlockGameLobbySelectToyUI::isTempSelectedToy(int64_t toyClientActionId) {
    // The search also finds empty slots: an id of 0 reads as selected while one is free, so
    // callers should pass a real toy's id.
    return std::find(ms_tempSlotToyActionIds.begin(), ms_tempSlotToyActionIds.end(), toyClientActionId) !=
           ms_tempSlotToyActionIds.end();
}

// Complete means every slot is filled; this one test decides the OK button, the refusal of a
// further toy and whether onOk goes through.
bool BlockGameLobbySelectToyUI::isTempCompletedSelect() { return getTempSelectedToyCount() == kSlotCount; }

int BlockGameLobbySelectToyUI::getTempSelectedToyCount() {
    return static_cast<int>(
        std::count_if(ms_tempSlotToyActionIds.begin(), ms_tempSlotToyActionIds.end(), [](int64_t id) { return id != 0; }));
}

int64_t BlockGameLobbySelectToyUI::getTempSlotToyActionId(int slot) {
    return slot >= 0 && slot < kSlotCount ? ms_tempSlotToyActionIds[static_cast<std::size_t>(slot)] : 0;
}

const BlockGame::BlockToy* BlockGameLobbySelectToyUI::getTempSlotBlockToy(int slot) {
    // A slot out of range ends here, so the block game is not asked for the toy of id 0 on its
    // account.
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    return BlockGameMgr::instance()->getBlockToy(getTempSlotToyActionId(slot));
}

void BlockGameLobbySelectToyUI::setTempSlotToyActionId(int slot, int64_t toyClientActionId) {
    if (slot >= 0 && slot < kSlotCount) ms_tempSlotToyActionIds[static_cast<std::size_t>(slot)] = toyClientActionId;
}

// Takes the first empty slot and returns its index, or -1 with nothing changed when all are full.
// With 11 in slot 0 and 13 in slot 2, adding 12 fills slot 1. It does not look for duplicates; the
// card calls it only for a toy that is not chosen yet.
int BlockGameLobbySelectToyUI::setTempSlotToyActionId(int64_t toyClientActionId) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (getTempSlotToyActionId(slot) != 0) continue;
        setTempSlotToyActionId(slot, toyClientActionId);
        return slot;
    }
    return -1;
}

// Empties the first slot holding the id and returns its index, or -1 when none does. The other
// slots do not move up, so the gap is where the next toy goes.
int BlockGameLobbySelectToyUI::resetTempSlotToyActionId(int64_t toyClientActionId) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (getTempSlotToyActionId(slot) != toyClientActionId) continue;
        setTempSlotToyActionId(slot, 0);
        return slot;
    }
    return -1;
}

void BlockGameLobbySelectToyUI::copyLobbySlot2TempSlot() {
    // The slots outlive the picker: a reset of the game empties them.
    GameReset::atReset([] { ms_tempSlotToyActionIds.fill(0); });
    // Every slot is overwritten, empty ones with 0, so a choice left from a picker that was closed
    // without OK does not come back.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        setTempSlotToyActionId(slot, BlockGameMgr::instance()->getLobbySlotToyActionId(slot));
    }
}

void BlockGameLobbySelectToyUI::copyTempSlot2LobbySlot() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        BlockGameMgr::instance()->setLobbySlotToyActionId(slot, getTempSlotToyActionId(slot));
    }
}

// --- open, refresh -------------------------------------------------------------------------------------------

bool BlockGameLobbySelectToyUI::open() {
    if (!UILayerModal::open()) return false;
    if (!_tableLayer) return false;
    _filterColor = COLOR_ALL;
    // The toy list is built anew at each opening, so toys gained or lost since the last one are
    // taken into account. The sort type is not reset and carries over on the same picker.
    _toys.clear();
    for (const Toy* toy : ToyMgr::instance()->getToys())
        if (toy) _toys.push_back(toy->getClientActionId());
    // The list gets the address of _toys, not a copy: later sorts reach it without another call,
    // and _toys has to stay alive as long as the list reads it.
    _tableLayer->setToys(&_toys);
    refreshSelectedFilter();
    sortToys();
    refreshSortType();
    // Has to come before refresh, which draws the cards' chosen look and the OK button from the
    // temporary slots.
    copyLobbySlot2TempSlot();
    refresh();
    runTimeline("open");
    return true;
}

void BlockGameLobbySelectToyUI::refresh() {
    UILayerModal::refresh();
    if (!_tableLayer) return;
    if (_imgNumBg) {
        NodeSortInfo row(NodeSortDir::Right);
        // The gap is half the badge's width plus 6.5: a badge 40 wide gives 20 + 6.5 = 26.5.
        row.addNodeWithGap(_lblTitleCount, _imgNumBg->getContentSize().width / 2.f + kCountGap);
        row.addNodeWithGap(_nodeCount, 0.f);
        NodeSortUtil::nodeSortWithGap(row);
    }
    _tableLayer->reloadData();
    // The saved offset is put back after the reload, so the reload cannot undo it. The hold serves
    // one refresh only; the next one needs setScrollHold again.
    if (_scrollHold) {
        if (BlockGameLobbySelectToyTableView* view = _tableLayer->getTableView()) view->setContentOffset(_savedOffset, false);
        _scrollHold = false;
    }
    enableOkBtn(isTempCompletedSelect());
}

void BlockGameLobbySelectToyUI::enableOkBtn(bool enable) {
    CommonUtil::setEnableButton(_btnOk, enable);
    // The count comes from the slots and not from the argument, so it is also right when the
    // button stays disabled, as after the first toy of several.
    CommonUtil::setString(_lblCurCount, make_string::formatNumber(getTempSelectedToyCount()));
}

void BlockGameLobbySelectToyUI::setScrollHold() {
    BlockGameLobbySelectToyTableView* view = _tableLayer ? _tableLayer->getTableView() : nullptr;
    // Without a view no hold is set, so refresh never restores an offset that was not saved.
    if (!view) return;
    _scrollHold = true;
    _savedOffset = view->getContentOffset();
}

// --- sort and filter -------------------------------------------------------------------------------------------

void BlockGameLobbySelectToyUI::sortToys() {
    std::vector<Toy*> toys;
    for (int64_t id : _toys)
        if (Toy* toy = ToyMgr::instance()->getToyFromClientActionId(id)) toys.push_back(toy);
    ToyMgr::setSortToys(toys, _sortType);
    _toys.clear();
    for (const Toy* toy : toys) _toys.push_back(toy->getClientActionId());
}

void BlockGameLobbySelectToyUI::refreshSortType() {
    switch (_sortType) {
        // Both directions of this sort share one caption; a type not named here leaves the label
        // as it was.
        case ToyMgr::TOY_SORT_POLL_ASC:
        case ToyMgr::TOY_SORT_POLL_DES: CommonUtil::setString(_lblAlignType, STR::getUIText("PLACE")); break;
        case ToyMgr::TOY_SORT_LEVEL: CommonUtil::setString(_lblAlignType, STR::getUIText("LEVEL")); break;
        case ToyMgr::TOY_SORT_GRADE: CommonUtil::setString(_lblAlignType, STR::getUIText("RANK")); break;
        default: break;
    }
}

void BlockGameLobbySelectToyUI::refreshSelectedFilter() {
    CommonUtil::setVisible(_spSelectedFilterColor, true);
    CommonUtil::setVisible(_nodeSelectedFilter, _filterColor != COLOR_ALL);
    // For COLOR_ALL the node is hidden, so the picture is left alone.
    if (_filterColor != COLOR_ALL) {
        CommonUtil::setTexture(_spSelectedFilterColor, IconUtil::getColorAttributeFromType(_filterColor, false, false));
    }
}

void BlockGameLobbySelectToyUI::showToyballAttributePopup() {
    auto* attribute = dynamic_cast<CommonToyballAttributePopup*>(getChildByTag(kAttributePopupTag));
    // The popup is looked up by its tag and reused while it is still a child. The cast also gives
    // null for a child of another type under that tag, and a new popup is then made.
    if (!attribute) {
        attribute = CommonToyballAttributePopup::createByCCB();
        if (!attribute) return;
        addChild(attribute, 1, kAttributePopupTag);
        attribute->setVertical(true);
    }
    attribute->open();
    attribute->addSelectCallback([this](COLOR_TYPE color) { selectToyballAttribute(color); });
}

void BlockGameLobbySelectToyUI::selectToyballAttribute(COLOR_TYPE color) {
    _filterColor = color;
    refreshSelectedFilter();
    // The list needs the new colour before refresh, whose reload applies the filter. The slots are
    // not touched: a chosen toy that the filter hides stays chosen and still counts.
    if (_tableLayer) _tableLayer->setSelectColorType(color);
    refresh();
}

// --- handlers --------------------------------------------------------------------------------------------------

void BlockGameLobbySelectToyUI::onClose(engine::Ref*) {
    if (isOpen()) close();
}

void BlockGameLobbySelectToyUI::onAlign(engine::Ref*) {
    // Switches between level and grade; with another sort type the tap changes nothing but still
    // sorts and redraws.
    if (_sortType == ToyMgr::TOY_SORT_LEVEL) {
        _sortType = ToyMgr::TOY_SORT_GRADE;
    } else if (_sortType == ToyMgr::TOY_SORT_GRADE) {
        _sortType = ToyMgr::TOY_SORT_LEVEL;
    }
    // The toys are sorted before refresh, which rebuilds the shown places from the new order.
    sortToys();
    refreshSortType();
    refresh();
}

void BlockGameLobbySelectToyUI::onFind(engine::Ref*) { showToyballAttributePopup(); }

void BlockGameLobbySelectToyUI::onOk(engine::Ref*) {
    // Tests the slots themselves, so an incomplete choice is not copied whatever state the button
    // is in.
    if (!isTempCompletedSelect()) return;
    // The lobby's slots are written before its screen is refreshed, so that the refresh can show
    // the new toys.
    copyTempSlot2LobbySlot();
    if (StageTown* stage = StageTown::instance()) stage->refreshBlockGameLobbyUI(false);
    close();
}
