#pragma once
// A script of inputs for the host, one command a line:
//   at 1.5 tap 568 320            at a time of the host's frame clock, in seconds
//   frame 90 drag 100 100 300 100 after a number of frames have run
//   at 3 back | background | foreground
// Positions are frame pixels (origin top-left, y down), as a device reports touches. '#' starts a
// comment; blank lines are skipped.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace host {

struct ScriptCommand {
    enum class Action { Tap, Drag, Back, Background, Foreground };

    bool atFrame = false;  // when: after `frame` frames, instead of at `seconds`
    double seconds = 0.0;
    long frame = 0;
    Action action = Action::Tap;
    engine::Vec2 from;  // taps and drags
    engine::Vec2 to;    // drags
    int line = 0;
};

class InputScript {
public:
    // False, with the line and what is wrong with it in `error`; the script is then left empty.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);

    // The commands whose time has come, in script order, each handed out once.
    std::vector<ScriptCommand> takeDue(long framesRun, double seconds);
    bool isEmpty() const { return _pending.empty(); }

private:
    std::vector<ScriptCommand> _pending;
};

}  // namespace host
