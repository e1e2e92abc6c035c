/*
 * Shows the contents of the toy box in ms_toyBox as a scrolling table with counts, a sort button
 * and a colour filter. The box must be set before open, which gives up without it, and close drops
 * it again. The box owns the toys and their order, while the screen holds only view state: the
 * chosen colour and the one-shot scroll and new-slot requests. A change of sort or filter goes to
 * the box or the table first, and refresh then redraws from there. The layout reader fills the
 * member pointers by name, so most methods check them for null before use.
 */
#include "ToyBox/ToyBoxUI.h"

#include <algorithm>

#include "Frame/STR.h"
#include "Toy/ToyMgr.h"
#include "ToyBox/ToyBox.h"
#include "ToyBox/ToyBoxTable.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/CommonGuidePopup.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "UI/ScrollBar.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kCountGapPad = 6.5f;
constexpr int kAttributePopupZOrder = 1;
constexpr int kColumns = ToyBoxCell::kColumns;

}  // namespace

ToyBoxUI* ToyBoxUI::createByCCB() {
    // The reader builds custom nodes through the loaders listed here. A new custom class in the
    // layout needs its own entry to come out as that type.
    auto* screen = LayoutFile::read<ToyBoxUI>(kLayoutFile, {{kClassName, ToyBoxUILoader::loader()},
                                                            {"ToyBoxTableLayer", ToyBoxTableLayerLoader::loader()},
                                                            {"ScrollBar", ScrollBarLoader::loader()}});
    if (!screen) {
        LayoutScreen::reportLoadingFailed(kClassName);
        return nullptr;
    }
    // A layout without a scroll thumb still gives a usable screen. The thumb gets its animation
    // manager and its body before the table's scroll callback is tied to it, so the first scroll
    // event finds it set up.
    if (ScrollBar* bar = screen->m_scrollThumb) {
        bar->setAnimationManager(LayoutFile::animationManagerOf(bar));
        bar->setBody(screen->m_scrollBar);
        if (ToyBoxTableLayer* table = screen->m_tableLayer) table->setOnDidScroll(bar->followCall(table->getTableView()));
    }
    return screen;
}

bool ToyBoxUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_layer", m_tableLayer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title_count", m_lblTitleCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_count", m_nodeCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_num_bg", m_imgNumBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_cur_count", m_lblCurCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_total_count", m_lblTotalCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_align_type", m_lblAlignType)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollThumb", m_scrollThumb)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "scrollBar", m_scrollBar)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_selectedFilter", m_nodeSelectedFilter)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_selectedFilterColor", m_spSelectedFilterColor)) return true;
    // Names that match none of this screen's members go on to the base, which may have members of
    // its own to bind.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyBoxUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(ToyBoxUI::onClose)},
                                   {"onAlign", menu_selector(ToyBoxUI::onAlign)},
                                   {"onFind", menu_selector(ToyBoxUI::onFind)},
                                   {"onInfo", menu_selector(ToyBoxUI::onInfo)}});
}

// --- open, close, refresh ----------------------------------------------------------------------------------

bool ToyBoxUI::open() {
    if (!UILayerModal::open()) return false;
    if (!m_tableLayer || !ms_toyBox) return false;
    m_selectedColor = COLOR_ALL;
    refreshSelectedFilter();
    // The order is set before refresh so that the first reload already lists the toys in it. It
    // also gives the sort button a starting point: nextSortType has no step out of the unsorted
    // state a building begins in.
    ms_toyBox->setSortType(ToyMgr::TOY_SORT_POLL_ASC);
    refreshSortType();
    refresh();
    m_tableLayer->runOpenAction();
    runTimeline("open_1");
    TutorialMgr* tutorial = TutorialMgr::instance();
    // The story plays only after the opening tutorial and while it is not yet cleared. Its
    // callback captures nothing and calls a static method, so it does not depend on this screen
    // still being there.
    if (tutorial->isOpeningCompleted() && !tutorial->isClearStory(kFirstOpenStory))
        tutorial->excuteStory(kFirstOpenStory, engine::CallFunc::create([] { openInfoPopup(); }));
    return true;
}

bool ToyBoxUI::close() {
    // A repeated call ends here, before the home HUD or the box pointer is touched.
    if (!isOpen()) return false;
    if (StageTown* stage = StageTown::instance()) stage->showHomeHUD();
    // The box may go from the map once its screen is gone: nothing reads it any more.
    ms_toyBox = nullptr;
    return UILayerModal::close();
}

void ToyBoxUI::refresh() {
    UILayerModal::refresh();
    if (m_tableLayer && ms_toyBox) {
        layOutCounts();
        // Counts what the box holds, whatever colour is chosen: with 12 toys of which 3 match the
        // filter, this label still says 12.
        CommonUtil::setString(m_lblCurCount, make_string::formatNumber(static_cast<int>(ms_toyBox->getToys().size())));
        CommonUtil::setString(m_lblTotalCount, make_string::formatNumber(ms_toyBox->getSlotCount()));
        m_tableLayer->reloadData();
        // The offset goes back after the reload, since the reload lays the rows out anew, and
        // without animation, so the list appears not to have moved.
        if (m_scrollHold && m_tableLayer->getTableView()) m_tableLayer->getTableView()->setContentOffset(m_scrollHoldOffset, false);
        // Comes last, because the row is looked up in the table as it stands after the reload and
        // any restored scroll.
        if (m_expandSlot) showNewestSlot();
    }
    // One-shot requests, whether or not they could be served.
    m_scrollHold = false;
    m_expandSlot = false;
}

