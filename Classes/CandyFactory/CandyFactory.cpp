// The candy factory as far as the production manager drives it; its building, icon and gauge come with
// the factory's own steps.
#include "CandyFactory/CandyFactory.h"

void CandyFactory::setState(CandyFactoryDataManager::State state) { m_state = state; }

void CandyFactory::refresh() {}

void CandyFactory::refreshIcon() {}

void CandyFactory::hideGaugePopup() {}

void CandyFactory::receiveCandy() {}

engine::Vec2 CandyFactory::getCompleteIconPos() const { return engine::Vec2(); }
