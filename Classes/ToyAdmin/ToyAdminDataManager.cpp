#include "ToyAdmin/ToyAdminDataManager.h"

#include "Toy/ToyMgr.h"

int ToyAdminDataManager::getToyCnt() const { return static_cast<int>(ToyMgr::instance()->getToys().size()); }
