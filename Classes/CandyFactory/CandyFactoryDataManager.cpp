#include "CandyFactory/CandyFactoryDataManager.h"

// No factory is tracked until the production facilities record one.
void CandyFactoryDataManager::update() {}
