/*
 * Sells one draw of a toy gacha machine. The machine has to be set before open, which fills the
 * texts and copies the price into _priceToPay; the purchase, the shortage check and the top-up
 * flow all work from that copy. A buy goes through GachaDraw, and the popup closes itself once the
 * draw is sent. Closing also refreshes the shop through the stage.
 */
#include "Gacha/GachaPopup.h"

#include "Data/CurrencyType.h"
#include "Data/GachaInfo.h"
#include "Data/InventoryMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Gacha/GachaDataManager.h"
#include "Gacha/GachaDraw.h"
#include "Gacha/GachaListUI.h"
#include "Town/StageTown.h"
#include "UI/IconUtil.h"
#include "UI/IndicatorNode.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "Util/CommonUtil.h"
#include "Util/ProductType.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

// Meaningful just for a price of type PRODUCT_CURRENCY, whose typeId is then the currency;
// setNecessaryCurrency checks that type when it takes the price over.
CURRENCY_TYPE currencyOf(const Price& price) { return static_cast<CURRENCY_TYPE>(price.typeId); }

}  // namespace

GachaPopup* GachaPopup::createByCCB() {
    // The extra entry gives the reader a loader for the layout class "IndicatorNode", used for
    // this read besides the popup's own loader.
    return LayoutScreen::read<GachaPopup, GachaPopupLoader>({{"IndicatorNode", IndicatorNodeLoader::loader()}});
}

bool GachaPopup::open() {
    if (!UILayerModal::open()) return false;
    if (!_gacha) return false;
    CommonUtil::setTexture(_icon, make_string::format("gacha_icon_%03d.png", _gacha->gachaId));
    CommonUtil::setString(_caution, STR::getUIText("GACHA_ESSENTIAL_MESSAGE"));
    CommonUtil::setString(_buy, STR::getUIText("GACHA_START"));
    runTimeline("open");
    setNecessaryCurrency();
    return true;
}

bool GachaPopup::close() {
    // When the base class refuses to close, the shop is not refreshed and the caller gets false.
    if (!UILayerModal::close()) return false;
    if (StageTown* stage = StageTown::instance()) stage->refreshGachaShop();
    return true;
}

// Takes the machine's price over as the amount to pay. It must run before onBuy or
// getInsufficientPrices, which read _priceToPay and not the machine.
void GachaPopup::setNecessaryCurrency() {
    if (!_gacha) return;
    if (_gacha->price.type != PRODUCT_CURRENCY) GAME_FAILED_CHECK("Invalid gacha price.");
    _priceToPay = _gacha->price;
    CommonUtil::setString(_name, STR::getUIText(make_string::format("gacha_name_%03d", _gacha->gachaId)));
    CommonUtil::setString(_price, make_string::formatNumber(_priceToPay.value));
    CommonUtil::setTexture(_priceIcon, IconUtil::getTypeForCurreny(currencyOf(_priceToPay), true));
}

// Compares the price with what the player holds. Nothing missing leads straight to the draw, with
// GachaDraw deciding from the price whether it is a cost action. Otherwise the shortage is told,
// and the popup closes if tellToyShortage answers true; on false it stays open.
void GachaPopup::onBuy(engine::Ref*) {
    if (!isOpen() || !_gacha) return;
    const int missing = GachaDraw::shortfall(_priceToPay);
    if (missing <= 0) {
        pickGacha(GachaDraw::isCostAction(_priceToPay));
        return;
    }
    if (GachaDraw::tellToyShortage(_priceToPay)) close();
}

void GachaPopup::onClose(engine::Ref*) { close(); }

void GachaPopup::onListBtn(engine::Ref*) {
    StageTown* stage = StageTown::instance();
    if (!_gacha || _gacha->outputs.empty() || !stage) return;
    GachaListUI* list = GachaListUI::createByCCB();
    if (!list) return;
    // The list is handed to the stage and not to this popup. It gets its machine before it opens,
    // so its rows and texts are in place when it appears.
    stage->addScreen(list, ZLayer::kPopup);
    list->setGachaInfo(_gacha);
    list->open();
}

void GachaPopup::pickGacha(bool costAction) {
    if (!_gacha) return;
    // Any outcome but SENT leaves the popup open and the retry flag untouched, so the player can
    // press buy again.
    if (GachaDraw::buyToyDraw(*_gacha, costAction) != GachaDraw::Outcome::SENT) return;
    if (GachaDataManager::checkInstance()) GachaDataManager::instance()->setGachaRetry(false);
    close();
}

// The answer of the top-up flow. Success goes to the draw as a cost action without measuring the
// shortfall again here.
void GachaPopup::objectPurchased(bool ok) {
    if (ok) {
        pickGacha(true);
    } else {
        close();
    }
}

// The difference between price and holding, in the price's own currency: a price of 300 coins with
// 120 held gives one entry of 180.
std::vector<Price> GachaPopup::getInsufficientPrices(bool) {
    Price missing;
    missing.type = PRODUCT_CURRENCY;
    missing.typeId = _priceToPay.typeId;
    if (currencyOf(_priceToPay) == CURRENCY_COIN) {
        missing.value = _priceToPay.value - InventoryMgr::instance()->getCurrency(CURRENCY_COIN);
    } else {
        GAME_FAILED_CHECK("Unexpected currency");
    }
    return {missing};
}

bool GachaPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "buy", _buy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "sp_priceIcon", _priceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price", _price)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "buy_btn", _buyButton)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_caution", _caution)) return true;
    // Names not bound here go on to the base class, which has members of its own to bind.
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler GachaPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onBuy", menu_selector(GachaPopup::onBuy)},
                                                         {"onClose", menu_selector(GachaPopup::onClose)},
                                                         {"onGachaList", menu_selector(GachaPopup::onListBtn)}});
}

void GachaPopup::onNodeLoaded(engine::Node*, engine::NodeLoader*) {}
