#include "ToyBuilding/ToyBuildingSalePopup.h"

#include "Building/Building.h"
#include "Data/CurrencyType.h"
#include "Data/TbObject.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "UI/IconUtil.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

ToyBuildingSalePopup* ToyBuildingSalePopup::createByCCB() { return LayoutScreen::read<ToyBuildingSalePopup>(); }

bool ToyBuildingSalePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_building", _picture)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_coin", _coinIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_coin", _coinAmount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_msg", _message)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyBuildingSalePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(ToyBuildingSalePopup::onOk)},
                                                         {"onCancel", menu_selector(ToyBuildingSalePopup::onCancel)}});
}

void ToyBuildingSalePopup::setBuilding(Building* building) {
    const TbObject* record = building ? building->getTbObject() : nullptr;
    if (!record) return;
    CommonUtil::setString(_name, record->getOneLineName());
    CommonUtil::setTexture(_picture, IconUtil::getObjectFromResourceCode(record->getId(), building->getLevel()));
    const Price* coins = firstCurrencyPrice(record->getSellPrices(), CURRENCY_COIN);
    const bool priced = coins != nullptr;
    CommonUtil::setVisible(_coinIcon, priced);
    CommonUtil::setVisible(_coinAmount, priced);
    if (priced) {
        CommonUtil::setTexture(_coinIcon, IconUtil::getTypeForCurreny(CURRENCY_COIN, true));
        CommonUtil::setString(_coinAmount, make_string::formatNumber(coins->value));
        // A downloaded format: only a matching one takes the amount.
        CommonUtil::setString(_message, make_string::format(STR::getUIText("SELL_CONFIRM_TEXT"), coins->value));
    }
    runTimeline("open");
}

// The callback may close the popup's opener; the popup stays alive until it closed itself.
void ToyBuildingSalePopup::onOk(engine::Ref*) {
    const engine::RefPtr<ToyBuildingSalePopup> keepAlive(this);
    runCallback(_confirm);
    SoundMgr::instance()->playEff("build_sell.mp3", false);
    close();
}

void ToyBuildingSalePopup::onCancel(engine::Ref*) { close(); }
