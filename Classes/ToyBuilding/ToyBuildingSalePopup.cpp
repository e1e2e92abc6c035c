/*
 * Asks the player to confirm a sale, of a building through setBuilding or of a toy through setToy.
 * The layout reader creates the popup and hands it its nodes and button handlers by name, so both
 * fill methods work on nodes that are bound by then. They share showName and showCoinPrice and
 * finish by starting a timeline. The sale itself is not done here: onBuy runs the callback held in
 * _confirm, so an opener has to set that before the player can press confirm.
 */
#include "ToyBuilding/ToyBuildingSalePopup.h"

#include "Building/Building.h"
#include "Data/CurrencyType.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "UI/IconUtil.h"
#include "UI/IndicatorNode.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/Sprite.h"

namespace {

// Names fit the label on at most two lines, cut with an ellipsis.
void showName(engine::Label* label, const std::string& name) { CommonUtil::setString(label, name, true, 0.f, 2); }

}  // namespace

// The loader table tells the reader which class to build for each class name in the layout, the
// nested IndicatorNode included. A failed read is reported and still returns null, so callers have
// to test the result.
ToyBuildingSalePopup* ToyBuildingSalePopup::createByCCB() {
    auto* popup = LayoutFile::read<ToyBuildingSalePopup>(
        kLayoutFile,
        {{kClassName, ToyBuildingSalePopupLoader::loader()}, {"IndicatorNode", IndicatorNodeLoader::loader()}});
    if (!popup) LayoutScreen::reportLoadingFailed(kClassName);
    return popup;
}

// The first matching name ends the search, and names unknown here go on to the base class, which
// may have members of its own.
bool ToyBuildingSalePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "icon_building", _iconBuilding)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_toy", _nodeToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_icon", _priceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price", _price)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "name", _name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "title", _title)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "buy_indicator", _buyIndicator)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "buy_btn", _buyBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "cancel_btn", _cancelBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_caution", _caution)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler ToyBuildingSalePopup::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onBuy", menu_selector(ToyBuildingSalePopup::onBuy)},
                                                         {"onCancel", menu_selector(ToyBuildingSalePopup::onCancel)}});
}

// The record is checked before anything is written, so a null building or one without a record
// leaves the popup untouched and starts no timeline.
void ToyBuildingSalePopup::setBuilding(Building* building) {
    const TbObject* record = building ? building->getTbObject() : nullptr;
    if (!record) return;
    _building = building;
    showName(_name, record->getName());
    const Price* coins = firstCurrencyPrice(record->getSellPrices(), CURRENCY_COIN);
    // Without a coin entry there is no coin price to show.
    CommonUtil::setVisible(_priceIcon, coins != nullptr);
    CommonUtil::setVisible(_price, coins != nullptr);
    // The title is written only along with a price; without a coin price it keeps the text it
    // already had.
    if (coins) showCoinPrice(coins->value, "SELL_CONFIRM_TEXT");
    CommonUtil::setTexture(_iconBuilding, IconUtil::getObjectFromResourceCode(record->getId(), building->getLevel()));
    runTimeline("open");
}

// The level only shapes the figure. The price comes from the record alone, so two toys of one kind
// show the same price at different levels.
void ToyBuildingSalePopup::setToy(const TbToy* record, int level) {
    if (!record) return;
    _toy = record;
    showName(_name, record->getName());
    showCoinPrice(record->getSellPriceCoin(), "SELL_TOY_CONFIRM_TEXT");
    // Each call adds another figure to the node, so a popup should be filled once. Without a
    // figure the texts and the price still show.
    if (Toy* figure = ToyFigure::create(*record, level)) {
        if (_nodeToy) _nodeToy->addChild(figure);
    }
    runTimeline("node_toy");
}

// The amount appears twice: formatted in the price label and as a plain number inside the
// question, whose text must therefore take one integer.
void ToyBuildingSalePopup::showCoinPrice(int coins, const char* questionKey) {
    CommonUtil::setTexture(_priceIcon, IconUtil::getTypeForCurreny(CURRENCY_COIN, true));
    CommonUtil::setString(_price, make_string::formatNumber(coins));
    // A downloaded format: only a matching one takes the amount.
    CommonUtil::setString(_title, make_string::format(STR::getUIText(questionKey), coins));
}

// The action may close the popup's opener; the popup stays alive until it closed itself.
void ToyBuildingSalePopup::onBuy(engine::Ref*) {
    const engine::RefPtr<ToyBuildingSalePopup> keepAlive(this);
    // For a toy this ends in doToySell(), which closes the detail popup below while this one is
    // still open; this one closes itself last.
    runCallback(_confirm);
    SoundMgr::instance()->playEff("build_sell.mp3", false);
    close();
}

void ToyBuildingSalePopup::onCancel(engine::Ref*) { close(); }
