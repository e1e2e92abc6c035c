/*
 * Drives the block gacha popup from opening through purchase to closing. Opening picks the machine
 * from GachaDataManager and copies its price; the buy, list and shortage paths then work from that
 * stored machine and price. The buy handler leaves checking, paying and sending to GachaDraw and
 * only reacts to the outcome: a HUD refresh after a sent draw, a prompt or box after a shortage.
 * The money HUD's view follows the popup, switched on a successful open and switched back on
 * close.
 */
#include "Gacha/BlockGachaShop.h"

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Frame/STR.h"
#include "Gacha/BlockGachaListUI.h"
#include "Gacha/GachaDataManager.h"
#include "Gacha/GachaDraw.h"
#include "Hud/StageTownMoneyHud.h"
#include "Town/StageTown.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// The money HUD shows this view while the shop stands, with its gacha.
void showMoneyHudView(int view) {
    StageTown* stage = StageTown::instance();
    StageTownMoneyHud* hud = stage ? stage->getMoneyHud() : nullptr;
    if (!hud) return;
    hud->showView(view);
    hud->refresh(false);
}

}  // namespace

BlockGachaShop* BlockGachaShop::createByCCB() { return LayoutScreen::read<BlockGachaShop, BlockGachaShopLoader>(); }

// Static and independent of any open shop: it needs only a running scene to hang the box on, and
// without one it does nothing.
void BlockGachaShop::showTicketShortage() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    MsgBox* box = MsgBox::createWithFormat(kShortageMessage, MsgBox::TYPE_OK, kShortageTitle);
    if (!box) return;
    scene->addChild(box, ZLayer::kTop);
    box->open();
}

void BlockGachaShop::tellTicketShortage() {
    // The amount still lacking, not the price: with a price of 10 and 7 tickets held, the rate is
    // looked up and the exchange offered for 3. The only caller comes here after a SHORT outcome,
    // so the number is above zero.
    const int missing = GachaDraw::shortfall(_price);
    StageTown* stage = StageTown::instance();
    // Without an exchange rate the tickets cannot be had for gems: only the shortage is told.
    if (!stage || DataMgr::instance()->getCurrnecyExchangePerGem(CURRENCY_BLOCK_GOLD_TICKET, missing) < 1) {
        showTicketShortage();
        return;
    }
    stage->openBuyCurrencyToGemUI(CURRENCY_BLOCK_GOLD_TICKET, missing, _gacha->gachaId);
}

bool BlockGachaShop::open() {
    if (!UILayerModal::open()) return false;
    runTimeline("default");
    if (const GachaDataManager* manager = GachaDataManager::instance()) {
        const GachaDataManager::GachaList& gachas = manager->getGachaInfos(GachaInfo::BLOCK_GAME_CENTER);
        // The pointer refers to an entry of the static data's list, not a copy. An empty list
        // leaves the member as it was, which is null on a first opening.
        if (!gachas.empty()) _gacha = gachas.front();
    }
    // By now the base class has already opened the screen, so this false does not mean it stayed
    // closed; the labels and the money HUD are simply left untouched.
    if (!_gacha) return false;
    // This copy feeds the price label and the shortage check, while the draw itself is charged
    // from the machine's own price.
    _price = _gacha->price;
    CommonUtil::setString(_lblPrice, make_string::formatNumber(_price.value));
    CommonUtil::setString(_lblGachaList, STR::getUIText("GACHA_LIST"));
    CommonUtil::setString(_lblCaution, STR::getUIText("GACHA_ESSENTIAL_MESSAGE"));
    showMoneyHudView(StageTownMoneyHud::BLOCK_GACHA);
    return true;
}

bool BlockGachaShop::close() {
    // The HUD view changes only after the base class has really closed the screen, so a refused
    // close leaves the gacha view in place.
    if (!UILayerModal::close()) return false;
    showMoneyHudView(StageTownMoneyHud::BLOCK_MAIN);
    return true;
}

void BlockGachaShop::onBuy(engine::Ref*) {
    if (!isOpen() || !_gacha) return;
    switch (GachaDraw::buyBlockDraw(*_gacha)) {
        case GachaDraw::Outcome::SENT:
            // buyBlockDraw spends without touching the HUD, unlike buyToyDraw, so the new totals
            // have to be shown from here.
            if (StageTown* stage = StageTown::instance()) stage->refreshHUD(false);
            break;
        case GachaDraw::Outcome::SHORT:
            // Only the block game's own ticket is told; another currency or an item is refused quietly.
            if (isCurrencyPrice(_price, CURRENCY_BLOCK_GOLD_TICKET)) tellTicketShortage();
            break;
        case GachaDraw::Outcome::PENDING:
        case GachaDraw::Outcome::REFUSED:
            break;
    }
}

void BlockGachaShop::onListBtn(engine::Ref*) {
    if (!_gacha || _gacha->outputs.empty()) return;
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    BlockGachaListUI* list = BlockGachaListUI::createByCCB();
    if (!list) return;
    // The list joins the stage and is told its machine before it opens.
    stage->addScreen(list, ZLayer::kPopup);
    list->setGachaInfo(_gacha);
    list->open();
}

void BlockGachaShop::onClose(engine::Ref*) { close(); }

bool BlockGachaShop::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "btn_buy", _btnBuy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_gacha", _lblGacha)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price", _lblPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_gacha_list", _lblGachaList)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_caution", _lblCaution)) return true;
    // Names this screen does not claim go on to the base class, which may have members of its own
    // to bind.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler BlockGachaShop::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onBuy", menu_selector(BlockGachaShop::onBuy)},
                                                         {"onGachaList", menu_selector(BlockGachaShop::onListBtn)},
                                                         {"onClose", menu_selector(BlockGachaShop::onClose)}});
}
