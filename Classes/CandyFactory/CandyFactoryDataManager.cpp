#include "CandyFactory/CandyFactoryDataManager.h"

#include "Comm/Comm.h"

// No factory is tracked until the production facilities record one.
void CandyFactoryDataManager::update() {}

// No product list or production is kept yet: only the request goes out.
void CandyFactoryDataManager::init() { reqCandyProduceState(0); }

void CandyFactoryDataManager::reqCandyProduceState(int64_t clientActionId) {
    Comm::instance()->tbCandyFactoryProduceGet(clientActionId);
}