void ToyBoxUI::layOutCounts() {
    if (!m_imgNumBg) return;
    NodeSortInfo row(NodeSortDir::Right);
    // Half the background's width plus the pad separates title and count. A background 80 wide
    // gives 40 + 6.5 = 46.5.
    row.addNodeWithGap(m_lblTitleCount, m_imgNumBg->getContentSize().width / 2.f + kCountGapPad);
    row.addNodeWithGap(m_nodeCount, 0.f);
    NodeSortUtil::nodeSortWithGap(row);
}

// Called from refresh, which has already checked the table layer and the box. The last slot counts
// as the newest.
void ToyBoxUI::showNewestSlot() {
    ToyBoxTableView* view = m_tableLayer->getTableView();
    const int slots = ms_toyBox->getSlotCount();
    // With no slots the arithmetic below would start from -1, which is no valid row or column.
    if (!view || slots < 1) return;
    // Slots fill row by row from 0. With 10 slots and, say, 4 columns, the last is slot 9: row 9 /
    // 4 = 2, column 9 % 4 = 1. A row the table has no cell for simply skips the animation.
    engine::TableViewCell* cell = view->cellAtIndex((slots - 1) / kColumns);
    auto* row = cell ? dynamic_cast<ToyBoxCell*>(cell->getChildByTag(ToyBoxTableLayer::kRowTag)) : nullptr;
    if (ToyBoxItem* item = row ? row->getToy((slots - 1) % kColumns) : nullptr) item->runOpenAnimation(true);
}

// Call this before the change that leads to the refresh, as the offset is taken now and not at
// refresh time. Without a table no hold is recorded.
void ToyBoxUI::setScrollHold() {
    ToyBoxTableView* view = m_tableLayer ? m_tableLayer->getTableView() : nullptr;
    if (!view) return;
    m_scrollHold = true;
    m_scrollHoldOffset = view->getContentOffset();
}

void ToyBoxUI::onClose(engine::Ref*) {
    if (isOpen()) close();
}

// --- sort and filter ---------------------------------------------------------------------------------------

void ToyBoxUI::onAlign(engine::Ref*) {
    if (!ms_toyBox) return;
    // The box re-sorts at once, so the label and the reload that follow both see the new order.
    // The opening animation runs last, on the reloaded rows.
    ms_toyBox->nextSortType();
    refreshSortType();
    refresh();
    if (m_tableLayer) m_tableLayer->runOpenAction();
}

void ToyBoxUI::refreshSortType() {
    const char* key = ms_toyBox ? ToyBuilding::sortTypeTextKey(ms_toyBox->getSortType()) : nullptr;
    // An order without a text key leaves the label's previous text in place.
    if (key) CommonUtil::setString(m_lblAlignType, STR::getUIText(key));
}

void ToyBoxUI::onFind(engine::Ref*) { showToyballAttributePopup(); }

void ToyBoxUI::showToyballAttributePopup() {
    // The popup stays a child under its tag, so later calls find and reopen the same one instead
    // of building another.
    auto* attribute = dynamic_cast<CommonToyballAttributePopup*>(getChildByTag(kToyballAttributePopupTag));
    if (!attribute) {
        attribute = CommonToyballAttributePopup::createByCCB();
        if (!attribute) return;
        addChild(attribute, kAttributePopupZOrder, kToyballAttributePopupTag);
        attribute->setVertical(true);
    }
    attribute->open();
    attribute->addSelectCallback([this](int colour) { selectToyballAttribute(static_cast<COLOR_TYPE>(colour)); });
}

void ToyBoxUI::selectToyballAttribute(COLOR_TYPE colour) {
    m_selectedColor = colour;
    refreshSelectedFilter();
    // The table must know the colour before refresh reloads it, or the reload would still use the
    // previous filter.
    if (m_tableLayer) m_tableLayer->setSelectColorType(colour);
    refresh();
}

void ToyBoxUI::refreshSelectedFilter() {
    CommonUtil::setVisible(m_spSelectedFilterColor, true);
    CommonUtil::setVisible(m_nodeSelectedFilter, m_selectedColor != COLOR_ALL);
    // For COLOR_ALL no icon is looked up. The sprite keeps its last texture and the filter node is
    // hidden instead.
    if (m_selectedColor != COLOR_ALL)
        CommonUtil::setTexture(m_spSelectedFilterColor, IconUtil::getColorAttributeFromType(m_selectedColor, false, false));
}

// --- info ----------------------------------------------------------------------------------------------------

void ToyBoxUI::onInfo(engine::Ref*) { openInfoPopup(); }

void ToyBoxUI::openInfoPopup() {
    CommonGuidePopup::openOverTown(kInfoLayoutFile);
}
