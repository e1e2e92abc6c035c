/*
 * Shows one item's name, picture and description in a modal popup that plays its "item" timeline
 * on opening and closes from its button.
 */
#include "UI/CommonItemInfoPopup.h"

#include "Data/TbItem.h"
#include "UI/IconUtil.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"

CommonItemInfoPopup* CommonItemInfoPopup::createByCCB() { return LayoutScreen::read<CommonItemInfoPopup>(); }

engine::SEL_MenuHandler CommonItemInfoPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(CommonItemInfoPopup::onClose)}});
}

// --- open and close --------------------------------------------------------------------------------------

bool CommonItemInfoPopup::open() {
    if (!UILayerModal::open()) return false;
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), "item");
    return true;
}

// Looks the nodes up by name on each call, so the layout must keep these names. The picture
// depends on the item's type and id together. Without an item, whatever was shown before stays.
void CommonItemInfoPopup::refresh() {
    if (!_item) return;
    CommonUtil::setStringByName(this, "lbl_name", _item->getName());
    CommonUtil::setTextureByName(this, "sp_item", IconUtil::getItemFromType(_item->getType(), _item->getId()));
    CommonUtil::setStringByName(this, "lbl_explain", _item->getDesc());
}

void CommonItemInfoPopup::onClose(engine::Ref*) { close(); }
