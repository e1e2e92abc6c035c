/*
 * Fills a board that explains one kind of map object, then shows it. While the layout is read, the
 * named labels and the sprite are bound through onAssignCCBMemberVariable(), so setObject() can
 * write to them afterwards. setObject() joins the object's record with the placed count from the
 * inventory and the limit from the data tables; open() only shows the result.
 */
#include "UI/CommonFacilityInfoPopup.h"

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

CommonFacilityInfoPopup* CommonFacilityInfoPopup::createByCCB() {
    return LayoutScreen::read<CommonFacilityInfoPopup>();
}

bool CommonFacilityInfoPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                        engine::Node* node) {
    // A bind that takes the member ends the search; a name that none of them takes goes on to the
    // base class.
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_item", _item)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_explain", _explain)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_slotMin", _slotMin)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_slotMax", _slotMax)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler CommonFacilityInfoPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName,
                                  {{"onClose", menu_selector(CommonFacilityInfoPopup::onClose)}});
}

// --- content ---------------------------------------------------------------------------------------------

void CommonFacilityInfoPopup::setObject(TbObject* object, int pictureLevel) {
    if (!object) return;
    CommonUtil::setString(_name, object->getName(), true, 0.f, 2);
    CommonUtil::setString(_explain, object->getDesc());
    // pictureLevel affects the picture alone: neither the count nor the limit below is taken for
    // that level.
    CommonUtil::setTexture(_item, IconUtil::getObjectFromResourceCode(object->getId(), pictureLevel));
    const InventoryMgr* inventory = InventoryMgr::instance();
    const int placed = inventory->getObjectCountMappedAllLevel(object->getId());
    // A town holds one toy lab and one toy tower, whatever the limit table says.
    const bool single = object->getType() == TbObject::TOY_LABORATORY || object->getType() == TbObject::TOY_TOWER;
    // Other kinds look their limit up by object id and the inventory's current level. With two
    // placed and a limit of five the labels show 2 and 5; a toy tower already placed shows 1 and
    // 1.
    const int limit = single ? 1 : DataMgr::instance()->getTbObjectLimitCount(object->getId(), inventory->getLevel());
    CommonUtil::setString(_slotMin, make_string::formatNumber(placed));
    CommonUtil::setString(_slotMax, make_string::formatNumber(limit));
}

// --- open and close --------------------------------------------------------------------------------------

bool CommonFacilityInfoPopup::open() {
    // The base goes first, so that a refused open does not restart the timeline of a board already
    // on screen.
    if (!UILayerModal::open()) return false;
    CommonUtil::runAnimationsForSequenceNamed(getAnimationManager(), "open");
    return true;
}

void CommonFacilityInfoPopup::onClose(engine::Ref*) { close(); }
