/*
 * Builds one row of six toy cards from its layout and passes toys and reveal timing on to them.
 * Reading the layout binds the card slots, and the list then fills the row through setToy and
 * shifts it with setCellPosY. A slot the layout did not bind stays null, so the code here checks a
 * slot before using it.
 */
#include "Social/RepresentToySelectCell.h"

#include "Frame/GameLog.h"
#include "Social/RepresentToySelectItem.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/ListReveal.h"
#include "engine/actions/ActionInstant.h"

RepresentToySelectCell* RepresentToySelectCell::createByCCB() {
    auto* row = LayoutFile::read<RepresentToySelectCell>(
        kLayoutFile, {{"RepresentToySelectCell", RepresentToySelectCellLoader::loader()},
                      {"RepresentToySelectItem", RepresentToySelectItemLoader::loader()}});
    if (!row) {
        GAME_FAILED_CHECK("Failed to load SocialGiftToySelectTableCell.");
        return nullptr;
    }
    // Each card plays timelines of its own, so it needs the animation manager the layout reader
    // made for it; unbound slots are skipped.
    for (RepresentToySelectItem* item : row->_items)
        if (item) item->setAnimationManager(LayoutFile::animationManagerOf(item));
    return row;
}

bool RepresentToySelectCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    static const char* const kNames[kColumns] = {"item1", "item2", "item3", "item4", "item5", "item6"};
    for (int slot = 0; slot < kColumns; ++slot)
        if (UI_BIND_MEMBER(target, memberName, node, kNames[slot], _items[slot])) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_pos", _nodePos)) return true;
    return false;
}

RepresentToySelectItem* RepresentToySelectCell::getItem(int slot) const {
    return slot >= 0 && slot < kColumns ? _items[slot] : nullptr;
}

void RepresentToySelectCell::setToy(uint64_t slot, Toy* toy, bool selected) {
    // The slot is unsigned, so one upper bound check is enough; a slot of 6 or more does nothing.
    if (RepresentToySelectItem* item = slot < kColumns ? _items[slot] : nullptr) item->setToy(toy, selected);
}

void RepresentToySelectCell::setCellPosY(float y) {
    if (_nodePos) _nodePos->setPositionY(y);
}

double RepresentToySelectCell::revealEnd(int order) const {
    return ListReveal::revealEnd(_items, kColumns, order * kColumns, kRevealStep);
}

void RepresentToySelectCell::startRunAction(int order, const std::function<void()>& done) {
    // The row's order is turned into a card number: order 2 passes 12, which at 0.02 s a card is
    // 0.24 s. revealEnd passes the same numbers, so the two must change together.
    ListReveal::revealCards(_items, kColumns, order * kColumns, kRevealStep, nullptr,
                            done ? engine::CallFunc::create(done) : nullptr);
}
