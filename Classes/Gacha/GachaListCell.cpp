/*
 * Fills a row of prize slots from a machine's output list, each slot taking the prize at the start
 * index plus its own position. The machine has to be set before a refresh, and a row can be
 * refreshed again with another start.
 */
#include "Gacha/GachaListCell.h"

#include "Data/GachaInfo.h"
#include "Gacha/GachaListItem.h"
#include "UI/LayoutMemberBinding.h"

GachaListCell* GachaListCell::createByCCB() {
    return readRow<GachaListCell, GachaListItem>(kLayoutFile, "GachaListCell", "GachaListItem");
}

void GachaListCell::holdSlotManagers() {
    for (GachaListItem* item : m_items)
        if (item) item->setAnimationManager(LayoutFile::animationManagerOf(item));
}

void GachaListCell::refresh(int start) {
    if (!m_gacha) return;
    const int count = static_cast<int>(m_gacha->outputs.size());
    // An empty list hides the row even for start 0, since 0 >= 0.
    if (start < 0 || start >= count) {
        setVisible(false);
        return;
    }
    setVisible(true);
    runTimeline("default");
    for (int slot = 0; slot < kSlots; ++slot) {
        GachaListItem* item = m_items[slot];
        if (!item) continue;
        const int index = start + slot;
        // With 10 prizes and a start of 8, the first two slots show prizes 8 and 9 and the last
        // two hide.
        item->setVisible(index < count);
        if (index < count) item->setInfo(&m_gacha->outputs[index]);
    }
}

bool GachaListCell::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (UI_BIND_MEMBER(target, name, node, "item1", m_items[0])) return true;
    if (UI_BIND_MEMBER(target, name, node, "item2", m_items[1])) return true;
    if (UI_BIND_MEMBER(target, name, node, "item3", m_items[2])) return true;
    if (UI_BIND_MEMBER(target, name, node, "item4", m_items[3])) return true;
    return false;
}
