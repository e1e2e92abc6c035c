#pragma once
// One message queued on the screen log, with the label that shows it once the main thread has made it.
#include <ctime>
#include <string>

#include "engine/base/Color.h"

namespace engine {
class Label;
}
class ScreenLog;

class screenLogMessage {
public:
    screenLogMessage(ScreenLog* owner, int level, std::string text, time_t time);
    // Takes its label off the overlay.
    virtual ~screenLogMessage();

    // Main thread only. Creates the label when there is none yet; true when it made one.
    bool checkLabel();
    void createLabel();

    int getLevel() const { return _level; }
    const std::string& getText() const { return _text; }
    time_t getTime() const { return _time; }
    engine::Label* getLabel() const { return _label; }

    // The row colour of a level; levels outside the table take the colour of errors.
    static engine::Color3B colorForLevel(int level);

private:
    ScreenLog* _owner;
    int _level;
    std::string _text;
    time_t _time;
    engine::Label* _label = nullptr;  // a child of the overlay, which owns it
};
