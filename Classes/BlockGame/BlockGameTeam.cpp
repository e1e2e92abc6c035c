/*
 * Decides whether a toy may join by combining its building with the rest end in its block-toy
 * record.
 */
#include "BlockGame/BlockGameTeam.h"

#include "BlockGame/BlockGameMgr.h"
#include "BlockGame/BlockGameRecords.h"
#include "Frame/EnvMgr.h"
#include "Toy/Toy.h"
#include "ToyBox/ToyBox.h"

bool BlockGameTeam::isKeptInToyBox(const Toy& toy) { return dynamic_cast<const ToyBox*>(toy.getBuilding()) != nullptr; }

int64_t BlockGameTeam::restLeft(int64_t toyClientActionId) {
    const BlockGame::BlockToy* blockToy = BlockGameMgr::instance()->getBlockToy(toyClientActionId);
    if (!blockToy) return 0;
    // remainTime is an end time, not a duration: an end of 1000 at time 940 leaves 60.
    const int64_t left = blockToy->remainTime - static_cast<int64_t>(EnvMgr::instance()->getCurrentTime());
    return left > 0 ? left : 0;
}

bool BlockGameTeam::canJoin(const Toy* toy) {
    // The null test comes first because the later ones dereference the toy.
    return toy && !isKeptInToyBox(*toy) && restLeft(toy->getClientActionId()) == 0;
}
