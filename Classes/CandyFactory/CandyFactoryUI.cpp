// The candy screen as far as the production manager's answers reach it; its pages and purchase come with
// the screen itself.
#include "CandyFactory/CandyFactoryUI.h"

void CandyFactoryUI::refresh(bool, bool) {}

void CandyFactoryUI::checkFactoryCnt() {}

void CandyFactoryUI::resCandyPurchase(const CandyFactoryDataManager::BaseInfo*, CURRENCY_TYPE,
                                      const std::vector<int64_t>&) {}

void CandyFactoryUI::reqCandyPurchase(const CandyFactoryDataManager::BaseInfo*, CURRENCY_TYPE) {}
