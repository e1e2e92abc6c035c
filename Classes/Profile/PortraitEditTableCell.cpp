/*
 * Builds one grid row from its layout and fills its slots from the portrait list. The grid creates
 * a row with createByCCB and then calls setItem, again whenever the row is reused for another
 * position. Visibility records which slots hold a live entry, and both lookups rely on it.
 */
#include "Profile/PortraitEditTableCell.h"

#include "Frame/GameLog.h"
#include "PortraitMgr.h"
#include "Profile/PortraitEditTableItem.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "engine/events/Touch.h"

PortraitEditTableCell* PortraitEditTableCell::createByCCB() {
    auto* cell = LayoutFile::read<PortraitEditTableCell>(kLayoutFile,
                                                         {{"PortraitEditCell", PortraitEditTableCellLoader::loader()},
                                                          {"PortraitEditItem", PortraitEditTableItemLoader::loader()}});
    if (!cell) {
        GAME_FAILED_CHECK("Failed to load PortraitEditTableCell");
        return nullptr;
    }
    // Every slot plays its own mark timelines, so it gets its manager before setItem first
    // refreshes it. This belongs here and not in setItem, because a slot accepts a manager once
    // while setItem runs again for reused rows.
    for (PortraitEditTableItem* item : cell->m_items) {
        if (item) item->setAnimationManager(LayoutFile::animationManagerOf(item));
    }
    return cell;
}

void PortraitEditTableCell::setItem(int first) {
    PortraitMgr* portraits = PortraitMgr::instance();
    const int entries = static_cast<int>(portraits->getPortraitList().size());
    runTimeline("default");
    for (int column = 0; column < kColumns; ++column) {
        PortraitEditTableItem* item = m_items[column];
        if (!item) continue;
        // With 12 entries and first = 10, columns 0 and 1 show entries 10 and 11, and columns 2 to
        // 4 are hidden.
        PortraitItem* entry = first + column < entries ? portraits->getPortraitItem(first + column) : nullptr;
        item->setVisible(entry != nullptr);
        if (!entry) continue;
        item->setItem(entry);
        item->refresh();
    }
}

PortraitEditTableItem* PortraitEditTableCell::getItemAt(int column) const {
    return column >= 0 && column < kColumns ? m_items[column] : nullptr;
}

PortraitEditTableItem* PortraitEditTableCell::getSelectedItem(engine::Touch* touch) const {
    if (!touch) return nullptr;
    for (PortraitEditTableItem* item : m_items) {
        // A hidden slot still points to the entry it showed before the row was reused, so it must
        // be skipped.
        if (item && item->isVisible() && item->isSelected(touch->getLocation())) return item;
    }
    return nullptr;
}

PortraitEditTableItem* PortraitEditTableCell::getItem(int id) const {
    for (PortraitEditTableItem* item : m_items) {
        if (item && item->isVisible() && item->getId() == id) return item;
    }
    return nullptr;
}

bool PortraitEditTableCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    static const char* const kNames[kColumns] = {"item1", "item2", "item3", "item4", "item5"};
    for (int column = 0; column < kColumns; ++column) {
        if (UI_BIND_MEMBER(target, memberName, node, kNames[column], m_items[column])) return true;
    }
    return false;
}
