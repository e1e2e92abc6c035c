#pragma once
// Owns the five per-feature data managers for the life of the process: made together when the
// application delegate is constructed, ticked through the candy factories each frame, destroyed together
// (candy factory, toy collection, toy management, gacha, exchanger) when the application terminates or
// the game resets.
#include "Util/Singleton.h"

class SingletonManager : public Singleton<SingletonManager> {
public:
    // Makes each of the five managers that does not exist yet.
    SingletonManager();
    ~SingletonManager() override;

    bool initialize() { return true; }
    // Nothing once finalised; dt is not used.
    void update(float dt);
    // Destroys the five managers; a second call does nothing.
    void finalize();
    bool isFinalized() const { return _finalized; }

private:
    bool _finalized = false;
};
