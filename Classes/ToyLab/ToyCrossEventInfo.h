#pragma once
// The lucky-cross events: each promises a result toy when the right pair is crossed, by colours or by two
// given toys. The info owns its records and replaces them all from each answer. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "Data/ColorType.h"

class EventBase {
public:
    virtual ~EventBase() = default;
    // The common keys; a subclass reads its own after them.
    virtual void deserialize(const Json::Value& record);

    int64_t eventId = 0;  // also the key under which it counts as entered
    int eventToyId = 0;   // the toy promised
    int64_t startDate = 0;
    int64_t endDate = 0;
};

// Met by a pair whose colours together hold every colour of the list.
class ColorEvent : public EventBase {
public:
    void deserialize(const Json::Value& record) override;

    std::vector<std::string> colorNames;  // as sent
    std::vector<COLOR_TYPE> colors;       // one per name; an unknown name is -1 and stays
};

// Met by the two toys, in either order.
class ToyEvent : public EventBase {
public:
    void deserialize(const Json::Value& record) override;

    int toyId1 = 0;
    int toyId2 = 0;
};

class ToyCrossEventInfo {
public:
    ToyCrossEventInfo() = default;
    ToyCrossEventInfo(const ToyCrossEventInfo&) = delete;
    ToyCrossEventInfo& operator=(const ToyCrossEventInfo&) = delete;

    void clear();
    // Replaces everything from one answer element {"color": [...], "toy": [...]}; a missing list is empty.
    void deserialize(const Json::Value& element);
    // Some event is listed.
    bool isEvent() const { return !_colorEvents.empty() || !_toyEvents.empty(); }
    // Some listed event has not been entered yet (the HUD's badge).
    bool isNewMark() const;

    const std::vector<ColorEvent*>& getColorEvents() const { return _colorEvents; }
    const std::vector<ToyEvent*>& getToyEvents() const { return _toyEvents; }
    // Both kinds, by start date.
    const std::vector<EventBase*>& getAllEvents() const { return _allEvents; }

private:
    std::vector<std::unique_ptr<EventBase>> _records;  // owns what the three lists point at
    std::vector<ColorEvent*> _colorEvents;
    std::vector<ToyEvent*> _toyEvents;
    std::vector<EventBase*> _allEvents;
};
