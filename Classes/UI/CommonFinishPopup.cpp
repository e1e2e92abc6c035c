/*
 * Shows a running timer with the price for finishing it now, and passes the purchase on. One of
 * three start() forms, for a candy production, a building or a general timer, sets the type,
 * duration and end time; commonInit() then opens the popup and schedules update(). Each frame
 * works out the remaining time from the current time, refreshes the label, price and gauge, and
 * hides the popup when the time is up. _type decides both where the price comes from and who
 * receives the purchase in onBuy().
 */
#include "UI/CommonFinishPopup.h"

#include "Adjust/AdjustCaller.h"
#include "Building/Building.h"
#include "CandyFactory/CandyFactoryDataManager.h"
#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Data/TbTownRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "UI/IconUtil.h"
#include "UI/IndicatorNode.h"
#include "UI/LayoutFile.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

constexpr float kGaugeMinWidth = 17.f;
constexpr int kCandyFinishGameEvent = 9;
const char* const kOpen = "open";
const char* const kOpenToyFactory = "open_toyfactory";

int64_t now() { return EnvMgr::instance()->getCurrentTime(); }

// Gives null while the manager does not exist, so callers must test the result; currentPrice()
// turns that null into -1.
CandyFactoryDataManager* candyFactories() {
    return CandyFactoryDataManager::checkInstance() ? CandyFactoryDataManager::instance() : nullptr;
}

}  // namespace

CommonFinishPopup* CommonFinishPopup::createByCCB() {
    CommonFinishPopup* popup = LayoutFile::read<CommonFinishPopup>(
        kLayoutFile, {{"CommonFinishPopup", CommonFinishPopupLoader::loader()}, {"IndicatorNode", IndicatorNodeLoader::loader()}});
    if (!popup) GAME_FAILED_CHECK("Failed to create CommonFinishPopup.");
    return popup;
}

bool CommonFinishPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "gauge", _gauge)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "tx_timer", _txTimer)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_node", _priceNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price", _price)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_icon", _priceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon", _icon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "icon1", _icon1)) return true;
    return UILayerModal::onAssignCCBMemberVariable(target, memberName, node);
}

engine::SEL_MenuHandler CommonFinishPopup::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onCancel", menu_selector(CommonFinishPopup::onCancel)},
                                                         {"onBuy", menu_selector(CommonFinishPopup::onBuy)},
                                                         {"onBg", menu_selector(CommonFinishPopup::onBg)}});
}

// --- start -----------------------------------------------------------------------------------------------

void CommonFinishPopup::start(int64_t productionId) {
    CandyFactoryDataManager* factories = candyFactories();
    const CandyFactoryDataManager::ProduceState* state = factories ? factories->getProduceState(productionId) : nullptr;
    // As in the building form, a return before commonInit() leaves the popup unopened and without
    // frame updates.
    if (!state) return;
    // For candy the duration serves only the gauge. The price is asked of the factory manager by
    // _productionId, and _basePrice is not used.
    _duration = state->completeTime - state->startTime;
    _endTime = state->completeTime;
    _productionId = productionId;
    // Without a product record the icon keeps its former picture and the popup still opens.
    if (const tbCandyProduct* product = DataMgr::instance()->getTbCandyProductList(state->productId))
        CommonUtil::setTexture(_icon, IconUtil::getObjectFromResourceCode(product->productCode, 0));
    _type = CANDY_PRODUCTION;
    commonInit(kOpen);
}

void CommonFinishPopup::start(Building* building) {
    if (!building) return;
    // A building that is already opened can only be waiting for an upgrade here; otherwise its
    // construction is the timer.
    const TYPE type = building->isOpened() ? BUILDING_UPGRADE : BUILDING_CONSTRUCTION;
    const TbObject* record = building->getTbObject();
    if (!record) return;
    if (type == BUILDING_UPGRADE) {
        // The upgrade record is that of the level being reached: a building at level 3 reads the
        // one for level 4.
        const TbObjectUpgrade* upgrade = DataMgr::instance()->getTbObjectUpgrade(record->getId(), building->getLevel() + 1);
        if (!upgrade) return;
        _duration = upgrade->upgradeTime;
        _endTime = building->getUpgradableTime();
        _basePrice = upgrade->flashPrice.value;
    } else {
        _duration = record->getBuildTime();
        _endTime = building->getOpenableTime();
        _basePrice = record->getFlashGem();
    }
    _type = type;
    _building.reset(building);
    CommonUtil::setTexture(_icon, IconUtil::getObjectFromResourceCode(record->getResourceCode(), building->getNextImgStep()));
    commonInit(kOpen);
}

