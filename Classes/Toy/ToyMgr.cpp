#include "Toy/ToyMgr.h"

#include "Data/DataMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Toy/Toy.h"

ToyMgr::ToyMgr() = default;
ToyMgr::~ToyMgr() = default;

Toy* ToyMgr::addToy(int64_t clientActionId, int toyId, int64_t regTime, int level, int reservedSlot, int exp, int,
                    int, int, int64_t, int64_t autogenStartTime) {
    if (toyId < 1) {
        GameLog::info("Toy data fault.");
        return nullptr;
    }
    Toy* toy = getToy(clientActionId);
    if (!toy) {
        toy = Toy::create();
        if (!toy) return nullptr;
        _toys.pushBack(toy);
    }
    GameLog::info("addToy : autogenStartTime(%lld), autogenStartTime+1hour(%lld)",
                  static_cast<long long>(autogenStartTime), static_cast<long long>(autogenStartTime + 3600));
    toy->setClientActionId(clientActionId);
    toy->setId(toyId);
    toy->setRegTime(regTime);
    toy->setLevel(level);
    toy->setReservedSlot(reservedSlot);
    toy->setExp(exp);
    toy->setAutogenStartTime(autogenStartTime);
    return toy;
}

std::vector<Toy*> ToyMgr::getToys() const {
    return std::vector<Toy*>(_toys.begin(), _toys.end());
}

Toy* ToyMgr::getToy(int64_t clientActionId) const {
    for (Toy* toy : _toys) {
        if (toy->getClientActionId() == clientActionId) return toy;
    }
    return nullptr;
}

bool ToyMgr::isHaveFromToyId(int toyId) const {
    for (const Toy* toy : _toys) {
        if (toy->getId() == toyId) return true;
    }
    return false;
}

void ToyMgr::deserializeMaxLevel(const Json::Value& list) {
    _maxLevels.clear();
    if (!list.isArray()) return;
    for (const Json::Value& entry : list)
        _maxLevels[SafeJson::getInt(entry, "toy_color")] = SafeJson::getInt(entry, "max_level");
}

int ToyMgr::getMaxLevel(int color) const {
    const auto found = _maxLevels.find(color);
    return found == _maxLevels.end() ? 0 : found->second;
}

int ToyMgr::getEarnedCollectedPointLevel(int toyId) const {
    const auto found = _earnedCollectedPointLevels.find(toyId);
    return found == _earnedCollectedPointLevels.end() ? 0 : found->second;
}

int ToyMgr::getEarnedCollectedPoint(int toyId) const {
    const int level = getEarnedCollectedPointLevel(toyId);
    DataMgr* data = DataMgr::instance();
    const TbToy* toy = data->getTbToy(toyId);
    const TbFactor* factor = data->getTbFactor();
    if (level <= 0 || !toy || !factor) return 0;
    return factor->getToyCollectionTotalPointAtLevel(toy->getGrade(), level);
}

void ToyMgr::copyMyTownToy() {
    if (EnvMgr::instance()->amINeighborHome()) return;
    _myTownToys = _toys;
}

std::vector<Toy*> ToyMgr::getMyTownToys() const { return std::vector<Toy*>(_myTownToys.begin(), _myTownToys.end()); }

void ToyMgr::clear() {
    _toys.clear();
    _maxLevels.clear();
}
