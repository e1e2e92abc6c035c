/*
 * Opens the toy gacha shop and leaves its list to the table bound from the layout. The _firstOpen
 * flag ties the steps together: close() sets it, and the next refresh() passes it to the table's
 * reload and clears it. The first refresh after an opening therefore starts the list afresh, and
 * later ones keep the scroll.
 */
#include "Gacha/GachaShop.h"

#include "Adjust/AdjustCaller.h"
#include "Gacha/GachaDataManager.h"
#include "Gacha/GachaShopTable.h"
#include "Gacha/GachaShopTableItem.h"
#include "Hud/HudIcon.h"
#include "Town/StageTown.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/menu/MenuItemImage.h"

GachaShop* GachaShop::createByCCB() {
    return LayoutScreen::read<GachaShop, GachaShopLoader>({{"GachaShopTable", GachaShopTableLoader::loader()},
                                                           {"GachaShopTableItem", GachaShopTableItemLoader::loader()},
                                                           {"hud_icon", HudIconLoader::loader()}});
}

// --- open and close --------------------------------------------------------------------------------------------

bool GachaShop::open() {
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    if (GachaDataManager::checkInstance()) GachaDataManager::instance()->updateGachaSeenStatus();
    AdjustCaller::instance()->sendGameEvent(kOpenGameEvent);
    return true;
}

bool GachaShop::close() {
    // The stage keeps the shop, but nothing here may rely on that while the base lets it go.
    engine::RefPtr<GachaShop> self(this);
    // When the base does not close, the HUD and the flag stay as they are.
    if (!UILayerModal::close()) return false;
    if (StageTown* stage = StageTown::instance()) stage->showHomeHUD();
    // Armed again for the next opening, since the same shop object is used each time.
    _firstOpen = true;
    return true;
}

void GachaShop::refresh() {
    // The flag has to be read before it is cleared, or the cascade would never run.
    if (_table) _table->reload(_firstOpen);
    _firstOpen = false;
}

// --- handlers --------------------------------------------------------------------------------------------------

void GachaShop::onClose(engine::Ref*) { close(); }

void GachaShop::onLoading(engine::Ref*) {}

// --- layout ------------------------------------------------------------------------------------------------------

bool GachaShop::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "table_boxes", _table)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "loading", _loading)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler GachaShop::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(GachaShop::onClose)},
                                                         {"onLoading", menu_selector(GachaShop::onLoading)}});
}

void GachaShop::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The cover is optional in the layout.
    if (!_loading) return;
    const engine::Size design = CommonUtil::getDesignSize();
    const engine::Size size = _loading->getContentSize();
    // Stretches the cover to the design size on each axis separately: a cover 100 wide in a design
    // 1000 wide gets scale 10. The check avoids dividing by zero for a cover without a size.
    if (size.width > 0.f) _loading->setScaleX(design.width / size.width);
    if (size.height > 0.f) _loading->setScaleY(design.height / size.height);
}