void CommonFinishPopup::start(TYPE kind, int64_t duration, int64_t endTime, int basePrice, const std::string& imageFile,
                              engine::CallFunc* done, bool toyFactory) {
    _type = kind;
    _duration = duration;
    _endTime = endTime;
    _basePrice = basePrice;
    // Both icons get the picture in this form; the other two forms set only _icon.
    CommonUtil::setTexture(_icon, imageFile);
    CommonUtil::setTexture(_icon1, imageFile);
    _done = done;
    commonInit(toyFactory ? kOpenToyFactory : kOpen);
}

// A timer already run out still opens: the next frame closes it.
void CommonFinishPopup::commonInit(const std::string& timeline) {
    // The full size has to be read before the update below sets the gauge to the remaining time.
    if (_gauge) _fullGaugeSize = _gauge->getPreferredSize();
    runTimeline(timeline);
    // Fills the label, price and gauge at once, so that the layout's own values do not show until
    // the first frame.
    update(0.f);
    scheduleUpdate();
    open();
}

// --- per frame -----------------------------------------------------------------------------------------------

void CommonFinishPopup::update(float) {
    const int64_t remaining = _endTime - now();
    // 1 is the last remaining value shown. The return matters because hideUI() may have destroyed
    // the popup, so no member may be touched after it.
    if (remaining < 1) {
        hideUI();
        return;
    }
    setRemainTime(remaining);
    setGauge(remaining);
}

int CommonFinishPopup::getPriceFromTimer(int basePrice, int64_t startTime, int64_t duration) const {
    // Takes the elapsed time, not the remaining one: with a start of 400, a duration of 600 and a
    // current time of 700, the price is that of 300 out of 600.
    return CommonUtil::getFallingPrice(basePrice, now() - startTime, duration);
}

int CommonFinishPopup::currentPrice() {
    switch (_type) {
        case CANDY_PRODUCTION: {
            CandyFactoryDataManager* factories = candyFactories();
            return factories ? factories->calFlashGemPrice(_productionId) : -1;
        }
        case BUILDING_UPGRADE:
        case BUILDING_CONSTRUCTION:
        case GENERAL:
            // The start time is not stored but derived: an end of 1000 and a duration of 600 give
            // a start of 400.
            return getPriceFromTimer(_basePrice, _endTime - _duration, _duration);
    }
    GAME_FAILED_CHECK("undefined value.");
    return -1;
}

void CommonFinishPopup::setRemainTime(int64_t remaining) {
    const int price = currentPrice();
    if (_txTimer) CommonUtil::setString(_txTimer, TimeUtil::toString(static_cast<int>(remaining)));
    // -1 means that no price could be found; the label then keeps its former text.
    if (_price && price != -1) {
        _shownPrice = price;
        CommonUtil::setString(_price, make_string::formatNumber(price));
    }
}

void CommonFinishPopup::setGauge(int64_t remaining) {
    // The gauge is given the time left, so it shrinks as the timer runs: 150 left of 600 asks for
    // a quarter.
    CommonUtil::setGaugeWidth(_gauge, remaining, _duration, kGaugeMinWidth, _fullGaugeSize.width);
}

// --- handlers ------------------------------------------------------------------------------------------------

Building* CommonFinishPopup::heldBuilding() const { return static_cast<Building*>(_building.get()); }

void CommonFinishPopup::onBuy(engine::Ref*) {
    // The owner of the timer may close the popup while it takes the purchase (an edit bar closing).
    const engine::RefPtr<CommonFinishPopup> keepAlive(this);
    switch (_type) {
        case CANDY_PRODUCTION:
            if (CandyFactoryDataManager* factories = candyFactories()) factories->reqCandyFlashComplete(_productionId);
            AdjustCaller::instance()->sendGameEvent(kCandyFinishGameEvent);
            break;
        case BUILDING_UPGRADE:
            // The building is given no price here, while the construction case below passes one.
            if (Building* building = heldBuilding()) building->upgradeFinishCost();
            break;
        case BUILDING_CONSTRUCTION:
            // The price of this moment: the last frame's may be older, or never shown without a label.
            if (Building* building = heldBuilding())
                building->openFinishCost(getPriceFromTimer(_basePrice, _endTime - _duration, _duration));
            break;
        case GENERAL:
            // _done is set only by the general start() form, and it is the whole purchase for such
            // a timer: the popup itself charges nothing.
            if (_done) runCallback(_done);
            break;
        default:
            GAME_FAILED_CHECK("undefined value.");
            break;
    }
    hideUI();
}

void CommonFinishPopup::onCancel(engine::Ref*) { hideUI(); }

// This overload answers the layout's "onBg" button, the one without arguments the backdrop tap of
// the modal layer. Neither buys anything.
void CommonFinishPopup::onBg(engine::Ref*) { hideUI(); }

void CommonFinishPopup::onBg() { hideUI(); }

void CommonFinishPopup::hideUI() {
    // Comes before close(), which may destroy the popup; it also keeps update() from running again
    // on a popup that is closing.
    unscheduleUpdate();
    close();
}
