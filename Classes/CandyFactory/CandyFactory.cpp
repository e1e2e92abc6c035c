// The candy factory as far as the production manager drives it; its building, icon and gauge come with
// the factory's own steps.
#include "CandyFactory/CandyFactory.h"

CandyFactoryDataManager::State CandyFactory::getState() const { return m_state; }

void CandyFactory::setState(CandyFactoryDataManager::State state) { m_state = state; }

void CandyFactory::hideGaugePopup() {}

void CandyFactory::receiveCandy() {}
