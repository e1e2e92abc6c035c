// The least of the candy factory and its screen that the production manager calls; their own files
// replace these.
#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryUI.h"

CandyFactoryDataManager::State CandyFactory::getState() const { return m_state; }

void CandyFactory::setState(CandyFactoryDataManager::State state) { m_state = state; }

void CandyFactory::hideGaugePopup() {}

void CandyFactoryUI::refresh(bool, bool) {}

void CandyFactoryUI::checkFactoryCnt() {}

void CandyFactoryUI::resCandyPurchase(const CandyFactoryDataManager::BaseInfo*, CURRENCY_TYPE,
                                      const std::vector<int64_t>&) {}
