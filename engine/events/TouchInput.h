#pragma once
// Where touches enter the engine: the host gives frame pixels (origin top-left, y down) converted through
// the director's GL view, the test kit gives design points. Each call becomes one touch event, dispatched
// at once. A finger keeps one touch object from began to ended or cancelled.
#include <map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"

namespace engine {

class TouchInput {
public:
    struct Finger {
        int id = 0;
        Vec2 at;  // pixels or points, as the call says
    };

    static TouchInput* getInstance();
    // Forgets the fingers down; the test kit's reset.
    static void destroyInstance();

    void touchesInPixels(EventTouch::EventCode code, const std::vector<Finger>& fingers);
    void touchesInPoints(EventTouch::EventCode code, const std::vector<Finger>& fingers);

    // The touch of a finger that is down; null otherwise.
    Touch* getTouch(int fingerId) const;
    std::size_t getFingersDown() const { return _down.size(); }

private:
    struct Placement {
        int id;
        Vec2 point;
        Vec2 pixel;
    };

    TouchInput() = default;
    void dispatch(EventTouch::EventCode code, const std::vector<Placement>& placements);
    // The touch a finger's event is about; null (and a log) when the finger's state does not allow it.
    Touch* touchFor(EventTouch::EventCode code, int fingerId);

    std::map<int, RefPtr<Touch>> _down;
};

}  // namespace engine
