#pragma once
// A script of inputs for the host, one command a line:
//   at 1.5 tap 568 320            at a time of the host's frame clock, in seconds
//   frame 90 drag 100 100 300 100 after a number of frames have run
//   at 3 back | background | foreground | end
//   when "Start onEnter" +0.5 tap 568 480
//                                 once a log line holds the quoted text, plus an optional delay in
//                                 seconds of the frame clock
//   at 40 tap on ObjectBalloon    a tap where a visible node of that class stands on the frame (waiting
//                                 until one does), for targets that move
// Positions are frame pixels (origin top-left, y down), as a device reports touches. '#' starts a
// comment outside quotes; blank lines are skipped.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace host {

struct ScriptCommand {
    enum class Action { Tap, Drag, Back, Background, Foreground, End };
    enum class When { Seconds, Frame, Logged };

    When when = When::Seconds;
    double seconds = 0.0;  // Seconds: the time; Logged: the delay after the text was seen
    long frame = 0;
    std::string logText;   // Logged
    double seenAt = -1.0;  // Logged: the frame clock when the text was first seen; negative: not yet
    Action action = Action::Tap;
    engine::Vec2 from;      // taps and drags
    engine::Vec2 to;        // drags
    std::string nodeClass;  // a tap "on" a node of this class rather than at `from`
    std::string insideClass;  // and, when set, only a node of it under a node of this class
    int line = 0;
};

class InputScript {
public:
    // False, with the line and what is wrong with it in `error`; the script is then left empty.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);

    // The commands whose time has come, in script order, each handed out once. `newLines` are the log
    // lines written since the last call: the texts still awaited are looked for in each of them once.
    std::vector<ScriptCommand> takeDue(long framesRun, double seconds, const std::vector<std::string>& newLines = {});
    bool isEmpty() const { return _pending.empty(); }

private:
    std::vector<ScriptCommand> _pending;
};

}  // namespace host
