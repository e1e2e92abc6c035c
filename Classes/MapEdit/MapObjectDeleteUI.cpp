/*
 * Shows what it costs to remove an obstacle or open a plot on the town map, asks for confirmation
 * and carries the deal out. After setMapObject, refresh fills the labels; onOk picks the plot or
 * the obstacle path, ask puts up the question, and its confirmation comes back through
 * deleteObject, which picks the path again. confirmObstacle leaves the shortfall in _lackCurrency
 * and _lackAmount for carryOutObstacle, so it has to run before. _blingObject remembers the object
 * shown last, so that a plot's highlight can be stopped when another takes its place or the screen
 * closes.
 */
#include "MapEdit/MapObjectDeleteUI.h"

#include <string>
#include <vector>

#include "Adjust/TDManager.h"
#include "Adjust/TDManagerHelper.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "TownObject/MapExpand.h"
#include "TownObject/MapExpandUI.h"
#include "TownObject/Obstacle.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/LayoutScreen.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/ProductType.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/RefPtr.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

namespace {

bool isCurrency(const Price& price) { return price.type == PRODUCT_CURRENCY; }

// The choice between plot and obstacle rests on this cast. Null means that the object is no plot
// or that there is none.
MapExpand* asPlot(MapObject* object) { return dynamic_cast<MapExpand*>(object); }

}  // namespace

MapObjectDeleteUI* MapObjectDeleteUI::createByCCB() {
    return LayoutScreen::read<MapObjectDeleteUI, MapObjectDeleteUILoader>();
}

// --- what the stage drives -----------------------------------------------------------------------------------

void MapObjectDeleteUI::setMapObject(MapObject* object) { _mapObject.reset(object); }

MapObject* MapObjectDeleteUI::getMapObject() const { return dynamic_cast<MapObject*>(_mapObject.get()); }

void MapObjectDeleteUI::refresh() {
    MapObject* object = getMapObject();
    const TbObject* record = object ? object->getTbObject() : nullptr;
    // Without a loaded animation manager or a table record nothing is touched, and the labels keep
    // their former content.
    if (!getAnimationManager() || !record) return;
    CommonUtil::setString(_lblInfo, STR::getUIText("EXPAND_TEXT"));
    CommonUtil::setString(_lblName, record->getOneLineName());
    // Below the unlock level only the lock view is filled, for example with "Lv. 12". The early
    // return leaves the price, the button text and the remembered highlight as they were.
    if (InventoryMgr::instance()->getLevel() < record->getUnlockLevel()) {
        runTimeline("extend_lock");
        CommonUtil::setString(_lblUnlockLevel, "Lv. " + std::to_string(record->getUnlockLevel()));
        return;
    }
    runTimeline("extend_cost");
    MapExpand* previous = asPlot(dynamic_cast<MapObject*>(_blingObject.get()));
    // Refreshing the same plot must not end its own highlight, so only a different object stops
    // the previous one.
    if (previous && previous != object) previous->stopBling();
    _blingObject.reset(object);

    if (MapExpand* plot = asPlot(object)) {
        refreshPlot(plot);
    } else {
        refreshObstacle(record);
    }
}

void MapObjectDeleteUI::refreshPlot(MapExpand* plot) {
    MapExpandUI* panel = plot->getExpandUI();
    if (!panel) {
        GAME_FAILED_CHECK("Unknown state.");
        return;
    }
    CommonUtil::setString(_lblBtn, STR::getUIText("EXPAND"));
    showPrice(panel->getCurrencyType(), panel->getCurrencyNecessary());
}

// The last currency price is the one shown.
void MapObjectDeleteUI::refreshObstacle(const TbObject* record) {
    CommonUtil::setString(_lblBtn, STR::getUIText("OBSTACLE_REMOVE"));
    const std::vector<Price>& prices = record->getDeletePrices();
    // An earlier object may have hidden the price.
    CommonUtil::setVisible(_lblPrice, !prices.empty());
    for (const Price& price : prices) {
        if (isCurrency(price)) showPrice(static_cast<CURRENCY_TYPE>(price.typeId), price.value);
    }
}

void MapObjectDeleteUI::showPrice(CURRENCY_TYPE currency, int amount) {
    // Switched on here as well, because refreshObstacle hides the label for an object without
    // prices and the plot path does not go through there.
    CommonUtil::setVisible(_lblPrice, true);
    CommonUtil::setString(_lblPrice, make_string::formatNumber(amount));
    CommonUtil::setTexture(_sprPriceIcon, IconUtil::getTypeForCurreny(currency, false, false));
}

