/*
 * Hands the shop screen a tab and a cell id and completes in the same call, before execute returns
 * true.
 */
#include "Tutorial/TutorialShopUIScroll.h"

#include "Shop/ShopUI.h"
#include "Town/StageTown.h"

bool TutorialShopUIScroll::execute(const sTutorialEventProgress* step) {
    if (!TutorialStep::execute(step)) return false;
    StageTown* town = stage();
    ShopUI* shop = town ? town->getShopUI() : nullptr;
    if (!shop) return false;
    shop->setScrollCellPosition(static_cast<ShopUI::SHOP_TYPE>(step->custom_flag), static_cast<int>(step->target_id));
    complete();
    return true;
}
