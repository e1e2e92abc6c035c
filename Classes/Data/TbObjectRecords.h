#pragma once
// The keyed rows of the map-object tables: slot prices, balance per level, upgrades per level and the toys
// a showcase accepts. Plain values owned by the static-data manager.
#include <cstdint>

#include "Data/ColorType.h"
#include "Data/Price.h"
#include "Data/TbToy.h"

struct TbObjectSlotPrice {
    int objectId = 0;
    int slotNumber = 0;
    int currencyTypeId = 0;
    int currencyValue = 0;
};

struct TbObjectBalance {
    int objectId = 0;
    int objectLevel = 0;
    int slotCount = 0;
    int coinCapacity = 0;
};

struct TbObjectUpgrade {
    int objectId = 0;
    int objectLevel = 0;
    int imageStep = 0;
    int64_t upgradeTime = 0;
    int upgradeExp = 0;
    bool slotExtend = false;
    Price price;
    Price flashPrice;
    int unlockLevel = 0;
    int flashUpgradeGem = 0;
};

struct TbShowcase {
    int objectId = 0;
    TbToy::TbToyGradeType grade = TbToy::GRADE_NONE;
    COLOR_TYPE color = COLOR_ALL;
};
