/*
 * Runs the town hall's list screen: the toy and slot counts, the sort order, the colour filter and
 * the slot table. The town hall on show is the static ms_townHall, which must be set before open()
 * and is cleared by close(); the table and its slots read the same pointer. Opening, changing the
 * order and choosing a colour first update the state and its label or mark, then call refresh(),
 * which rewrites the counts and reloads the table.
 */
#include "TownHall/TownHallUI.h"

#include "Frame/STR.h"
#include "Toy/ToyMgr.h"
#include "TownHall/TownHall.h"
#include "TownHall/TownHallTable.h"
#include "Town/StageTown.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/CommonGuidePopup.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/IconUtil.h"
#include "UI/IndicatorNode.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/NodeSortInfo.h"
#include "UI/NodeSortUtil.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kTitleCountGap = 6.5f;

}  // namespace

TownHallUI* TownHallUI::createByCCB() {
    // The screen's layout contains nodes of these two classes, so their loaders are handed over
    // together with the screen's own.
    return LayoutScreen::read<TownHallUI, TownHallUILoader>(
        {{"TownHallTable", TownHallTableLoader::loader()}, {"IndicatorNode", IndicatorNodeLoader::loader()}});
}

bool TownHallUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_boxes", m_table)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "close_indicator", m_closeIndicator)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_title_count", m_lblTitleCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_count", m_nodeCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "img_num_bg", m_imgNumBg)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_cur_count", m_lblCurCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_total_count", m_lblTotalCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_align_type", m_lblAlignType)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_selectedFilter", m_nodeSelectedFilter)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_selectedFilterColor", m_spSelectedFilterColor)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler TownHallUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(TownHallUI::onClose)},
                                   {"onAlign", menu_selector(TownHallUI::onAlign)},
                                   {"onFind", menu_selector(TownHallUI::onFind)},
                                   {"onInfo", menu_selector(TownHallUI::onInfo)}});
}

// --- open, close, refresh --------------------------------------------------------------------------------------

bool TownHallUI::open() {
    if (!UILayerModal::open()) return false;
    if (!ms_townHall) return false;
    m_selectedColor = COLOR_ALL;
    refreshSelectedFilter();
    // The order is stored in the town hall, not in the screen, and goes back to this one at each
    // opening. It is set before the two refreshes because the label is read from it.
    ms_townHall->setSortType(ToyMgr::TOY_SORT_POLL_ASC);
    refreshSortType();
    refresh();
    runTimeline("open");
    TutorialMgr* tutorial = TutorialMgr::instance();
    // The first-open story plays only after the opening tutorial and until it counts as cleared.
    // The call that follows it owns a reference to the screen, which may have been closed before
    // the story ends.
    if (tutorial->isOpeningCompleted() && !tutorial->isClearStory(kFirstOpenStory)) {
        const engine::RefPtr<TownHallUI> self(this);
        tutorial->excuteStory(kFirstOpenStory, engine::CallFunc::create([self] { self->onInfo(nullptr); }));
    }
    return true;
}

// The pointer is cleared before the base class closes, so code run by that close already gets null
// from getTownHall().
bool TownHallUI::close() {
    if (StageTown* stage = StageTown::instance()) stage->showHomeHUD();
    // The town hall may go before the next screen: none is shown once this one is gone.
    ms_townHall = nullptr;
    return UILayerModal::close();
}

void TownHallUI::refresh() {
    UILayerModal::refresh();
    if (!ms_townHall) return;
    // The title and count are put in a row only when the layout has "img_num_bg".
    if (m_imgNumBg) {
        NodeSortInfo row(NodeSortDir::Right);
        row.addNodeWithGap(m_lblTitleCount, kTitleCountGap);
        row.addNodeWithGap(m_nodeCount, 0.f);
        NodeSortUtil::nodeSortWithGap(row);
    }
    // Both numbers come from the town hall and not from the table's list, so the colour filter
    // does not change them: 3 toys in 5 slots read 3 and 5 under each colour.
    CommonUtil::setString(m_lblCurCount, make_string::formatNumber(static_cast<int>(ms_townHall->getToys().size())));
    CommonUtil::setString(m_lblTotalCount, make_string::formatNumber(ms_townHall->getSlotCount()));
    if (m_table) m_table->reload();
}

// Without a town hall or a text key the label keeps its last text.
void TownHallUI::refreshSortType() {
    const char* key = ms_townHall ? ToyBuilding::sortTypeTextKey(ms_townHall->getSortType()) : nullptr;
    if (key) CommonUtil::setString(m_lblAlignType, STR::getUIText(key));
}

// The colour sprite itself stays visible; "node_selectedFilter" is what gets switched on and off.
// With COLOR_ALL the sprite keeps its last texture.
void TownHallUI::refreshSelectedFilter() {
    CommonUtil::setVisible(m_spSelectedFilterColor, true);
    const bool filtered = m_selectedColor != COLOR_ALL;
    CommonUtil::setVisible(m_nodeSelectedFilter, filtered);
    if (filtered)
        CommonUtil::setTexture(m_spSelectedFilterColor, IconUtil::getColorAttributeFromType(m_selectedColor, false, false));
}

// With highlight, the table plays the opening of the slot just bought; without it, the table is
// only moved to its end.
void TownHallUI::tableOffsetToEnd(bool highlight) {
    if (!m_table) return;
    if (highlight) {
        m_table->highlightOpenedSlot();
    } else {
        m_table->offsetToEnd();
    }
}

// --- the colour filter -------------------------------------------------------------------------------------

void TownHallUI::showToyballAttributePopup() {
    // The popup is created on first use and stays a child under its tag, so later calls find it
    // and open it again.
    auto* popup = dynamic_cast<CommonToyballAttributePopup*>(getChildByTag(kToyballAttributePopupTag));
    if (popup) {
        popup->open();
    } else {
        popup = CommonToyballAttributePopup::createByCCB();
        if (!popup) return;
        addChild(popup, 1, kToyballAttributePopupTag);
        popup->open();
    }
    // The popup is this screen's child: it never outlives it.
    popup->addSelectCallback([this](COLOR_TYPE colour) { selectToyballAttribute(colour); });
}

void TownHallUI::selectToyballAttribute(COLOR_TYPE colour) {
    m_selectedColor = colour;
    refreshSelectedFilter();
    // The table keeps its own copy of the colour and applies it on reload, so it must be told
    // before refresh() runs. COLOR_ALL brings back the full list.
    if (m_table) m_table->setSelectColorType(colour);
    refresh();
}

// --- pointing at a slot ----------------------------------------------------------------------------------------

void TownHallUI::activateIndicator(int index) {
    if (m_table) m_table->activateIndicator(index);
}

void TownHallUI::deactivateIndicator() {
    if (m_table) m_table->deactivateIndicator();
}

bool TownHallUI::isIndicatorActivated() const { return m_table && m_table->isIndicatorActivated(); }

// --- handlers ----------------------------------------------------------------------------------------------------

void TownHallUI::onClose(engine::Ref*) {
    // A second tap after closing is ignored, so close() does not run twice.
    if (isOpen()) close();
}

void TownHallUI::onAlign(engine::Ref*) {
    if (!ms_townHall) return;
    // The order moves on first, since the label and the reloaded table both depend on it.
    ms_townHall->nextSortType();
    refreshSortType();
    refresh();
}

void TownHallUI::onFind(engine::Ref*) { showToyballAttributePopup(); }

// Also called with a null sender after the first-open story, so the sender must stay unused.
void TownHallUI::onInfo(engine::Ref*) {
    CommonGuidePopup::openOverTown(kGuideLayoutFile);
}
