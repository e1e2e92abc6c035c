/*
 * Takes the lucky-cross events from listing to sale. refresh() copies the records still running
 * into _events and hands them to the table, whose cards call back here for a hint or a toy ball.
 * open() depends on that list being filled, because its length picks the timeline and board. A
 * purchase starts in a confirmation popup and returns through its callback to doToyballPurchase(),
 * which queues the server action before touching the wallet.
 */
#include "ToyLab/ToyLabCrossEventPopup.h"

#include "Adjust/AdjustCaller.h"
#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbToy.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Shop/ShopPurchasePopup.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyLab/ToyLabCrossEventHintPopup.h"
#include "ToyLab/ToyLabCrossEventTable.h"
#include "ToyLab/ToyLabMgr.h"
#include "Town/StageTown.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/layout/WeakNodePtr.h"
#include "engine/sprites/Scale9Sprite.h"

namespace {

// The open timeline and board frame by the number of cards.
struct Look {
    const char* timeline;
    const char* frame;
};
// An empty list gets the small board as well, and five or more cards share the four-card one, so 0
// gives "board_1_2" and 6 gives "board_4".
Look lookFor(std::size_t cards) {
    if (cards <= 2) return {"open_card_1,2", "board_1_2"};
    if (cards == 3) return {"open_card_3", "board_3"};
    return {"open", "board_4"};
}

}  // namespace

ToyLabCrossEventPopup* ToyLabCrossEventPopup::createByCCB() {
    return LayoutScreen::read<ToyLabCrossEventPopup>({{"ToyLabCrossEventTable", ToyLabCrossEventTableLoader::loader()}});
}

bool ToyLabCrossEventPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table", _table)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyLabCrossEventPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(ToyLabCrossEventPopup::onClose)}});
}

bool ToyLabCrossEventPopup::isBoardTouched(engine::Touch* touch) {
    // Before open() has set the frame, or when the layout has no node of that name, the modal's
    // own test decides.
    return _frame ? isTouchOnBoard(_frame, touch) : UILayerModal::isBoardTouched(touch);
}

SharedCrossEvent ToyLabCrossEventPopup::copyOf(const EventBase& event) {
    // The kind is tested first because copying through EventBase alone would slice off the colour
    // or toy fields. Only a record of neither kind is copied as a plain EventBase.
    if (auto* colour = dynamic_cast<const ColorEvent*>(&event)) return std::make_shared<ColorEvent>(*colour);
    if (auto* toys = dynamic_cast<const ToyEvent*>(&event)) return std::make_shared<ToyEvent>(*toys);
    return std::make_shared<EventBase>(event);
}

// --- open and close ------------------------------------------------------------------------------------------

bool ToyLabCrossEventPopup::open() {
    if (!UILayerModal::open()) return false;
    // Counted after the base open, since an earlier count would describe the previous listing. The
    // look is chosen only here: when one of four cards ends later, refresh() drops the card but
    // the popup keeps "board_4".
    const Look look = lookFor(_events.size());
    runTimeline(look.timeline);
    _frame = CommonUtil::getChildByName<engine::Scale9Sprite>(this, look.frame);
    // Every event counts as seen, ended ones too: the HUD's mark asks about all of them.
    for (const EventBase* event : ToyLabMgr::instance()->getCrossEventInfo()->getAllEvents()) {
        if (event) EventMgr::instance()->enterEvent(event->eventId);
    }
    AdjustCaller::instance()->sendGameEvent(kOpenGameEvent);
    return true;
}

bool ToyLabCrossEventPopup::close() {
    if (auto* hint = dynamic_cast<ToyLabCrossEventHintPopup*>(getChildByTag(kHintTag))) hint->close();
    return UILayerModal::close();
}

