#pragma once
// A test's own clock in whole frames of 1/60 s: at(t) runs frames until t seconds have passed since the
// last start(), so that a flight's moments read as times from its launch.
#include <functional>
#include <utility>

#include "tests/support/EngineTest.h"

namespace hud_test {

class FrameClock {
public:
    explicit FrameClock(std::function<void()> frame) : _frame(std::move(frame)) {}

    void start() { _elapsed = 0; }
    void at(double seconds) {
        while (_elapsed + 1e-6 < seconds) {
            _frame();
            _elapsed += testkit::kFrameDt;
        }
    }

private:
    std::function<void()> _frame;
    double _elapsed = 0;
};

}  // namespace hud_test
