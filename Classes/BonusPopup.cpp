/*
 * Shows one reward and hands over to a callback when it is closed. The layout is read first and
 * its nodes are bound by name; then setBonus fills them and keeps the callback, open starts the
 * timeline, and close runs the callback. Each bound node is tested or passed to a helper before
 * use, so setBonus must come after the layout has been read to show anything.
 */
#include "BonusPopup.h"

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/Reward.h"
#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

BonusPopup* BonusPopup::createByCCB() { return LayoutScreen::read<BonusPopup, BonusPopupLoader>(); }

BonusPopup::BonusPopup() { setCloseOnBackground(false); }

bool BonusPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "price_icon", _priceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price", _price)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "desc", _desc)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_btn", _lblBtn)) return true;
    // Names not bound here are offered to the base class.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void BonusPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (_lblBtn) _lblBtn->setString(STR::getUIText("OK"));
}

engine::SEL_MenuHandler BonusPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(BonusPopup::onClose)}});
}

// --- content ---------------------------------------------------------------------------------------------

void BonusPopup::setBonus(const Reward* reward, engine::CallFunc* done, const std::string& desc) {
    // Without a reward the icon and amount stay as they were, but the callback and the description
    // are still set.
    if (reward) {
        setIcon(*reward);
        if (_price) _price->setString(make_string::formatNumber(reward->value));
    } else {
        GAME_FAILED_CHECK("BonusPopup reward icon error.");
    }
    // The reference is held by the popup, so the callback lives until close runs it.
    _done = done;
    if (_desc) _desc->setString(desc);
}

// The type decides how the id is read: as a currency, as an object's id, or not at all for the two
// resident types, which share one picture. An unknown type or object leaves the former picture.
void BonusPopup::setIcon(const Reward& reward) {
    if (reward.type == "CURRENCY") {
        CommonUtil::showPicture(_priceIcon, IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(reward.id), false, false));
    } else if (reward.type == "OBJECT") {
        const TbObject* object = DataMgr::instance()->getTbObject(static_cast<int>(reward.id));
        if (!object) {
            GAME_FAILED_CHECK("Unknown reward object.");
            return;
        }
        // The file name comes from the object's resource code: a code of "abc" shows
        // "abc_icon.png".
        CommonUtil::showPicture(_priceIcon, object->getResourceCode() + "_icon.png");
    } else if (reward.type == "RESIDENT" || reward.type == "RESIDENT_MAIL") {
        CommonUtil::showPicture(_priceIcon, "gacha_spmokko_ticket_icon.png");
    } else {
        GAME_FAILED_CHECK("BonusPopup reward icon error.");
    }
}

// --- open and close --------------------------------------------------------------------------------------

bool BonusPopup::open() {
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    return true;
}

bool BonusPopup::close() {
    // Held past the modal close, which releases the popup; a refused close (not open, or closed already)
    // must not hand out the bonus a second time.
    const engine::RefPtr<BonusPopup> keepAlive(this);
    if (!UILayerModal::close()) return false;
    // Runs last, when the modal close has already succeeded; the reference above keeps _done valid
    // until here.
    runCallback(_done);
    return true;
}

void BonusPopup::onClose(engine::Ref*) { close(); }
