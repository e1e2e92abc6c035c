#pragma once
// The candy factory screen, as far as the town opens it: the stage keeps it and adds it again on each opening.
#include <cstdint>
#include <vector>

#include "CandyFactory/CandyFactoryDataManager.h"
#include "UI/LayoutScreen.h"

class CandyFactoryUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "candy_factory_scroll.ccbi";
    static constexpr const char* kClassName = "CandyFactoryUI";

    ENGINE_CREATE_FUNC(CandyFactoryUI)
    // Not yet opened; null (a failed check) when the layout yields no CandyFactoryUI.
    static CandyFactoryUI* createByCCB() { return LayoutScreen::read<CandyFactoryUI>(); }

    void refresh(bool rebuild, bool opening);
    void checkFactoryCnt();
    // Starts production of a product, paid in that currency (a product item's buy press).
    void reqCandyPurchase(const CandyFactoryDataManager::BaseInfo* info, CURRENCY_TYPE currency);
    // The server started the purchase in the factories of those ids.
    void resCandyPurchase(const CandyFactoryDataManager::BaseInfo* info, CURRENCY_TYPE currency,
                          const std::vector<int64_t>& clientActionIds);

protected:
    CandyFactoryUI() = default;
};

// Makes the layout class "CandyFactoryUI".
using CandyFactoryUILoader = LayoutLoader<CandyFactoryUI, UILayerLoader>;
