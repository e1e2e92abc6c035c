#pragma once
// The candy factory screen, as far as the town opens it: the stage keeps it and adds it again on each opening.
#include "CandyFactory/CandyFactoryDataManager.h"
#include "Data/CurrencyType.h"
#include "UI/LayoutScreen.h"

class CandyFactoryUI : public PlainScreen {
public:
    static constexpr const char* kLayoutFile = "candy_factory_scroll.ccbi";
    static constexpr const char* kClassName = "CandyFactoryUI";

    ENGINE_CREATE_FUNC(CandyFactoryUI)
    // Not yet opened; null (a failed check) when the layout yields no CandyFactoryUI.
    static CandyFactoryUI* createByCCB() { return LayoutScreen::read<CandyFactoryUI>(); }

    // Starts production of a product, paid in that currency (a product item's buy press).
    void reqCandyPurchase(const CandyFactoryDataManager::BaseInfo* info, CURRENCY_TYPE currency);

protected:
    CandyFactoryUI() = default;
};

// Makes the layout class "CandyFactoryUI".
using CandyFactoryUILoader = LayoutLoader<CandyFactoryUI, UILayerLoader>;
