#pragma once
// The lucky-cross events as cards side by side, read from "toy_lab_lucky_cross_scroll.ccbi": each card
// shows the promised toy, its toy ball's price (or the level that unlocks it) and the time left, with hint,
// buy and info buttons. Events that have ended are not listed. The popup lists copies of the lab manager's
// records: a new event answer while it is open replaces the manager's, never the popup's. Opening it marks
// every event as seen.
#include <cstdint>
#include <memory>
#include <vector>

#include "ToyLab/ToyCrossEventInfo.h"
#include "UI/LayoutLoader.h"
#include "UI/LayoutScreen.h"
#include "UI/LayoutSelectorBinding.h"
#include "UI/UILayerLoader.h"
#include "UI/UILayerModal.h"

class TbItem;
class ToyLabCrossEventTable;

namespace engine {
class Scale9Sprite;
}  // namespace engine

// A listed event: the popup's, its cards' and its hint's own copy.
using SharedCrossEvent = std::shared_ptr<const EventBase>;

class ToyLabCrossEventPopup : public UILayerModal, public LayoutSelectorResolver {
public:
    static constexpr const char* kLayoutFile = "toy_lab_lucky_cross_scroll.ccbi";
    static constexpr const char* kClassName = "ToyLabCrossEventPopup";
    // Its hint popup's tag among its children.
    static constexpr int kHintTag = 3;
    static constexpr int kOpenGameEvent = 20;

    ENGINE_CREATE_FUNC(ToyLabCrossEventPopup)
    // Not yet opened; null (a failed check) when the layout yields no ToyLabCrossEventPopup.
    static ToyLabCrossEventPopup* createByCCB();

    // The modal's open (which lists the events), the open timeline and board frame by the number listed,
    // every event of the lab manager marked as seen and the opening reported. False when it was open.
    bool open() override;
    // Its hint popup first.
    bool close() override;
    // Lists the events that have not ended, copied from the lab manager, and reloads the cards. A card's
    // event ending asks for it; one asked for while it runs is not run again.
    void refresh() override;

    const std::vector<SharedCrossEvent>& getEvents() const { return _events; }
    // A copy of the record, of its own kind.
    static SharedCrossEvent copyOf(const EventBase& event);

    // --- what the cards ask -----------------------------------------------------------------------------
    // A new hint popup for the event, under kHintTag (an open one goes first).
    void showHintPopup(const SharedCrossEvent& event);
    // The purchase confirmation of the toy's ball, over this popup.
    void showToyballPurchasePopup(int toyId);
    // The confirmation's callback. A ball locked above the player's level is not sold. The ball goes to
    // the stage's first free toy factory (none: storage, 0); the action is queued first and the price,
    // the one the confirmation showed, is taken only once it is queued; a price the wallet then refuses
    // restarts the game.
    void doToyballPurchase(const TbItem* item, int64_t clientActionId);

    // --- handlers -------------------------------------------------------------------------------------------
    void onClose(engine::Ref* sender);

    // --- layout ---------------------------------------------------------------------------------------------
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) override;
    // The board frame chosen at open is the popup's inside.
    bool isBoardTouched(engine::Touch* touch) override;

protected:
    ToyLabCrossEventPopup() = default;

private:
    ToyLabCrossEventTable* _table = nullptr;
    engine::Scale9Sprite* _frame = nullptr;  // the board frame of the open timeline
    std::vector<SharedCrossEvent> _events;
    bool _refreshing = false;
};

// Makes the layout class "ToyLabCrossEventPopup".
using ToyLabCrossEventPopupLoader = LayoutLoader<ToyLabCrossEventPopup, UILayerLoader>;
