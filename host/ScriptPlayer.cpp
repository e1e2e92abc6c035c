/*
 * Plays script commands into the engine in the gap before each frame. beforeFrame steps the
 * gestures already under way, hands new log lines to the script, starts what came due, then tries
 * what still waits for a node, a clear start or an open keyboard. A command that need not wait
 * goes from start at once; the others are kept by pointer in two queues and tried again each gap.
 * Touches, keys, texts and life-cycle calls all pass through deliver, which adds their CPU time to
 * one sum.
 */
#include "host/ScriptPlayer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/TouchInput.h"
#include "engine/extensions/EditBox.h"
#include "host/HostLog.h"
#include "host/NodeOnFrame.h"
#include "host/ThreadCpu.h"

namespace host {
namespace {

using Code = engine::EventTouch::EventCode;

void pressBack() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (bool pressed : {true, false}) {
        engine::EventKeyboard event(engine::EventKeyboard::KeyCode::KEY_BACK, pressed);
        dispatcher->dispatchEvent(&event);
    }
}

// The game's delegate decides what stops; without one there is nobody to tell.
void sendLifecycle(ScriptCommand::Action action, int line) {
    engine::Application* application = engine::Application::getInstance();
    const bool background = action == ScriptCommand::Action::Background;
    if (!application) {
        __android_log_print(ANDROID_LOG_WARN, kLogTag, "script line %d: no application to send %s to", line,
                            background ? "background" : "foreground");
        return;
    }
    if (background) {
        application->applicationDidEnterBackground();
    } else {
        application->applicationWillEnterForeground();
    }
}

engine::Vec2 along(const engine::Vec2& from, const engine::Vec2& to, float fraction) {
    return engine::Vec2(from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction);
}

}  // namespace

void ScriptPlayer::beforeFrame(long framesRun, double seconds) {
    // Gestures under way move on before new ones start, so that each takes exactly one step per gap.
    stepGestures();
    // Before takeDue, so that the script already knows the newest lines when asked what is due.
    lookAtNewLogLines(seconds);
    // Again while some come due: a "then" without a delay goes with the command before it.
    for (_script.takeDue(framesRun, seconds, _due); !_due.empty(); _script.takeDue(framesRun, seconds, _due)) {
        for (const ScriptCommand* command : _due) start(*command, seconds);
    }
    // After the loop, so that a command queued just now gets its first try in this same gap.
    startWaitingGestures(seconds);
    typeIntoOpenKeyboard(seconds);
}

void ScriptPlayer::typeIntoOpenKeyboard(double seconds) {
    // Done closes the keyboard: a second text waits for the next one to open.
    while (!_typings.empty()) {
        // Held: what the typing calls may take the field down before Done.
        const engine::RefPtr<engine::EditBox> box(engine::EditBox::getKeyboardOwner());
        if (!box) return;
        // The reference is to the command itself, not to the queue's slot, so it outlives the
        // erase below.
        const ScriptCommand& typing = *_typings.front();
        _typings.erase(_typings.begin());
        __android_log_print(ANDROID_LOG_INFO, kLogTag, "script line %d: type \"%s\", then Done", typing.line,
                            typing.text.c_str());
        deliver([&box, &typing] {
            box->typeText(typing.text);
            box->pressDone();
        });
        _script.noteWent(typing, seconds);
    }
}

void ScriptPlayer::startWaitingGestures(double seconds) {
    auto waiting = _waitingGestures.begin();
    while (waiting != _waitingGestures.end()) {
        const ScriptCommand& command = **waiting;
        const std::optional<engine::Vec2> from = whereItCanStart(command);
        if (!from) {
            ++waiting;
            continue;
        }
        const std::string what = command.node ? "tap on " + command.target
                                              : (command.action == ScriptCommand::Action::Drag ? "drag" : "tap");
        __android_log_print(ANDROID_LOG_INFO, kLogTag, "script line %d: %s at (%.0f, %.0f)", command.line,
                            what.c_str(), from->x, from->y);
        startGesture(stepsOf(command, *from));
        // Noted when the tap goes, not when it came due: if it was due at 5 s and its node shows
        // at 7.5 s, a "then" with a delay of 1 s comes due at 8.5 s.
        _script.noteWent(command, seconds);
        waiting = _waitingGestures.erase(waiting);
    }
}

void ScriptPlayer::lookAtNewLogLines(double seconds) {
    const auto look = [this, seconds](const std::string& line) { _script.noteLogLine(line, seconds); };
    engine::engineLog().forEachTextSince(_engineLogRead, look);
    platform::androidLog().forEachTextSince(_androidLogRead, look);
}

