#pragma once
// The toy lab's state beyond one lab on the map: here its lucky-cross event. Main thread.
#include "Util/LazySingleton.h"

// The toy lab's lucky-cross event record; filled by the cross event's answer, which comes with the lab.
class ToyCrossEventInfo {
public:
    // A lucky-cross event runs.
    bool isEvent() const { return false; }
    // One of its events has not been entered yet.
    bool isNewMark() const { return false; }
};

class ToyLabMgr : public LazySingleton<ToyLabMgr> {
    friend class LazySingleton<ToyLabMgr>;

public:
    const ToyCrossEventInfo& getCrossEventInfo() const { return _crossEventInfo; }

private:
    ToyLabMgr() = default;

    ToyCrossEventInfo _crossEventInfo;
};
