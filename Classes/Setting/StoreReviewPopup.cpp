/*
 * Offers a store review at certain levels and carries the player's answer on. showPopupIfNeeded
 * tests the level and the completed flag, then builds the popup, adds it to the stage and opens
 * it, in that order. The yes button leads to a second question in a message box, whose callbacks
 * are static functions, so they need nothing from the popup that has closed by then.
 */
#include "Setting/StoreReviewPopup.h"

#include "Adjust/ApiCaller.h"
#include "Comm/Comm.h"
#include "Data/InventoryMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Town/StageTown.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/label/Label.h"

StoreReviewPopup* StoreReviewPopup::createByCCB() {
    return LayoutScreen::read<StoreReviewPopup, StoreReviewPopupLoader>();
}

bool StoreReviewPopup::showPopupIfNeeded() {
    // Level 20 passes (20 % 10 = 0) and level 25 stops here (remainder 5). Nothing here notes that
    // the offer was shown, so another call at level 20 makes it again while the review is not
    // complete.
    if (InventoryMgr::instance()->getLevel() % kLevelStep != 0) return false;
    if (EnvMgr::instance()->getStoreReviewComplete()) return false;
    StageTown* stage = StageTown::instance();
    // Without a stage the layout is not even read, since there would be nowhere to add the popup.
    StoreReviewPopup* popup = stage ? createByCCB() : nullptr;
    if (!popup) return false;
    popup->setName(kClassName);
    if (!stage->addScreen(popup, ZLayer::kPopup)) return false;
    return popup->open();
}

bool StoreReviewPopup::open() {
    if (!UILayerModal::open()) return false;
    runTimeline("open");
    return true;
}

bool StoreReviewPopup::close() { return UILayerModal::close(); }

// The request's text is shown as it stands: a "%" in a translation is no format.
void StoreReviewPopup::onOk(engine::Ref*) {
    MsgBox* box = MsgBox::createWithFormat(STR::getUIText("STORE_REVIEW_REVIEWPLEASE"), MsgBox::TYPE_OK_CANCEL, "",
                                           STR::getUIText("STORE_REVIEW_SURE"), STR::getUIText("STORE_REVIEW_LATER"));
    if (box) {
        // Neither callback holds a pointer to this popup, so both can still run after the close()
        // below.
        box->setSelector(engine::CallFunc::create(&StoreReviewPopup::moveStore),
                         engine::CallFunc::create(&StoreReviewPopup::moveEnd));
        StageTown* stage = StageTown::instance();
        // The box opens only once the stage has taken it; otherwise the offer just closes.
        if (stage && stage->addScreen(box, ZLayer::kPopup)) box->open();
    }
    close();
}

void StoreReviewPopup::onCancel(engine::Ref*) { close(); }

// The report follows the request for the store page at once; it does not wait for a result from
// showReview.
void StoreReviewPopup::moveStore() {
    ApiCaller::getInstance()->showReview();
    Comm::instance()->tbUserReviewComplete();
}

bool StoreReviewPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The first matching name ends the search, and a name that none of the three claims goes on to
    // the modal base.
    if (UI_BIND_MEMBER(target, memberName, node, "tx_content", _content)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_no", _no)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_yes", _yes)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler StoreReviewPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(StoreReviewPopup::onOk)},
                                                         {"onCancel", menu_selector(StoreReviewPopup::onCancel)}});
}

void StoreReviewPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The captions go in here because the labels must already be bound when they are filled.
    CommonUtil::setString(_content, STR::getUIText("STORE_REVIEW_SURVEY"));
    CommonUtil::setString(_no, STR::getUIText("STORE_REVIEW_IDONTKNOWYET"));
    CommonUtil::setString(_yes, STR::getUIText("STORE_REVIEW_ITISFUN"));
}
