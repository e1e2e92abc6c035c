#include "Setting/StoreReviewPopup.h"

#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"

bool StoreReviewPopup::showPopupIfNeeded() {
    if (InventoryMgr::instance()->getLevel() % kLevelStep != 0) return false;
    if (EnvMgr::instance()->getStoreReviewComplete()) return false;
    StageTown* stage = StageTown::instance();
    StoreReviewPopup* popup = stage ? createByCCB() : nullptr;
    if (!popup) return false;
    popup->setName(kClassName);
    if (!stage->addScreen(popup, ZLayer::kPopup)) return false;
    return popup->open();
}