void MapObjectDeleteUI::close() {
    MapObject* object = getMapObject();
    if (MapExpand* plot = asPlot(object)) plot->stopBling();
    _blingObject.reset();
    if (auto* obstacle = dynamic_cast<Obstacle*>(object)) obstacle->resetEdit();
    // The screen is hidden and not removed, and it keeps its _mapObject; setMapObject and refresh
    // prepare it for the next object.
    setVisible(false);
    if (StageTown* stage = StageTown::instance()) stage->showHud(StageTown::HUD_BOTH);
}

// --- buttons -------------------------------------------------------------------------------------------------

void MapObjectDeleteUI::onOk(engine::Ref*) {
    MapObject* object = getMapObject();
    if (MapExpand* plot = asPlot(object)) {
        confirmPlot(plot);
    } else if (object && object->getTbObject()) {
        confirmObstacle(object->getTbObject());
    }
}

void MapObjectDeleteUI::onCancel(engine::Ref*) { close(); }

void MapObjectDeleteUI::confirmPlot(MapExpand* plot) {
    MapExpandUI* panel = plot->getExpandUI();
    StageTown* stage = StageTown::instance();
    if (!panel) {
        GAME_FAILED_CHECK("Unknown state.");
        return;
    }
    // The panel is given this plot's prices before it is asked about them below.
    panel->setExpandPrices(plot);
    if (panel->isLack()) {
        const CURRENCY_TYPE currency = panel->getCurrencyType();
        if (stage) {
            // Only the missing part is offered for purchase: with 500 needed and 320 owned, that
            // is 180. The plot is not touched on this path, and a later OK starts the check again.
            stage->openBuyCurrencyUI(currency,
                                     panel->getCurrencyNecessary() - InventoryMgr::instance()->getCurrency(currency));
        }
        return;
    }
    // Without isCost the deal goes ahead with no question. Otherwise getInsufficientCurrency
    // supplies the amount for the text and is expected to hold exactly one entry.
    if (!panel->isCost()) {
        deleteObject();
        return;
    }
    const std::vector<std::pair<CURRENCY_TYPE, int>> itemCosts = panel->getInsufficientCurrency();
    if (itemCosts.size() != 1) GAME_FAILED_CHECK("isCost logic error.");
    // front() of an empty vector is undefined, so an empty list gives 0.
    const int amount = itemCosts.empty() ? 0 : itemCosts.front().second;
    ask(make_string::format(STR::getUIText("EXPAND_ITEM_LACK"), amount), MsgBox::TYPE_OK_CANCEL_CAUTION);
}

void MapObjectDeleteUI::confirmObstacle(const TbObject* record) {
    const std::vector<Price>& prices = record->getDeletePrices();
    const std::vector<Price>& rewards = record->getDeleteRewards();
    if (rewards.size() != 1) GAME_FAILED_CHECK("Unsupported reward size.");
    std::string message;
    // Every price is asked for: the first that the player cannot pay is the one offered for purchase.
    _lackCurrency = CURRENCY_NONE;
    // Cleared at each confirmation, because a shortfall left from an earlier object would make
    // carryOutObstacle open the purchase again.
    _lackAmount = 0;
    InventoryMgr* inventory = InventoryMgr::instance();
    for (const Price& price : prices) {
        if (!isCurrency(price)) {
            GAME_FAILED_CHECK("Unknown type in object_delete_prices.");
            continue;
        }
        // The text quotes the first reward, so without one it stays empty.
        if (!rewards.empty()) {
            message = make_string::format(STR::getUIText("OBSTACLE_POPUP_TEXT"), price.value, rewards.front().value);
        }
        const auto currency = static_cast<CURRENCY_TYPE>(price.typeId);
        const int owned = inventory->getCurrency(currency);
        // Owning 30 of a price of 100 gives a shortfall of 70. The test for 0 keeps a later price
        // from replacing the first shortfall.
        if (owned < price.value && _lackAmount == 0) {
            _lackCurrency = currency;
            _lackAmount = price.value - owned;
        }
    }
    // The question is put even when something is lacking; the shortfall is acted on only after the
    // confirmation, in carryOutObstacle.
    ask(message, MsgBox::TYPE_OK_CANCEL);
}

void MapObjectDeleteUI::ask(const std::string& message, MsgBox::TYPE type) {
    StageTown* stage = StageTown::instance();
    // Without a stage there is no box, and so nothing is deleted.
    MsgBox* box = stage ? MsgBox::createWithFormat(message, type, "", "", "", false,
                                                   STR::getUIText("OK_ESSENTIAL_MESSAGE"))
                        : nullptr;
    if (!box) return;
    // The box hangs on the stage and not on this screen, so it could outlast it. The reference
    // captured by the callback keeps the screen alive until the callback is released.
    engine::RefPtr<MapObjectDeleteUI> self(this);
    box->setSelector(engine::CallFunc::create([self] { self->deleteObject(); }), nullptr);
    stage->addScreen(box, ZLayer::kPopup);
    box->open();
}

