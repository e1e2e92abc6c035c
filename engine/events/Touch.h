#pragma once
// One finger from began to ended: its id and where it is, was and started, in points and in view pixels.
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    // How a layer takes touches; only one by one is offered.
    enum class DispatchMode { ALL_AT_ONCE, ONE_BY_ONE };

    ENGINE_CREATE_FUNC(Touch)
    bool init() { return true; }

    // The first call also sets the start and previous locations; later ones move the previous location on.
    void setTouchInfo(int id, const Vec2& location, const Vec2& locationInView);
    int getID() const { return _id; }

    // Points, origin bottom-left, y up.
    const Vec2& getLocation() const { return _location; }
    const Vec2& getPreviousLocation() const { return _previousLocation; }
    const Vec2& getStartLocation() const { return _startLocation; }
    // Location minus previous location.
    Vec2 getDelta() const { return _location - _previousLocation; }
    // View pixels, origin top-left, y down.
    const Vec2& getLocationInView() const { return _locationInView; }

protected:
    Touch() = default;

private:
    int _id = 0;
    bool _started = false;
    Vec2 _location;
    Vec2 _previousLocation;
    Vec2 _startLocation;
    Vec2 _locationInView;
};

}  // namespace engine
