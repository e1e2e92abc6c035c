#pragma once
// The social, shop, energy and expansion tables of the static data, parsed by DataMgrSocialTables.cpp.
#include <vector>

#include "Data/DataMgr.h"
#include "Data/TbSocialRecords.h"

struct DataMgr::SocialTables {
    std::vector<SocialGiftInfo> giftBoxes;
    std::vector<SocialStampInfo> stampCards;
    std::vector<EnergyShopInfo> energyShop;  // table order
    std::vector<MapExpandPrice> expandPrices;
};
