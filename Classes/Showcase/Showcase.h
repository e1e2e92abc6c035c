#pragma once
// A showcase: a toy-holding building whose toys earn coins.
#include "ToyBuilding/ToyBuilding.h"
#include "engine/base/Geometry.h"

class Showcase : public ToyBuilding {
public:
    MAP_OBJECT_CREATE_FUNC(Showcase)

    // A random spot for the toy inside the node it stands in (that node's coordinates); (0, 0) for a toy
    // without a parent.
    engine::Vec2 getRandomPos(Toy* toy) const;
    // Replaces the coins the server has fixed: stored in the showcase, no longer tied to a toy.
    void setfixedAutogenCoin(int coins) { m_fixedAutogenCoin = coins; }
    int getFixedAutogenCoin() const { return m_fixedAutogenCoin; }
    // The coins waiting at `time`; with `gather` the count restarts there (the edit bar's coin row).
    int getAutogenCoin(long time, bool gather);
    // Collects the waiting coins and tells the server; false when there were none (the edit bar's coin button).
    bool gatherAutogenCoin();

protected:
    Showcase() = default;

private:
    int m_fixedAutogenCoin = 0;
};