void MapObjectDeleteUI::deleteObject() {
    // Taken off the map on the way: kept until the deal is done.
    engine::RefPtr<MapObject> object(getMapObject());
    const TbObject* record = object ? object->getTbObject() : nullptr;
    // The answer may come long after the question, so stage and object are checked again here. The
    // two carryOut methods rely on it and use the stage without a test.
    if (!StageTown::instance() || !record) return;
    if (MapExpand* plot = asPlot(object.get())) {
        carryOutPlot(plot, record);
    } else {
        carryOutObstacle(object.get(), record);
    }
}

void MapObjectDeleteUI::carryOutPlot(MapExpand* plot, const TbObject* record) {
    // plot->deleteObject runs first, and the experience flies only if it returns true and the
    // record grants any. This method deducts no price itself, and the screen closes either way.
    if (plot->deleteObject() && record->getOpenExp() > 0) {
        StageTown::instance()->showExpEffect(plot->getOutputPos(), record->getOpenExp(), 0.f);
    }
    close();
}

void MapObjectDeleteUI::carryOutObstacle(MapObject* object, const TbObject* record) {
    StageTown* stage = StageTown::instance();
    // A shortfall ends the deal before anything is removed or spent. The screen stays open, and
    // the next OK works the shortfall out afresh.
    if (_lackAmount > 0) {
        stage->openBuyCurrencyUI(_lackCurrency, _lackAmount);
        return;
    }
    if (auto* obstacle = dynamic_cast<Obstacle*>(object)) {
        // The object's position is still read after this removal; the reference held in
        // deleteObject keeps the object valid until then.
        obstacle->deleteObject(false);
        if (record->getOpenExp() > 0) stage->showExpEffect(object->getOutputPos(), record->getOpenExp(), 0.f);
    }
    const engine::Vec2 at = object->getOutputPos();
    InventoryMgr* inventory = InventoryMgr::instance();
    int spent = 0;
    for (const Price& price : record->getDeletePrices()) {
        if (!isCurrency(price)) continue;
        const auto currency = static_cast<CURRENCY_TYPE>(price.typeId);
        // Prices are stored as positive amounts, so a price of 200 is credited as -200.
        inventory->addCurrency(currency, -price.value, 0);
        // The delay grows with each currency shown: the first starts at once, the second after one
        // gap, the third after two. Skipped prices do not advance the counter, so they leave no
        // pause.
        stage->showInput(at, currency, -price.value, kSpendingGapSeconds * static_cast<float>(spent++));
    }
    std::vector<TDManagerHelper::RewardData> rewards;
    for (const Price& reward : record->getDeleteRewards()) {
        // Each reward arrives in its own currency.
        if (reward.typeId == CURRENCY_GEM) {
            stage->showGemEffect(at, reward.value, 0.f, true);
        } else {
            stage->showEffect(at, "CURRENCY", reward.typeId, reward.value, false, 0.f);
        }
        // Collected so that the rewards are reported together in one call after the loop, and not
        // at all when there are none.
        rewards.emplace_back(PRODUCT_CURRENCY, reward.typeId, reward.value);
    }
    if (!rewards.empty()) TDManagerHelper::trackRewardGet(rewards, TDManager::REASON_OBSTACLE_REMOVAL_REWARD);
    stage->refreshHUD(false);
    close();
}

// --- layout --------------------------------------------------------------------------------------------------

bool MapObjectDeleteUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_name", _lblName)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_info", _lblInfo)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_btn", _lblBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "spr_price_icon", _sprPriceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_price", _lblPrice)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "lbl_unlock_level", _lblUnlockLevel)) return true;
    // Names not bound above are reported as unhandled; no base class is asked.
    return false;
}

engine::SEL_MenuHandler MapObjectDeleteUI::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const char* selectorName) {
    // "onBg" and "onCancel" share one handler, so both close the screen without a deal.
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onBg", menu_selector(MapObjectDeleteUI::onCancel)},
                                                         {"onCancel", menu_selector(MapObjectDeleteUI::onCancel)},
                                                         {"onOk", menu_selector(MapObjectDeleteUI::onOk)}});
}

bool MapObjectDeleteUI::isBoardTouched(engine::Touch*) {
    GameLog::info("MapObjectDeleteUI::isBoardTouched");
    return true;
}
