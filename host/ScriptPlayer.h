#pragma once
// Plays an input script into the engine between frames, as a device delivers input: touches through the
// engine's touch entry in frame pixels, the back key through the event dispatcher, background and
// foreground to the application's life-cycle slots. A gesture takes one step per gap between frames: a
// tap is down, then up; a drag is down, eight even moves along its line, then up. Gestures under way at
// the same time each have their own finger. Texts of "when" commands are looked for in the lines of the
// engine's log and the Android log, each new line once. A tap on a node of a class waits, after its
// time, until one stands on the frame, and a tap or drag clear of a class while a node of it covers where it
// starts; each is logged with the pixel it went from. Typed text waits, after its time, until a text field has
// the keyboard open; it goes to that field and Done follows. A "then" command comes due its delay after the
// one before it went.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/events/EventTouch.h"
#include "host/InputScript.h"
#include "host/NodeOnFrame.h"

namespace host {

class ScriptPlayer {
public:
    static constexpr int kDragMoves = 8;

    explicit ScriptPlayer(InputScript script) : _script(std::move(script)) {}

    // Called before each frame, with the frames run and the seconds of the frame clock so far.
    void beforeFrame(long framesRun, double seconds);
    // Nothing is left to start and no gesture is under way.
    bool isFinished() const {
        return _script.isEmpty() && _gestures.empty() && _waitingGestures.empty() && _typings.empty();
    }
    // An "end" command came due: the run stops before the next frame.
    bool endRequested() const { return _endRequested; }
    // The main thread's CPU time the game took handling what was delivered since the last call (touches,
    // typing, the back key, background and foreground), not the player's own looking.
    double takeInputCpuMs() {
        const double taken = _inputCpuMs;
        _inputCpuMs = 0.0;
        return taken;
    }

private:
    struct TouchStep {
        engine::EventTouch::EventCode code;
        engine::Vec2 at;
    };
    struct Gesture {
        int finger = 0;
        std::vector<TouchStep> steps;
        std::size_t next = 0;
    };

    // Hands the lines written since the last look to the script, each once.
    void lookAtNewLogLines(double seconds);
    // Each takes the seconds of the frame clock, when what it sends goes.
    void start(const ScriptCommand& command, double seconds);
    // Starts the waiting gestures that can go now: taps whose node stands on the frame, gestures whose start
    // nothing covers.
    void startWaitingGestures(double seconds);
    // Where a waiting gesture can start now: its node's pixel, or its own once nothing covers it; none yet.
    std::optional<engine::Vec2> whereItCanStart(const ScriptCommand& command);
    // A tap's or a drag's touches, starting at `from`.
    static std::vector<TouchStep> stepsOf(const ScriptCommand& command, const engine::Vec2& from);
    // Types the waiting texts into the field whose keyboard is open, if any, each followed by Done.
    void typeIntoOpenKeyboard(double seconds);
    void startGesture(std::vector<TouchStep> steps);
    void stepGestures();
    void deliverNextStep(Gesture& gesture);
    int freeFinger() const;
    // Runs the delivery, counting its CPU time as the game's input handling.
    template <class Delivery>
    void deliver(Delivery&& delivery);

    InputScript _script;
    NodeFinder _finder;  // keeps what it found by the address of the script's selectors
    std::vector<Gesture> _gestures;
    std::vector<const ScriptCommand*> _due;       // refilled before each frame
    std::vector<const ScriptCommand*> _waitingGestures;  // due, their node not yet on the frame or their start covered
    std::vector<const ScriptCommand*> _typings;   // due, no keyboard open yet
    bool _endRequested = false;
    double _inputCpuMs = 0.0;
    std::uint64_t _engineLogRead = 0;  // records of each log looked at so far
    std::uint64_t _androidLogRead = 0;
};

}  // namespace host
