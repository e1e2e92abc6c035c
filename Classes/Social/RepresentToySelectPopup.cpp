/*
 * Joins the toy list to its sort button, colour filter, count and scroll bar, and reports the
 * chosen toy to the opener. The table holds the toys, their order and the filter; the popup holds
 * the sort mode and the labels, and must update the table first, then read the count from it. A
 * press on a card comes back through onSelect, which runs the opener's callback and then closes
 * the popup.
 */
#include "Social/RepresentToySelectPopup.h"

#include "Frame/STR.h"
#include "Social/RepresentToySelectTable.h"
#include "UI/AttributePopup.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/IconUtil.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "UI/ScrollBar.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// Bounds both the label array in refreshAlign and the wrap in onAlign. The modes 0, 1 and 2 are
// passed to the table as they are, so they must keep to the values of its SortType.
constexpr int kSortModes = 3;
constexpr float kCountGapPad = 6.5f;

}  // namespace

// --- reading and binding ---------------------------------------------------------------------------------

RepresentToySelectPopup* RepresentToySelectPopup::createByCCB() {
    auto* popup = LayoutScreen::read<RepresentToySelectPopup, RepresentToySelectPopupLoader>(
        {{"RepresentToySelectTable", RepresentToySelectTableLoader::loader()},
         {"ScrollBar", ScrollBarLoader::loader()}});
    if (!popup) return nullptr;
    // The members are already bound when the read returns, so the bar can be wired here. The thumb
    // is the ScrollBar object, and the sprite named _scrollBar is handed to it as its body. The
    // list then reports each scroll to the bar through the follow call.
    if (ScrollBar* bar = popup->_scrollThumb) {
        bar->setAnimationManager(LayoutFile::animationManagerOf(bar));
        bar->setBody(popup->_scrollBar);
        if (RepresentToySelectTable* table = popup->_tableLayer) table->setOnDidScroll(bar->followCall(table->getTableView()));
    }
    return popup;
}

bool RepresentToySelectPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", _tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollThumb", _scrollThumb)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollBar", _scrollBar)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy_cnt", _nodeToyCnt)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_toy_count_bg", _spToyCountBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_toy_cnt_title", _lblToyCntTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_toy_count", _lblToyCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_align_type", _lblAlignType)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_selectedFilter", _nodeSelectedFilter)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_selectedFilterColor", _spSelectedFilterColor)) return true;
    // Names not known here go on to the base class, which may have members of its own to bind.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler RepresentToySelectPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(RepresentToySelectPopup::onClose)},
                                                         {"onAlign", menu_selector(RepresentToySelectPopup::onAlign)},
                                                         {"onFind", menu_selector(RepresentToySelectPopup::onFind)}});
}

// --- open and refresh ------------------------------------------------------------------------------------

bool RepresentToySelectPopup::open() {
    // The sort label and the filter mark are set before the modal open, which then loads the list
    // through refresh().
    runTimeline("open");
    refreshAlign();
    refreshSelectedFilter(COLOR_ALL);
    return UILayerModal::open();
}

void RepresentToySelectPopup::refresh() {
    // The reload comes first because the count is the size of the filter it rebuilds.
    if (_tableLayer) _tableLayer->reload();
    refreshToyCount();
}

void RepresentToySelectPopup::refreshAlign() {
    static const char* const kLabels[kSortModes] = {"PLACE", "LEVEL", "RANK"};
    // Guards the array below: a mode outside 0 to 2 leaves the label as it is.
    if (_sortMode < 0 || _sortMode >= kSortModes) return;
    CommonUtil::setString(_lblAlignType, STR::getUIText(kLabels[_sortMode]));
}

void RepresentToySelectPopup::refreshSelectedFilter(COLOR_TYPE color) {
    if (color == COLOR_ALL) {
        CommonUtil::setVisible(_nodeSelectedFilter, false);
        return;
    }
    CommonUtil::setVisible(_nodeSelectedFilter, true);
    CommonUtil::setTexture(_spSelectedFilterColor, IconUtil::getColorAttributeFromType(color, false, false));
}

void RepresentToySelectPopup::refreshToyCount() {
    // Lays the title and the count node out in a row to the right. The title's gap is half the
    // background's width plus the pad: a background 100 wide gives 50 + 6.5 = 56.5. Without the
    // background there is no width to measure, and the layout is left alone.
    if (_spToyCountBg) {
        NodeSortInfo row(NodeSortDir::Right);
        row.addNodeWithGap(_lblToyCntTitle, _spToyCountBg->getContentSize().width / 2.f + kCountGapPad);
        row.addNodeWithGap(_nodeToyCnt, 0.f);
        NodeSortUtil::nodeSortWithGap(row);
    }
    // Counts the toys that pass the filter, not the rows and not all the toys owned.
    if (_tableLayer) CommonUtil::setString(_lblToyCount, make_string::formatNumber(_tableLayer->getViewItemCount()));
}

// --- sort and filter -------------------------------------------------------------------------------------

void RepresentToySelectPopup::showToyballAttributePopup() {
    // The colour popup is opened under its own tag on this chooser and reports the picked colour
    // to selectAttribute.
    openAttributePopup<CommonToyballAttributePopup>(this, kAttributePopupTag, &RepresentToySelectPopup::selectAttribute);
}

void RepresentToySelectPopup::selectAttribute(COLOR_TYPE color) {
    // The mark is set for any colour, even the one already stored, for which the table does
    // nothing. The count follows the table, as it reads the new filter.
    refreshSelectedFilter(color);
    if (_tableLayer) _tableLayer->sortAttribute(color);
    refreshToyCount();
}

// --- handlers --------------------------------------------------------------------------------------------

void RepresentToySelectPopup::onClose(engine::Ref*) { close(); }

void RepresentToySelectPopup::onAlign(engine::Ref*) {
    // The mode wraps: 0, 1, 2, then (2 + 1) % 3 = 0. The count needs no refresh, because sorting
    // keeps the colour and so the number of toys on show.
    _sortMode = (_sortMode + 1) % kSortModes;
    if (_tableLayer) _tableLayer->sortByType(_sortMode);
    refreshAlign();
}

void RepresentToySelectPopup::onFind(engine::Ref*) { showToyballAttributePopup(); }

void RepresentToySelectPopup::onSelect(Toy* toy) {
    // The callback may close or replace the chooser: both it and the chooser are held until the close.
    const engine::RefPtr<RepresentToySelectPopup> keepAlive(this);
    // A copy is called, not the member, so that a callback that sets a new one through
    // addSelectCallback does not replace the function while it runs.
    const SelectCallback callback = _selectCallback;
    if (callback) callback(toy);
    // Closing comes after the callback, so the opener is told while the chooser is still held. It
    // happens with or without a callback.
    close();
}
