/*
 * Reads the lucky-cross events of an answer into owned records and offers them by kind and as one
 * list in order of start date. ToyCrossEventInfo::deserialize() empties the info, reads the colour
 * list and the toy list through the same template, then sorts the joint list. The lists hold plain
 * pointers into _records, so pointers taken from them end with the next clear() or deserialize().
 */
#include "ToyLab/ToyCrossEventInfo.h"

#include <algorithm>

#include "Data/TbToy.h"
#include "Event/EventMgr.h"
#include "Frame/SafeJson.h"

void EventBase::deserialize(const Json::Value& record) {
    eventId = SafeJson::getInt64(record, "event_id");
    eventToyId = SafeJson::getInt(record, "event_toy_id");
    startDate = SafeJson::getInt64(record, "start_date");
    endDate = SafeJson::getInt64(record, "end_date");
}

void ColorEvent::deserialize(const Json::Value& record) {
    EventBase::deserialize(record);
    // Emptied first, so reading a record twice does not append; a list that is no array then
    // leaves both vectors empty.
    colorNames.clear();
    colors.clear();
    const Json::Value& names = SafeJson::member(record, "color_list");
    if (!names.isArray()) return;
    for (const Json::Value& name : names) {
        colorNames.push_back(SafeJson::toString(name));
        // Pushed together with the name, so index i means the same colour in both vectors.
        colors.push_back(TbToy::getToyColorType(colorNames.back()));
    }
}

void ToyEvent::deserialize(const Json::Value& record) {
    EventBase::deserialize(record);
    toyId1 = SafeJson::getInt(record, "toy_id1");
    toyId2 = SafeJson::getInt(record, "toy_id2");
}

// The pointer lists go before the records they point into, so none is left dangling.
void ToyCrossEventInfo::clear() {
    _colorEvents.clear();
    _toyEvents.clear();
    _allEvents.clear();
    _records.clear();
}

namespace {

// Each entry of the list read as a new record, kept by the info and appended to both its lists.
template <class Event>
void readEvents(const Json::Value& list, std::vector<std::unique_ptr<EventBase>>& records, std::vector<Event*>& kind,
                std::vector<EventBase*>& all) {
    if (!list.isArray()) return;
    for (const Json::Value& entry : list) {
        auto event = std::make_unique<Event>();
        event->deserialize(entry);
        // The plain pointers are taken before the move. The event itself stays where it is on the
        // heap, so they remain valid when records grows.
        kind.push_back(event.get());
        all.push_back(event.get());
        records.push_back(std::move(event));
    }
}

}  // namespace

void ToyCrossEventInfo::deserialize(const Json::Value& element) {
    clear();
    readEvents(SafeJson::member(element, "color"), _records, _colorEvents, _allEvents);
    readEvents(SafeJson::member(element, "toy"), _records, _toyEvents, _allEvents);
    // Stable, so events with equal start dates keep their reading order: colour events before toy
    // events, each kind as sent.
    std::stable_sort(_allEvents.begin(), _allEvents.end(),
                     [](const EventBase* a, const EventBase* b) { return a->startDate < b->startDate; });
}

bool ToyCrossEventInfo::isNewMark() const {
    EventMgr* events = EventMgr::instance();
    // Without events this is false, so an empty info shows no mark.
    return std::any_of(_allEvents.begin(), _allEvents.end(),
                       [events](const EventBase* event) { return !events->isEnteredEvent(event->eventId); });
}
