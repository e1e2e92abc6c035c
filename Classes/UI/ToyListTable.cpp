/*
 * Shared behaviour of the toy lists: relaying scrolls to a retained call, showing the view, and
 * sizing rows around one extra closing row.
 */
#include "UI/ToyListTable.h"

#include "UI/KovaTableView.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"

namespace {

constexpr float kLastRowHeight = 40.f;

}  // namespace

void ToyListTable::setOnDidScroll(engine::CallFunc* callFunc) {
    if (callFunc) m_onDidScroll = callFunc;
}

void ToyListTable::scrollViewDidScroll(engine::ScrollView*) {
    if (m_onDidScroll) m_onDidScroll->execute();
}

bool ToyListTable::canShowList() { return engine::Director::getInstance()->getOpenGLView() != nullptr; }

void ToyListTable::showTopDown(KovaTableView* view) {
    if (!view) return;
    // Reloaded before this layer is passed to the view as its top-down list.
    view->reloadData();
    view->showAsTopDownList(this, this);
}

ssize_t ToyListTable::rowCountWithEnd(int entries, int columns) {
    // With 3 columns, 7 entries give 2 + 1 + 1 = 4 rows and none give 1; columns must not be zero.
    return entries / columns + (entries % columns ? 1 : 0) + 1;
}

engine::Size ToyListTable::rowSize(const engine::Rect& rowRect, ssize_t idx, ssize_t rowCount) {
    if (idx == rowCount - 1) return engine::Size(rowRect.size.width, kLastRowHeight);
    return rowRect.size;
}
