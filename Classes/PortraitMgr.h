#pragma once
// Turns a player's portrait reference into a picture. For now only the player's current portrait id.

class PortraitMgr {
public:
    static PortraitMgr* instance();
    // Test-only: the next instance() starts with no portrait.
    static void destroyInstance();

    void setCurrentID(int id) { _currentId = id; }
    int getCurrentID() const { return _currentId; }

private:
    PortraitMgr() = default;

    int _currentId = 0;
};
