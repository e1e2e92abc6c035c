#include "ToyBuilding/ToyBuilding.h"

#include <algorithm>

#include "Comm/Comm.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "Town/StageTown.h"
#include "UI/GuideArrow.h"
#include "UI/MsgBox.h"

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

void ToyBuilding::removeToy(Toy* toy) {
    if (!toy) return;
    const auto listed = std::find(_toys.begin(), _toys.end(), toy);
    if (listed != _toys.end()) _toys.erase(listed);
    toy->setAutogenStartTime(0);
}

bool ToyBuilding::isValidToy(int) const { return true; }

void ToyBuilding::setMovable() {
    Building::setMovable();
    for (Toy* toy : _toys) toy->hideTalkbox();
}

void ToyBuilding::moveToy(ToyBuilding* target, long toyClientActionId) {
    const auto held = std::find_if(_toys.begin(), _toys.end(),
                                   [toyClientActionId](Toy* toy) { return toy->getClientActionId() == toyClientActionId; });
    if (!target || target->isFull()) {
        showNoRoomMessage();
        return;
    }
    if (held == _toys.end()) return;
    Toy* toy = *held;
    removeToy(toy);
    if (target->addToy(toy, true))
        Comm::instance()->tbToyMapObjectMove(toy->getClientActionId(), getClientActionId(), target->getClientActionId());
}

void ToyBuilding::setToyCross(Toy* toy, bool cross, int64_t time) {
    if (!toy || toy->isInToyLab() == cross) return;
    toy->setInToyLab(cross);
    toy->setAutogenStartTime(cross ? 0 : time);
}

void ToyBuilding::showNoRoomMessage() {
    if (StageTown* stage = StageTown::instance())
        stage->showMessage(STR::getUIText("TOY_PLACEMENT_NOT_ENOUGH_2"), MsgBox::TYPE_OK, "", 0.f);
}

void ToyBuilding::showGuideArrow(const ToyBuildingGuideArrowData& target) {
    auto* arrow = dynamic_cast<GuideArrow*>(getChildByTag(StageTown::kGuideArrowTag));
    if (!arrow) {
        arrow = GuideArrow::createByCCB();
        if (!arrow) return;
        addChild(arrow, 0, StageTown::kGuideArrowTag);
    }
    // The tap is the building's: it places the remembered toy.
    arrow->setEnabledClick(false);
    arrow->show();
    _guideArrowTarget = target;
}

void ToyBuilding::hideGuideArrow() {
    if (getChildByTag(StageTown::kGuideArrowTag)) removeChildByTag(StageTown::kGuideArrowTag, true);
    _guideArrowTarget.clear();
}
