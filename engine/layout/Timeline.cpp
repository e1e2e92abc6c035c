/*
 * Takes over the keys and sorts them once by time, stably: keys at 0.5, 0.2, 0.5 become 0.2 and
 * then both 0.5 keys in their given order.
 */
#include "engine/layout/Timeline.h"

#include <algorithm>

namespace engine {

Timeline::Timeline(std::string name, int id, double duration, int chainedId, std::vector<TimelineKey> keys)
    : _name(std::move(name)), _id(id), _duration(duration), _chainedId(chainedId), _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const TimelineKey& a, const TimelineKey& b) { return a.at < b.at; });
}

}  // namespace engine
