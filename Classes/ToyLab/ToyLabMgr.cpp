/*
 * Answers questions about the lucky-cross events and about the possible results of a pair of toys,
 * and settles the price of paid lab actions with the local wallet. The event lookups read the
 * event list held by _crossEvent, while the possible results live in a vector that callers fill
 * and then read back by index. takeQueuedPrice uses none of that state.
 */
#include "ToyLab/ToyLabMgr.h"

#include <algorithm>
#include <string>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Town/StageInterface.h"

EventBase* ToyLabMgr::getCrossEventInfoAtIndex(unsigned long index) const {
    const std::vector<EventBase*>& events = _crossEvent.getAllEvents();
    return index < events.size() ? events[index] : nullptr;
}

bool ToyLabMgr::isCrossEventToy(int toyId) const {
    const std::vector<EventBase*>& events = _crossEvent.getAllEvents();
    return std::any_of(events.begin(), events.end(), [toyId](const EventBase* event) { return event->eventToyId == toyId; });
}

// The colours of both toys go into one copied pool, so the static records stay unchanged. Matching
// never uses a colour up: an event that lists one colour twice is met by a pool holding it once.
bool ToyLabMgr::isCrossEventMaterialToys(int toyId1, int toyId2) const {
    DataMgr* data = DataMgr::instance();
    const TbToy* first = data->getTbToy(toyId1);
    const TbToy* second = data->getTbToy(toyId2);
    if (!first || !second) return false;
    std::vector<COLOR_TYPE> pool = first->getColors();
    pool.insert(pool.end(), second->getColors().begin(), second->getColors().end());
    const auto inPool = [&pool](COLOR_TYPE color) { return std::find(pool.begin(), pool.end(), color) != pool.end(); };
    for (const ColorEvent* event : _crossEvent.getColorEvents()) {
        if (std::all_of(event->colors.begin(), event->colors.end(), inPool)) return true;
    }
    for (const ToyEvent* event : _crossEvent.getToyEvents()) {
        if ((event->toyId1 == toyId1 && event->toyId2 == toyId2) || (event->toyId1 == toyId2 && event->toyId2 == toyId1))
            return true;
    }
    return false;
}

void ToyLabMgr::insertPossibleCrossToyInfo(int toyId, bool isEvent, float probability) {
    _possibleResults.push_back({toyId, isEvent, probability});
}

// The pointer aims into the vector, so it holds only until the next insert or clear.
const PossibleCrossToyInfo* ToyLabMgr::getPossibleCrossToyInfoAtIndex(unsigned long index) const {
    return index < _possibleResults.size() ? &_possibleResults[index] : nullptr;
}

bool ToyLabMgr::takeQueuedPrice(CURRENCY_TYPE currency, int price, const char* action) {
    if (price <= 0) return true;
    InventoryMgr* inventory = InventoryMgr::instance();
    const int held = inventory->getCurrency(currency);
    // The balance is read before the change so the result can be checked: with 100 held and a
    // price of 30, only an answer of 70 counts as paid.
    if (inventory->addCurrency(currency, -price, 0) == held - price) return true;
    // The server has the action and takes its price: only its figures, read again, match it now.
    const std::string reason = std::string(action) + ": the wallet refused " + std::to_string(price) + " of currency " +
                               std::to_string(static_cast<int>(currency)) + " after the action was queued.";
    if (StageInterface* stage = StageInterface::instance()) {
        stage->logAndRestart(reason, "");
    } else {
        GameLog::error("%s", reason.c_str());
    }
    return false;
}
