/*
 * Keeps the list of tutorial triggers. The public overloads, one for each condition type, forward
 * to the add and remove templates, where the argument's type selects the matching slot of
 * UILayerEvent.
 */
#include "UI/UILayerEventMgr.h"

#include <algorithm>

template <class Condition>
void UILayerEventMgr::add(const std::string& name, bool flag, Condition* condition) {
    if (!condition) return;
    UILayerEvent* event = UILayerEvent::create(name, flag);
    if (!event) return;
    event->setCondition(condition);
    // The list's RefPtr keeps the autoreleased event alive after the pool drains.
    _events.emplace_back(event);
}

template <class Condition>
void UILayerEventMgr::remove(const Condition* condition) {
    // A null condition would match the empty slot of every other kind of trigger.
    if (!condition) return;
    // The overload of holds() follows Condition, so only the slot of that type is compared.
    const auto entry = std::find_if(_events.begin(), _events.end(), [condition](const auto& event) {
        return event->holds(condition);
    });
    // A condition added twice needs two removals, since one call erases a single entry.
    if (entry != _events.end()) _events.erase(entry);
}

void UILayerEventMgr::addEventTrigger(const std::string& name, bool flag, TutSeqCondition* condition) {
    add(name, flag, condition);
}

void UILayerEventMgr::addEventTrigger(const std::string& name, bool flag, GelpaTutSeqCondition* condition) {
    add(name, flag, condition);
}

void UILayerEventMgr::addEventTrigger(const std::string& name, bool flag, HouseTutSeqCondition* condition) {
    add(name, flag, condition);
}

void UILayerEventMgr::removeEventTrigger(TutSeqCondition* condition) { remove(condition); }

void UILayerEventMgr::removeEventTrigger(GelpaTutSeqCondition* condition) { remove(condition); }

void UILayerEventMgr::removeEventTrigger(HouseTutSeqCondition* condition) { remove(condition); }

// Both arguments are ignored, so reports change nothing.
void UILayerEventMgr::checkEventTrigger(const std::string& /*name*/, bool /*flag*/) {}
