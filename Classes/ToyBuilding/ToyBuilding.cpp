#include "ToyBuilding/ToyBuilding.h"

#include <algorithm>

#include "Frame/GameLog.h"
#include "Toy/Toy.h"
#include "Town/StageTown.h"

bool ToyBuilding::addToy(Toy* toy, bool) {
    if (!toy) {
        GAME_FAILED_CHECK("toy is NULL.");
        return false;
    }
    if (isFull() || std::find(_toys.begin(), _toys.end(), toy) != _toys.end()) return false;
    _toys.push_back(toy);
    toy->setBuilding(this);
    return true;
}

void ToyBuilding::hideGuideArrow() {
    if (getChildByTag(StageTown::kGuideArrowTag)) removeChildByTag(StageTown::kGuideArrowTag, true);
}
