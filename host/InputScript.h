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
//   at 40 tap on ObjectBalloon in Toy id 300001
//                                 only such a node under the toy (or map object) of that id; `named
//                                 "NAME"` in place of `id N` takes a node by its name
//   at 40 tap on Showcase id 200001 clear of Toy and ToySocialGift
//                                 and only once no such node covers the point (a walking toy in front
//                                 of a building would take the tap); a class matches its own name only
//   then +1 tap 568 340           a delay after the command on the line before it went (a tap, drag or key
//                                 at once, a tap on a node or a typing once it was made); without one, with it
//   when "Keyboard opened" type "ab"
//                                 the text typed into the text field whose keyboard is open (waiting until
//                                 one is), then its Done key
// Positions are frame pixels (origin top-left, y down), as a device reports touches. '#' starts a
// comment outside quotes; blank lines are skipped.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "host/AwaitedTexts.h"
#include "host/NodeSelector.h"

namespace host {

struct ScriptCommand {
    enum class Action { Tap, Drag, Back, Background, Foreground, End, Type };
    enum class When { Seconds, Frame, Logged, AfterPrevious };

    When when = When::Seconds;
    double seconds = 0.0;  // Seconds: the time; Logged, AfterPrevious: the delay after the text or the command
    long frame = 0;
    std::string logText;   // Logged
    Action action = Action::Tap;
    engine::Vec2 from;      // taps and drags
    engine::Vec2 to;        // drags
    std::optional<NodeSelector> node;    // a tap "on" such a node rather than at `from`
    std::optional<NodeSelector> inside;  // and, when set, only one under a node it matches
    std::vector<NodeSelector> clearOf;   // and only where no node these match covers the point
    std::string target;     // a node tap's target as the log names it: "ObjectBalloon in Toy id 300001" (what it
                            // must be clear of left out)
    std::string text;       // what Type types
    int line = 0;
};

class InputScript {
public:
    // False, with the line and what is wrong with it in `error`; the script is then left empty.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);

    // A log line written since the last look, at `seconds` of the frame clock: the commands waiting for a
    // text it holds come due their delay later.
    void noteLogLine(std::string_view line, double seconds);
    // A command handed out went to the engine at `seconds` of the frame clock: a "then" after it comes due
    // its delay later.
    void noteWent(const ScriptCommand& command, double seconds);
    // The commands whose time has come, in script order, each handed out once; `due` is refilled.
    void takeDue(long framesRun, double seconds, std::vector<const ScriptCommand*>& due);
    bool isEmpty() const { return _left == 0; }

private:
    struct Armed {
        double dueAt;
        std::size_t command;
    };

    void clear();
    void index();
    void arm(std::size_t command, double dueAt);

    std::vector<ScriptCommand> _commands;  // in script order; never changed after parse
    // The numbers of timed commands in the order they come due, each list with the count handed out.
    std::vector<std::size_t> _byFrame;
    std::size_t _byFrameTaken = 0;
    std::vector<std::size_t> _bySeconds;
    std::size_t _bySecondsTaken = 0;
    AwaitedTexts _texts;
    std::vector<std::vector<std::size_t>> _waitingForText;  // command numbers by the text's number
    std::vector<Armed> _armed;  // commands whose text was seen or whose previous went, latest due first
    std::size_t _left = 0;
};

}  // namespace host
