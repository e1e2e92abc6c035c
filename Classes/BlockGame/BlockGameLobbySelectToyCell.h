#pragma once
// One row of the support-toy picker: three toy cards ("item1" to "item3"); a card without a toy is hidden.
// In the list's reveal the cards appear one every 0.02 s, row after row. Main thread.
#include <cstdint>
#include <functional>

#include "UI/LayoutLoader.h"
#include "engine/core/Layer.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"

class BlockGameLobbySelectToyItem;

class BlockGameLobbySelectToyCell : public engine::Layer,
                                    public engine::MemberVariableAssigner,
                                    public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "block_game_select_item_cell.ccbi";
    static constexpr int kCardCount = 3;

    ENGINE_CREATE_FUNC(BlockGameLobbySelectToyCell)
    // Each card with its own timelines; null, with the failed check "Failed to load BlockGameLobbySelectToyCell.",
    // when the layout yields no row.
    static BlockGameLobbySelectToyCell* createByCCB();

    // The card at that place (0 to 2) shows the toy of that client action id, and is hidden for 0 or a toy the
    // registry does not have.
    void setToy(int index, int64_t toyClientActionId);
    BlockGameLobbySelectToyItem* getItem(int index) const;

    // --- the list's reveal ------------------------------------------------------------------------------
    // The visible cards appear in turn from the row's order on; `done` ends the last visible one's.
    void startRunAction(int order, const std::function<void()>& done);
    // Seconds from the start of the reveal to the row's last visible card; negative when none shows.
    double revealEnd(int order) const;

    // --- layout -----------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    // Fading the row fades every card.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    BlockGameLobbySelectToyCell() = default;

private:
    BlockGameLobbySelectToyItem* _items[kCardCount] = {nullptr, nullptr, nullptr};
};

// Makes the layout class "BlockGameLobbySelectToyCell".
using BlockGameLobbySelectToyCellLoader = LayoutLoader<BlockGameLobbySelectToyCell, engine::LayerLoader>;
