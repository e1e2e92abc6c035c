/*
 * Draws two chosen toys, asks the server what they can give and pages through the answer. setInfo
 * adds the figures and sends the request; refreshUI, called once ToyLabMgr holds the results,
 * reveals the table and works out the last page. The arrow handlers go through showPage, which
 * keeps the table's offset, _page and the buttons in step. Before the first refreshUI _lastPage is
 * -1, so neither arrow does anything.
 */
#include "ToyLab/ToyLabCrossPreviewPopup.h"

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "ToyLab/ToyLabCrossPreviewTable.h"
#include "ToyLab/ToyLabCrossPreviewTableItem.h"
#include "ToyLab/ToyLabMgr.h"
#include "Town/StageInterface.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/menu/MenuItem.h"

ToyLabCrossPreviewPopup* ToyLabCrossPreviewPopup::createByCCB() {
    return LayoutScreen::read<ToyLabCrossPreviewPopup, ToyLabCrossPreviewPopupLoader>(
        {{"ToyLabCrossPreviewTable", ToyLabCrossPreviewTableLoader::loader()}});
}

bool ToyLabCrossPreviewPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table", _table)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toyLeft", _nodeToyLeft)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toyRight", _nodeToyRight)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_left", _btnLeft)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "btn_right", _btnRight)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyLabCrossPreviewPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(ToyLabCrossPreviewPopup::onClose)},
                                   {"onLeft", menu_selector(ToyLabCrossPreviewPopup::onLeft)},
                                   {"onRight", menu_selector(ToyLabCrossPreviewPopup::onRight)},
                                   {"onProbability", menu_selector(ToyLabCrossPreviewPopup::onProbability)}});
}

void ToyLabCrossPreviewPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    GameLog::info("ToyLabCrossResultPopup::onNodeLoaded");
}

// --- inputs --------------------------------------------------------------------------------------------------

void ToyLabCrossPreviewPopup::setInfo(const Toy* left, const Toy* right) {
    if (!left || !right) return;
    const DataMgr* data = DataMgr::instance();
    setToy(left, data->getTbToy(left->getId()), _nodeToyLeft, true);
    setToy(right, data->getTbToy(right->getId()), _nodeToyRight, false);
    // The figures are already in place by now and stay whatever this returns; the wait layer is
    // raised only after true.
    if (!Comm::instance()->toyCompositeCombination(left->getId(), right->getId())) return;
    if (StageInterface* stage = StageInterface::instance()) stage->showPacketLoading(false, false);
}

// Expects an empty holder: it adds a figure and does not take an earlier one away. The record and
// the toy's level together decide the figure.
void ToyLabCrossPreviewPopup::setToy(const Toy* toy, const TbToy* record, engine::Node* holder, bool faceRight) {
    if (!toy || !record || !holder) return;
    Toy* figure = ToyFigure::create(*record, toy->getLevel(), ToyFigure::Pose::Still);
    if (!figure) return;
    if (faceRight) figure->reverseScaleToRight();
    figure->animateRandomIdle();
    holder->addChild(figure, 0, kFigureTag);
}

// --- open and results ----------------------------------------------------------------------------------------

bool ToyLabCrossPreviewPopup::open() {
    // When the base refuses, the lines below are skipped, so a second open does not hide results
    // already on show.
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    CommonUtil::setVisible(_table, false);
    CommonUtil::setVisibleByName(this, "btn_probability", EnvMgr::instance()->getCountryCode() == "KR");
    return true;
}

void ToyLabCrossPreviewPopup::refreshUI() {
    if (_table) {
        // A touch begun on the old cells must not carry over to the reloaded ones.
        if (_table->getTableView()) _table->getTableView()->clearTouches();
        // Set before the reload, because tableCellAtIndex reads the flag as it fills each cell.
        _table->setViewProbability(_showProbability);
        _table->refresh();
        _table->setVisible(true);
    }
    const long results = ToyLabMgr::instance()->getPossibleCrossToyInfosSize();
    // Rounded up to whole pages, then counted from zero: 12 results give (12 + 4) / 5 - 1 = 2, so
    // pages 0 to 2, while 10 give 1. No results give 4 / 5 - 1 = -1, the same as before an answer.
    _lastPage = static_cast<int>((results + ToyLabCrossPreviewTable::kPageCells - 1) / ToyLabCrossPreviewTable::kPageCells) - 1;
    setPageButton();
}

void ToyLabCrossPreviewPopup::setPageButton() {
    const bool paged = _lastPage != 0;
    // With no results _lastPage is -1 and paged is true, yet at page 0 both buttons stay hidden,
    // since 0 is neither above 0 nor below -1.
    CommonUtil::setVisible(_btnLeft, paged && _page > 0);
    CommonUtil::setVisible(_btnRight, paged && _page < _lastPage);
}

// --- handlers --------------------------------------------------------------------------------------------------

void ToyLabCrossPreviewPopup::onClose(engine::Ref*) { close(); }

void ToyLabCrossPreviewPopup::onLeft(engine::Ref*) {
    // The range is checked here and in onRight as well as by hiding the buttons, so showPage is
    // given a page from 0 to _lastPage.
    if (_page <= 0) return;
    showPage(_page - 1);
}

void ToyLabCrossPreviewPopup::onRight(engine::Ref*) {
    if (_page >= _lastPage) return;
    showPage(_page + 1);
}

void ToyLabCrossPreviewPopup::showPage(int page) {
    // _page moves only together with the table, so the buttons below match what the row shows.
    if (_table) {
        _page = page;
        _table->setPage(page);
    }
    setPageButton();
}

void ToyLabCrossPreviewPopup::onProbability(engine::Ref*) {
    _showProbability = !_showProbability;
    if (!_table) return;
    _table->setViewProbability(_showProbability);
    ToyLabCrossPreviewTableView* view = _table->getTableView();
    if (!view) return;
    // The flag set above reaches cells filled later; those in use are switched one by one, without
    // a reload, so the page stays where it is.
    for (engine::TableViewCell* cell : view->getUsedCell()) {
        auto* item = dynamic_cast<ToyLabCrossPreviewTableItem*>(cell->getChildByTag(ToyLabCrossPreviewTable::kItemTag));
        // A cell without an item under that tag, or with a child of another type, gives null and
        // is passed over.
        if (item) item->setVisibleProbability(_showProbability);
    }
}
