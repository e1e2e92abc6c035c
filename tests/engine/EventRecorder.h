/*
 * Makes touch and key listeners whose callbacks append to one shared trace, so a test can compare
 * the order of deliveries across several listeners with a single list. The listeners go back to
 * the caller unregistered.
 */
#pragma once
// Listeners for dispatcher tests that write what reaches them: "<name>:<b|m|e|c>" for touches,
// "<name>:<pressed|released>" for keys.
#include <string>
#include <vector>

#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace eventtest {

// The callbacks hold this recorder's address, so it must stay alive and in place for as long as a
// listener can still fire.
class EventRecorder {
public:
    // Answers every began with `claims`.
    engine::EventListenerTouchOneByOne* touchListener(const std::string& name, bool claims = true,
                                                      bool swallows = false) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallows);
        // The name is captured by value, since the caller's string may be gone when a touch
        // arrives. A began is written even when it is not claimed.
        listener->onTouchBegan = [this, name, claims](engine::Touch*, engine::Event*) {
            write(name, "b");
            return claims;
        };
        listener->onTouchMoved = [this, name](engine::Touch*, engine::Event*) { write(name, "m"); };
        listener->onTouchEnded = [this, name](engine::Touch*, engine::Event*) { write(name, "e"); };
        listener->onTouchCancelled = [this, name](engine::Touch*, engine::Event*) { write(name, "c"); };
        return listener;
    }

    engine::EventListenerKeyboard* keyListener(const std::string& name) {
        auto* listener = engine::EventListenerKeyboard::create();
        listener->onKeyPressed = [this, name](engine::EventKeyboard::KeyCode, engine::Event*) {
            write(name, "pressed");
        };
        listener->onKeyReleased = [this, name](engine::EventKeyboard::KeyCode, engine::Event*) {
            write(name, "released");
        };
        return listener;
    }

    void write(const std::string& name, const std::string& what) { trace.push_back(name + ":" + what); }

    std::vector<std::string> trace;
};

}  // namespace eventtest
