#pragma once
// The toy lab's lucky-cross event, as far as the town HUD shows it. Main thread.
#include "Util/LazySingleton.h"

class ToyCrossEventInfo {
public:
    // Running now; the player has not yet seen it.
    bool isEvent() const { return _event; }
    bool isNewMark() const { return _newMark; }
    void setEvent(bool running) { _event = running; }
    void setNewMark(bool isNew) { _newMark = isNew; }

private:
    bool _event = false;
    bool _newMark = false;
};

class ToyLabMgr : public LazySingleton<ToyLabMgr> {
    friend class LazySingleton<ToyLabMgr>;

public:
    ToyCrossEventInfo* getCrossEventInfo() { return &_crossEvent; }

private:
    ToyLabMgr() = default;

    ToyCrossEventInfo _crossEvent;
};
