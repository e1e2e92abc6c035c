#pragma once
// One counted full-screen touch lock on the running scene for the login flow: the layer is up while the
// count is above zero, so overlapping requests cannot leave it behind or take another's down.
#include "engine/base/RefPtr.h"

namespace engine {
class Layer;
}

class LoginTouchLock {
public:
    static constexpr const char* kLayerName = "LoginTouchLock";

    void add();
    // Nothing when no lock is held.
    void remove();
    int count() const { return _count; }

private:
    void raise();
    void drop();

    int _count = 0;
    engine::RefPtr<engine::Layer> _layer;
};