void ScriptPlayer::start(const ScriptCommand& command, double seconds) {
    // A tap on a node, a gesture clear of something and a typing go once they can; the rest go now.
    const bool gesture = command.action == ScriptCommand::Action::Tap || command.action == ScriptCommand::Action::Drag;
    const bool waits =
        command.action == ScriptCommand::Action::Type || (gesture && (command.node || !command.clearOf.empty()));
    // Commands that wait are noted later, by startWaitingGestures or typeIntoOpenKeyboard, once
    // they really go.
    if (!waits) _script.noteWent(command, seconds);
    switch (command.action) {
        case ScriptCommand::Action::Tap:
        case ScriptCommand::Action::Drag:
            // Only the address is kept, so the command must stay where it is until its gesture
            // starts.
            if (waits) _waitingGestures.push_back(&command);
            else startGesture(stepsOf(command, command.from));
            break;
        case ScriptCommand::Action::Type: _typings.push_back(&command); break;
        case ScriptCommand::Action::Back: deliver([] { pressBack(); }); break;
        case ScriptCommand::Action::Background:
        case ScriptCommand::Action::Foreground:
            deliver([&command] { sendLifecycle(command.action, command.line); });
            break;
        case ScriptCommand::Action::End:
            __android_log_print(ANDROID_LOG_INFO, kLogTag, "script line %d: end", command.line);
            _endRequested = true;
            break;
    }
}

// For a node the finder applies clearOf itself while choosing the pixel. For a plain tap or drag
// only the starting pixel is tested, not the rest of a drag's line.
std::optional<engine::Vec2> ScriptPlayer::whereItCanStart(const ScriptCommand& command) {
    if (command.node) return _finder.framePixelOfNode(*command.node, command.inside, command.clearOf);
    if (_finder.isFramePixelCovered(command.from, command.clearOf)) return std::nullopt;
    return command.from;
}

std::vector<ScriptPlayer::TouchStep> ScriptPlayer::stepsOf(const ScriptCommand& command, const engine::Vec2& from) {
    std::vector<TouchStep> steps{{Code::BEGAN, from}};
    if (command.action != ScriptCommand::Action::Drag) {
        steps.push_back({Code::ENDED, from});
        return steps;
    }
    // A drag from x 100 to x 180 moves to 110, 120 and so on up to 180, then lifts there: ten
    // steps with the touch down. Without the cast the division would be between integers and give
    // 0 until the last move.
    for (int move = 1; move <= kDragMoves; ++move) {
        steps.push_back({Code::MOVED, along(from, command.to, static_cast<float>(move) / kDragMoves)});
    }
    steps.push_back({Code::ENDED, command.to});
    return steps;
}

// The finger is picked before the gesture joins the list, or its own default finger 0 would count
// as taken. The first step goes now, the others one per gap from stepGestures.
void ScriptPlayer::startGesture(std::vector<TouchStep> steps) {
    Gesture gesture;
    gesture.finger = freeFinger();
    gesture.steps = std::move(steps);
    _gestures.push_back(std::move(gesture));
    deliverNextStep(_gestures.back());
}

// Finished gestures leave the list here, which also frees their fingers for gestures started later
// in the same gap. stepsOf gives at least two steps and startGesture uses one, so each gesture
// still listed has a step left for deliverNextStep to index.
void ScriptPlayer::stepGestures() {
    for (Gesture& gesture : _gestures) deliverNextStep(gesture);
    _gestures.erase(std::remove_if(_gestures.begin(), _gestures.end(),
                                   [](const Gesture& g) { return g.next == g.steps.size(); }),
                    _gestures.end());
}

void ScriptPlayer::deliverNextStep(Gesture& gesture) {
    const TouchStep& step = gesture.steps[gesture.next++];
    deliver([&step, &gesture] { engine::TouchInput::getInstance()->touchesInPixels(step.code, {{gesture.finger, step.at}}); });
}

template <class Delivery>
void ScriptPlayer::deliver(Delivery&& delivery) {
    const double start = threadCpuMs();
    delivery();
    _inputCpuMs += threadCpuMs() - start;
}

// The lowest number no listed gesture holds: with fingers 0 and 2 down it gives 1.
int ScriptPlayer::freeFinger() const {
    int finger = 0;
    while (std::any_of(_gestures.begin(), _gestures.end(), [finger](const Gesture& g) { return g.finger == finger; })) {
        ++finger;
    }
    return finger;
}

}  // namespace host
