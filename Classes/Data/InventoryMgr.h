#pragma once
// The player's own progress and wallet. For now only the town level and the total experience.
#include <cstdint>

class InventoryMgr {
public:
    static InventoryMgr* instance();
    // Test-only: the next instance() starts at level 1 with no experience.
    static void destroyInstance();

    virtual ~InventoryMgr() = default;

    virtual int getLevel() const { return _level; }
    void setLevel(int level) { _level = level; }
    int64_t getExp() const { return _exp; }
    void setExp(int64_t exp) { _exp = exp; }
    int getMaxEnergy() const { return _maxEnergy; }
    void setMaxEnergy(int maxEnergy) { _maxEnergy = maxEnergy; }

private:
    InventoryMgr() = default;

    int32_t _level = 1;
    int64_t _exp = 0;
    int32_t _maxEnergy = 0;
};
