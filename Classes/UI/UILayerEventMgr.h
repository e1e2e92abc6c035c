#pragma once
// The tutorial triggers of popups, keyed by a popup's class id. Popups report their class id when they
// open (true) and close (false); nothing reacts to a report yet.
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "UI/UILayerEvent.h"
#include "Util/LazySingleton.h"

class UILayerEventMgr : public LazySingleton<UILayerEventMgr> {
    friend class LazySingleton<UILayerEventMgr>;

public:
    // Appends a trigger holding the condition in the slot of its type (a null condition is refused).
    void addEventTrigger(const std::string& name, bool flag, TutSeqCondition* condition);
    void addEventTrigger(const std::string& name, bool flag, GelpaTutSeqCondition* condition);
    void addEventTrigger(const std::string& name, bool flag, HouseTutSeqCondition* condition);
    // Removes the first trigger holding the condition (a null one removes nothing).
    void removeEventTrigger(TutSeqCondition* condition);
    void removeEventTrigger(GelpaTutSeqCondition* condition);
    void removeEventTrigger(HouseTutSeqCondition* condition);
    // A popup of that class id opened (true) or closed (false).
    void checkEventTrigger(const std::string& name, bool flag);

    const std::vector<engine::RefPtr<UILayerEvent>>& getEventTriggers() const { return _events; }
    void clear() { _events.clear(); }

private:
    UILayerEventMgr() = default;
    template <class Condition>
    void add(const std::string& name, bool flag, Condition* condition);
    template <class Condition>
    void remove(const Condition* condition);

    std::vector<engine::RefPtr<UILayerEvent>> _events;
};
