/*
 * Fills one row of the picker from the ids the table layer hands over, card by card, and plays the
 * row's part in the list's reveal. The card pointers are bound by name while the layout is read,
 * and setToy skips a card the layout lacked. Both reveal methods pass ListReveal the same cards,
 * first place and interval, so the two have to be changed together.
 */
#include "BlockGame/BlockGameLobbySelectToyCell.h"

#include "BlockGame/BlockGameLobbySelectToyItem.h"
#include "Frame/GameLog.h"
#include "Toy/ToyMgr.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/ListReveal.h"
#include "Util/NodeUtil.h"
#include "engine/actions/ActionInstant.h"

namespace {

constexpr double kCardInterval = 0.02;

}  // namespace

BlockGameLobbySelectToyCell* BlockGameLobbySelectToyCell::createByCCB() {
    auto* row = LayoutFile::read<BlockGameLobbySelectToyCell>(
        kLayoutFile, {{"BlockGameLobbySelectToyCell", BlockGameLobbySelectToyCellLoader::loader()},
                      {"BlockGameLobbySelectToyItem", BlockGameLobbySelectToyItemLoader::loader()}});
    if (!row) {
        GAME_FAILED_CHECK("Failed to load BlockGameLobbySelectToyCell.");
        return nullptr;
    }
    // The read has bound the cards by now, so each can be given the animation manager of its own
    // layout.
    for (BlockGameLobbySelectToyItem* item : row->_items)
        if (item) item->setAnimationManager(LayoutFile::animationManagerOf(item));
    return row;
}

bool BlockGameLobbySelectToyCell::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    static const char* const kNames[kCardCount] = {"item1", "item2", "item3"};
    for (int p = 0; p < kCardCount; ++p)
        if (UI_BIND_MEMBER(target, memberName, node, kNames[p], _items[p])) return true;
    return false;
}

void BlockGameLobbySelectToyCell::onNodeLoaded(engine::Node*, engine::NodeLoader*) { NodeUtil::setCascadeOpacityRecursive(this); }

BlockGameLobbySelectToyItem* BlockGameLobbySelectToyCell::getItem(int index) const {
    return index >= 0 && index < kCardCount ? _items[index] : nullptr;
}

void BlockGameLobbySelectToyCell::setToy(int index, int64_t toyClientActionId) {
    BlockGameLobbySelectToyItem* item = getItem(index);
    if (!item) return;
    // An id the registry does not know is treated like 0: the card is hidden and emptied too, so a
    // reused row keeps no earlier toy.
    const bool shown = toyClientActionId != 0 && ToyMgr::instance()->getToyFromClientActionId(toyClientActionId);
    item->setVisible(shown);
    item->setToy(shown ? toyClientActionId : 0);
}

double BlockGameLobbySelectToyCell::revealEnd(int order) const {
    // The first place counts the cards of the rows before: order 2 gives 3 * 2 = 6, which at 0.02
    // s a card is 0.12 s into the reveal.
    return ListReveal::revealEnd(_items, kCardCount, kCardCount * order, kCardInterval);
}

void BlockGameLobbySelectToyCell::startRunAction(int order, const std::function<void()>& done) {
    ListReveal::revealCards(_items, kCardCount, kCardCount * order, kCardInterval, nullptr,
                            done ? engine::CallFunc::create(done) : nullptr);
}
