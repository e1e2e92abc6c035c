/*
 * Looks up a candy's making time, handing over the stored makeTime as the fallback value.
 */
#include "Data/TbTownRecords.h"

#include "Data/DataMgr.h"
#include "Data/TbFactor.h"

int64_t tbCandyProduct::getMakeTime() const {
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    return factor->tutorialProcessTimeOr(productId, {factor->tutorialCandy}, makeTime);
}
