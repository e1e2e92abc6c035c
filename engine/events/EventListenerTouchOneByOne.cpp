#include "engine/events/EventListenerTouchOneByOne.h"

#include <algorithm>

namespace engine {

bool EventListenerTouchOneByOne::claims(const Touch* touch) const {
    return std::any_of(_claimedTouches.begin(), _claimedTouches.end(),
                       [touch](const RefPtr<Touch>& claimed) { return claimed == touch; });
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
    if (!claims(touch)) _claimedTouches.emplace_back(touch);
}

void EventListenerTouchOneByOne::dropClaim(const Touch* touch) {
    _claimedTouches.erase(std::remove_if(_claimedTouches.begin(), _claimedTouches.end(),
                                         [touch](const RefPtr<Touch>& claimed) { return claimed == touch; }),
                          _claimedTouches.end());
}

}  // namespace engine
