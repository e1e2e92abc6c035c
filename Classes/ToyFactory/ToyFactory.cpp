#include "ToyFactory/ToyFactory.h"

#include <algorithm>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuilding.h"
#include "Town/TownMapLayer.h"
#include "UI/InfoUI.h"
#include "engine/actions/ActionInstant.h"

int ToyFactory::usableSlots() const { return std::clamp(getSlotCount(), 0, kSlots); }

int ToyFactory::getEmptySlot() const {
    for (int slot = 0; slot < usableSlots(); ++slot)
        if (!m_slots[slot].holdsToy()) return slot;
    return -1;
}

const MapToy* ToyFactory::getMakingToy(int slot) const {
    return slot >= 0 && slot < kSlots ? &m_slots[slot] : nullptr;
}

bool ToyFactory::makeToy(TbItem* toyBall, bool) {
    if (!toyBall) {
        GAME_FAILED_CHECK("item is NULL!");
        return false;
    }
    if (isFull()) {
        InfoUI* toast = InfoUI::createByCCB(false);
        if (toast && getMapLayer()) toast->show(getMapLayer()->getObjectPosOnLayer(this), STR::get("PRODUCE_LIMIT"), false);
        return false;
    }
    const int slot = getEmptySlot();
    const TbToy* toy = DataMgr::instance()->getTbToyLinkItemId(toyBall->getId());
    if (slot < 0 || !toy) return false;
    const long now = EnvMgr::instance()->getCurrentTime();
    MapToy& making = m_slots[slot];
    making.initialize(getClientActionId());
    making.allocate();
    making.setItemId(toyBall->getId());
    making.setToyId(toy->getId());
    making.setStartTime(now);
    making.setEndTime(now + toyBall->getMakeTime());
    Comm::instance()->tbMapToyMake(making.getClientActionId(), getClientActionId(), toy->getId(), slot);
    return true;
}

bool ToyFactory::gatherToy(int slot, ToyBuilding* building) {
    if (!building) {
        ToyBuilding::showNoRoomMessage();
        return false;
    }
    if (slot < 0 || slot >= usableSlots() || !m_slots[slot].holdsToy()) return false;
    MapToy& finished = m_slots[slot];
    EnvMgr* env = EnvMgr::instance();
    const long toyClientActionId = env->increaseClientActionId();
    const long now = env->getCurrentTime();
    Toy* toy = ToyMgr::instance()->addToy(toyClientActionId, finished.getToyId(), now, 1, -1, 0, 0, 0, 0,
                                          building->getClientActionId(), now);
    if (toy) building->addToy(toy, true);
    Comm::instance()->tbMapToyGather(finished.getClientActionId(), getClientActionId(), building->getClientActionId(),
                                     toyClientActionId);
    finished.deallocate();
    return true;
}