void ToyLabCrossEventPopup::refresh() {
    // Reloading the table fills the cards, and a card that finds its event just ended calls
    // refresh() again. Without this guard that call would clear _events in the middle of the
    // reload.
    if (_refreshing) return;
    _refreshing = true;
    _events.clear();
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    for (const EventBase* event : ToyLabMgr::instance()->getCrossEventInfo()->getAllEvents()) {
        // An event is still listed in the very second it ends: endDate 1000 passes at time 1000
        // and drops out at 1001. The cards' countdown uses the same limit.
        if (event && event->endDate >= now) _events.push_back(copyOf(*event));
    }
    if (_table) _table->reload(_events);
    _refreshing = false;
}

void ToyLabCrossEventPopup::onClose(engine::Ref*) { close(); }

// --- what the cards ask --------------------------------------------------------------------------------------

void ToyLabCrossEventPopup::showHintPopup(const SharedCrossEvent& event) {
    if (auto* open = dynamic_cast<ToyLabCrossEventHintPopup*>(getChildByTag(kHintTag))) open->close();
    ToyLabCrossEventHintPopup* hint = ToyLabCrossEventHintPopup::createByCCB();
    if (!hint) return;
    // The event goes in before open(), because a hint that finds no event when it fills itself
    // closes again.
    hint->setInfo(event);
    addChild(hint, 0, kHintTag);
    hint->open();
}

void ToyLabCrossEventPopup::showToyballPurchasePopup(int toyId) {
    DataMgr* data = DataMgr::instance();
    const TbToy* toy = data->getTbToy(toyId);
    const TbItem* ball = toy ? data->getTbItem(toy->getLinkItemId()) : nullptr;
    // An unknown toy, or one whose linked item has no row, opens no confirmation.
    if (!ball) return;
    ShopPurchasePopup* confirmation = ShopPurchasePopup::createByCCB();
    if (!confirmation) return;
    confirmation->setItem(ball);
    // The callback holds only a weak pointer, so if this popup is gone when the purchase is
    // confirmed, the call is dropped instead of reaching a deleted object.
    engine::WeakNodePtr self(this);
    confirmation->addCallback([self](const TbItem* item, int64_t clientActionId) {
        if (auto* popup = static_cast<ToyLabCrossEventPopup*>(self.get())) popup->doToyballPurchase(item, clientActionId);
    });
    addChild(confirmation);
    confirmation->open();
}

void ToyLabCrossEventPopup::doToyballPurchase(const TbItem* item, int64_t clientActionId) {
    if (!item) return;
    InventoryMgr* inventory = InventoryMgr::instance();
    // Reaching the unlock level is enough: with an unlock level of 10, a level 10 player passes
    // and a level 9 player stops here.
    if (inventory->getLevel() < item->getUnlockUserLevel()) {
        GameLog::error("toy ball %d is locked below player level %d: not sold", item->getId(), item->getUnlockUserLevel());
        return;
    }
    StageTown* stage = StageTown::instance();
    // An id passed by the caller is kept; only 0 makes the stage look for a factory. Without a
    // stage or a valid factory it stays 0.
    if (clientActionId == 0 && stage) {
        if (ToyFactory* factory = stage->getValidToyFactory()) clientActionId = factory->getClientActionId();
    }
    const auto currency = static_cast<CURRENCY_TYPE>(item->getCurrencyTypeId());
    const int price = ShopPurchasePopup::priceOf(*item);
    // Checked before queueing so that a purchase known to be too dear sends nothing. An exact
    // balance passes: 100 held buys at 100, 99 does not.
    if (inventory->getCurrency(currency) < price) {
        GameLog::error("toy ball %d: %d of currency %d short of its price %d", item->getId(),
                       inventory->getCurrency(currency), currency, price);
        return;
    }
    // Nothing is taken for a purchase that never leaves: the action first.
    if (!Comm::instance()->itemMakeCost(item->getId(), 1, clientActionId)) {
        GameLog::error("toy ball %d: the purchase could not be queued", item->getId());
        return;
    }
    if (!ToyLabMgr::takeQueuedPrice(currency, price, "lucky-cross toy ball")) return;
    // By now the action is queued and the price taken, so a missing stage skips only the display.
    // The HUD is refreshed after the payment to show the new balance.
    if (!stage) return;
    stage->refreshHUD(false);
    stage->showPacketLoading(false, true);
}
