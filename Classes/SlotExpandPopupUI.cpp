/*
 * Asks the player to confirm buying a toy slot and shows its price. The caller creates the popup,
 * hands over price and callback with setInfo and then calls open, which turns the price into an
 * icon file and an amount and centres the two. From there onClose only closes, while onUpgrade
 * runs the callback first.
 */
#include "SlotExpandPopupUI.h"

#include <utility>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// The values of Price::type that priceIconFile knows; they decide whether typeId is read as a
// currency or as an item id.
constexpr int kPriceCurrency = 1;
constexpr int kPriceItem = 2;
// Counts towards the width of the pair when it is centred; the label's actual distance from the
// icon comes from kLabelOffset.
constexpr float kIconLabelGap = 4.f;
constexpr float kPairShift = 10.f;
constexpr float kLabelOffset = 14.f;

// Skips a label that the layout did not bind.
void setText(engine::Label* label, const char* key) {
    if (label) label->setString(STR::getUIText(key));
}

}  // namespace

SlotExpandPopupUI* SlotExpandPopupUI::createByCCB() { return LayoutScreen::read<SlotExpandPopupUI, SlotExpandPopupUILoader>(); }

bool SlotExpandPopupUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "sprite_price_1", _priceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_1", _priceLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "title", _titleLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_cancel", _cancelLabel)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_upgrade", _upgradeLabel)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

void SlotExpandPopupUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    setText(_titleLabel, "TOY_SLOT_UPGRADE");
    setText(_cancelLabel, "CANCEL");
    setText(_upgradeLabel, "TOY_ADD_SLOT");
}

engine::SEL_MenuHandler SlotExpandPopupUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onClose", menu_selector(SlotExpandPopupUI::onClose)},
                                                         {"onUpgrade", menu_selector(SlotExpandPopupUI::onUpgrade)}});
}

// --- content ---------------------------------------------------------------------------------------------

void SlotExpandPopupUI::setInfo(const Price& price, engine::CallFunc* callback) {
    // Only stores the values: the labels are filled in open, so a price set afterwards does not
    // show until the next open.
    _price = price;
    _callback = callback;
}

// --- open and close --------------------------------------------------------------------------------------

bool SlotExpandPopupUI::open() {
    // The modal opens first; if it refuses, the price is not looked at and no timeline runs.
    if (!UILayerModal::open()) return false;
    const std::string icon = priceIconFile();
    if (icon.empty()) return false;
    // Without either of the two nodes the price is left out, but the popup still plays its
    // timeline and counts as opened.
    if (_priceIcon && _priceLabel) {
        // a small coin or an item's icon: each of its own size, drawn whole
        CommonUtil::showPicture(_priceIcon, icon);
        _priceLabel->setString(make_string::formatNumber(_price.value));
        // Has to follow the new picture and text, since it measures the content sizes of both.
        layOutPrice();
    }
    runTimeline("open_2");
    return true;
}

std::string SlotExpandPopupUI::priceIconFile() const {
    switch (_price.type) {
        case kPriceItem: {
            const TbItem* item = DataMgr::instance()->getTbItem(_price.typeId);
            if (!item) {
                GAME_FAILED_CHECK("Unkwown price item.");
                return "";
            }
            // The file name is built from the item's code: a code "gem" gives "gem_icon.png".
            return item->getItemCode() + "_icon.png";
        }
        case kPriceCurrency:
            return IconUtil::getTypeForCurreny(static_cast<CURRENCY_TYPE>(_price.typeId), true, false);
        default:
            GAME_FAILED_CHECK("Unknown price type.");
            return "";
    }
}

// The pair is centred together, the icon a little right of the middle.
void SlotExpandPopupUI::layOutPrice() {
    const float iconWidth = _priceIcon->getContentSize().width;
    const float labelWidth = _priceLabel->getContentSize().width;
    // With an icon 30 wide and a label 50 wide the pair takes 84: half of it to the left is -42,
    // and the shift of 10 puts the icon at -32. The label then goes to -32 + 14 + 25 = 7. The half
    // label width assumes a label anchored at its centre.
    const float iconX = -(iconWidth + kIconLabelGap + labelWidth) * 0.5f + kPairShift;
    _priceIcon->setPositionX(iconX);
    _priceLabel->setPositionX(iconX + kLabelOffset + labelWidth * 0.5f);
}

// --- handlers --------------------------------------------------------------------------------------------

void SlotExpandPopupUI::onClose(engine::Ref*) { close(); }

void SlotExpandPopupUI::onUpgrade(engine::Ref*) {
    // The callback may close or replace the popup; it runs once whatever it does.
    const engine::RefPtr<SlotExpandPopupUI> keepAlive(this);
    // Moving the callback out of the member gives up the popup's hold on it, which is what limits
    // it to one run. The close that follows still uses this popup, hence the reference above.
    runCallback(std::move(_callback));
    close();
}
