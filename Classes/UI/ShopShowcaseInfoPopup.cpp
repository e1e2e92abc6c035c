/*
 * Fills a modal board from three static records: the object gives the texts, its balance row for
 * the level the capacities, and its showcase row the colour. Layout reading binds the labels and
 * sprites and sets the fixed captions; setObject then writes what depends on the object, and
 * open() shows the result. The button handler ends in the modal's own close().
 */
#include "UI/ShopShowcaseInfoPopup.h"

#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Frame/STR.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

ShopShowcaseInfoPopup* ShopShowcaseInfoPopup::createByCCB() { return LayoutScreen::read<ShopShowcaseInfoPopup>(); }

bool ShopShowcaseInfoPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName,
                                                      engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_level", _level)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_item", _item)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_color", _color)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_explain", _explain)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_coinCapacity", _coinCapacity)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_slotCnt", _slotCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "coin_title", _coinTitle)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "toy_title", _toyTitle)) return true;
    // Names not matched above belong to the modal base.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

// The captions are the same for every object, so they are set once on load and setObject leaves
// them alone.
void ShopShowcaseInfoPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    CommonUtil::setString(_coinTitle, STR::getUIText("COIN_CAPACITY"));
    CommonUtil::setString(_toyTitle, STR::getUIText("TOY_CAPACITY"));
}

engine::SEL_MenuHandler ShopShowcaseInfoPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const char* selectorName) {
    // "onClose" is the one selector the layout can resolve here.
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(ShopShowcaseInfoPopup::onClose)}});
}

// --- content ---------------------------------------------------------------------------------------------

void ShopShowcaseInfoPopup::setObject(TbObject* object, int level, int pictureLevel) {
    // All three records are checked before the first label is written, so a missing one leaves the
    // popup as it was instead of half filled with a new object.
    if (!object) return;
    const DataMgr* data = DataMgr::instance();
    const TbObjectBalance* balance = data->getTbObjectBalance(object->getId(), level);
    if (!balance) return;
    const TbShowcase* showcase = data->getTbShowcase(object->getId());
    if (!showcase) return;
    CommonUtil::setString(_name, object->getName(), true, 0.f, 2);
    // Level 3 reads "Lv.3". It is the same level that chose the balance row, so the label and the
    // capacities agree.
    CommonUtil::setString(_level, make_string() << "Lv." << level);
    CommonUtil::setString(_explain, object->getDesc());
    // The picture has its own level, so it can show another stage than the capacities describe.
    CommonUtil::setTexture(_item, IconUtil::getObjectFromResourceCode(object->getId(), pictureLevel));
    // Only the colour is taken from the showcase row; the two numbers below come from the balance
    // row.
    CommonUtil::setTexture(_color, IconUtil::getColorAttributeFromType(showcase->color, false, false));
    CommonUtil::setString(_coinCapacity, make_string::formatNumber(balance->coinCapacity));
    CommonUtil::setString(_slotCount, make_string::formatNumber(balance->slotCount));
}

// --- open and close --------------------------------------------------------------------------------------

bool ShopShowcaseInfoPopup::open() {
    // The timeline starts whatever the base open() returns, and that result is passed on
    // unchanged.
    runTimeline("open");
    return UILayerModal::open();
}

// The sender is ignored, so code can call this with null.
void ShopShowcaseInfoPopup::onClose(engine::Ref*) { close(); }
