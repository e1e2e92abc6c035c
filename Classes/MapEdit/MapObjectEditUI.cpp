/*
 * Runs the edit bar for the map object being handled: it picks the timeline that fits the object,
 * ticks a construction countdown and turns button presses into moves, flips, storage, sales or a
 * finish-now offer. refresh reads the held object, sets the mode flags and then chooses the look;
 * close resets those flags and, depending on _form, lets the object go. Storing and selling come
 * in two halves: the button handler checks the record and opens a question, and the OK callback
 * does the work and ends in takeObjectOffTheMap. Because closing can clear _mapObject, handlers
 * that still need the object afterwards hold their own reference first.
 */
#include "MapEdit/MapObjectEditUI.h"

#include <algorithm>

#include "Adjust/TDManager.h"
#include "Adjust/TDManagerHelper.h"
#include "Building/Building.h"
#include "Comm/Comm.h"
#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/ScreenLog.h"
#include "Town/MapObject.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "ToyBuilding/ToyBuildingSalePopup.h"
#include "UI/CommonFinishPopup.h"
#include "UI/IndicatorNode.h"
#include "UI/InfoUI.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/InfoCenterNode.h"
#include "Util/NodeUtil.h"
#include "Util/TimeUtil.h"
#include "Util/make_string.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/layout/AnimationManager.h"
#include "engine/label/Label.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"

namespace {

// Added to the y of the object's output position, so the toast starts a little above that point.
constexpr float kInvalidToastRise = 10.f;
constexpr float kGaugeMinWidth = 16.f;
// Added to the delay after each coin price of a sale, so several flights start one after another
// instead of together.
constexpr float kCoinFlightGap = 0.3f;

// A message box of the bar on the stage, opened; OK runs `onOk` when given.
void openMessage(const std::string& text, MsgBox::TYPE type, engine::CallFunc* onOk) {
    // Without a stage no box is made: nothing is shown and `onOk` never runs, so callers must not
    // rely on the question having been asked.
    StageTown* stage = StageTown::instance();
    MsgBox* box = stage ? MsgBox::createWithFormat(text, type) : nullptr;
    if (!box) return;
    box->setSelector(onOk, nullptr);
    stage->addScreen(box, ZLayer::kPopup);
    box->open();
}

void openErrorMessage() { openMessage(STR::getUIText("ERROR_OCCURRED"), MsgBox::TYPE_OK, nullptr); }

}  // namespace

MapObjectEditUI* MapObjectEditUI::createByCCB() {
    return readBar<MapObjectEditUI, MapObjectEditUILoader>();
}

// --- what the stage drives -----------------------------------------------------------------------------------

void MapObjectEditUI::setMapObject(MapObject* object) { _mapObject = object; }

// Rebuilds the whole bar from the held object, or hides it when there is none. The mode flags and
// _gemPriced have to be set before showState, because the choice of timeline and its name depend
// on them.
void MapObjectEditUI::refresh() {
    MapObject* object = _mapObject.get();
    if (!object) {
        setVisible(false);
        return;
    }
    // An object without a map layer gets no guide, and the OK button keeps the state it had.
    if (TownMapLayer* map = object->getMapLayer()) {
        object->showEditGuide(true);
        confirmMovable(map->isEnablePos(object));
    }
    _regMode = object->isBeforeReg();
    _buyMode = object->getBuyMode();
    const TbObject* record = object->getTbObject();

    // Another object's countdown must not close the bar over this one.
    unschedule(schedule_selector(MapObjectEditUI::update));
    // Cleared first so that an earlier object's price does not carry over. Only buy mode counts,
    // and only the first price: gems followed by coins give true, coins followed by gems give
    // false.
    _gemPriced = false;
    if (_buyMode && record) {
        const std::vector<Price> prices = record->getObjectPrices();
        _gemPriced = !prices.empty() && isCurrencyPrice(prices.front(), CURRENCY_GEM);
    }
    showState(object, record);
    if (_name) CommonUtil::setString(_name, record ? objectName(*record) : std::string());
}

// Registration mode is tested before the building cast, so a building still waiting to be
// registered gets the move look and not the construction one. The branches without a building
// state clear _building, which keeps update and onGem from working on one shown earlier.
void MapObjectEditUI::showState(MapObject* object, const TbObject* record) {
    if (!getAnimationManager()) return;
    auto* building = dynamic_cast<Building*>(object);
    if (_regMode) {
        _building = nullptr;
        runTimeline(moveTimeline(record && record->getType() == TbObject::DECORATION_LINK));
    } else if (building) {
        showBuildingState(building, record);
    } else {
        _building = nullptr;
        runTimeline(record ? decorationTimeline(record) : "deco_basic");
    }
}

std::string MapObjectEditUI::objectName(const TbObject& record) const { return record.getOneLineName(); }

// An opened or fully constructed building gets its ordinary buttons and no countdown; refresh has
// already stopped the previous tick. One still under construction goes on to the gem price and the
// countdown.
void MapObjectEditUI::showBuildingState(Building* building, const TbObject* record) {
    _building = building;
    hideGrade();
    if (building->isOpened() || building->isConstructionDone()) {
        const bool decoration = record && (record->getType() == TbObject::DECORATION ||
                                           record->getType() == TbObject::DECORATION_LINK);
        runTimeline(decoration ? decorationTimeline(record) : "select_building");
        return;
    }
    showConstruction(building, "object_build");
}

// The gem count is written before the price row is placed, since the row is centred on the button
// from the icon and the count label.
void MapObjectEditUI::showConstruction(Building* building, const char* timeline) {
    setGemCount(building->getFlashGem());
    runTimeline(timeline);
    if (_priceNode && _costBtn)
        _priceNode->setPositionX(
            InfoCenterNode::centerNode(_costBtn->getContentSize().width, _priceIcon, _costGemCount));
    startCountdown(building->getOpenableTime(), building->getTotalTime());
}

// Lets a caller test a timeline name before running it. A missing animation manager gives the same
// answer as an unknown name: false.
bool MapObjectEditUI::hasTimeline(const char* name) const {
    const engine::AnimationManager* manager = getAnimationManager();
    return manager && manager->getSequenceId(name) != engine::Timeline::NO_TIMELINE;
}

void MapObjectEditUI::hideGrade() { CommonUtil::setVisible(_grade, false); }

// Both times are stored first because update reads them. The direct update call fills the time row
// and the gauge at once, without waiting for the first scheduled tick.
void MapObjectEditUI::startCountdown(int64_t endTime, int64_t totalTime) {
    _endTime = endTime;
    _totalTime = totalTime;
    update(0.f);
    startTicking();
}

// An upgrading building counts down to its upgradable time, any other to its openable time. The
// total comes with the next level's record: an opened building at level 3 looks up level 4 and
// uses that upgrade time, while an unopened one uses the record's build time. With no record for
// the next level, the total already stored stays in use.
void MapObjectEditUI::startBuildingCountdown(Building* building, const TbObject& record) {
    const int64_t end = building->isUpgrading() ? building->getUpgradableTime() : building->getOpenableTime();
    int64_t total = _totalTime;
    if (const TbObjectUpgrade* next = DataMgr::instance()->getTbObjectUpgrade(record.getId(), building->getLevel() + 1))
        total = building->isOpened() ? next->upgradeTime : record.getBuildTime();
    startCountdown(end, total);
}

void MapObjectEditUI::startTicking() { schedule(schedule_selector(MapObjectEditUI::update), _form.countdownInterval); }

// Being storable and being sellable together select one of four looks; a record that is storable
// but not sellable gives "deco_no_delete". The record must not be null, which both callers check
// beforehand.
const char* MapObjectEditUI::decorationTimeline(const TbObject* record) {
    if (record->isStorable()) return record->isSellable() ? "deco_basic" : "deco_no_delete";
    return record->isSellable() ? "deco_no_storage" : "deco_no_btn";
}

// Finishing now costs at least one gem.
void MapObjectEditUI::setGemCount(int gems) {
    CommonUtil::setString(_costGemCount, make_string::formatNumber(std::max(1, gems)));
}

void MapObjectEditUI::open() { setVisible(true); }

// Stops the tick and resets the modes. Everything that goes through _mapObject, such as hiding the
// toy picture and the guide, has to come before the line that may clear it. _building is
// deliberately not touched here.
void MapObjectEditUI::close() {
    unschedule(schedule_selector(MapObjectEditUI::update));
    if (auto* building = dynamic_cast<Building*>(_mapObject.get())) building->hideToyPicture();
    // An object whose record has id 0, or that has no record, keeps its guide as it is.
    if (_mapObject && _mapObject->getTbObject() && _mapObject->getTbObject()->getId() != 0)
        _mapObject->showEditGuide(false);
    if (!_form.keepsObjectOnClose) _mapObject = nullptr;
    // Rearms showMoveEdit, which otherwise ignores every call after its first.
    _moveSequenceShown = false;
    _regMode = false;
    _buyMode = false;
    _gemPriced = false;
    setVisible(false);
    if (StageTown* stage = StageTown::instance()) stage->showHud(StageTown::HUD_BOTH);
    hideUI();
}

void MapObjectEditUI::hideUI() {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    if (auto* popup = dynamic_cast<CommonFinishPopup*>(stage->getChildByTag(StageTag::kCommonFinish))) popup->close();
}

// May be called repeatedly during a move: the flag lets only the first call start the timeline, so
// later ones do not restart it. close clears the flag.
void MapObjectEditUI::showMoveEdit() {
    if (_moveSequenceShown) return;
    _moveSequenceShown = true;
    showMoveLook();
}

void MapObjectEditUI::showMoveLook() {
    if (!_mapObject || !_mapObject->getTbObject() || !getAnimationManager()) return;
    runTimeline(moveTimeline(_mapObject->getTbObject()->getType() != TbObject::DECORATION));
}

// Builds the name from two choices: a road while _gemPriced is set gives "move_deco_road_caution",
// an object without it gives plain "move_deco_object".
std::string MapObjectEditUI::moveTimeline(bool road) const {
    return std::string(road ? "move_deco_road" : "move_deco_object") + (_gemPriced ? "_caution" : "");
}

// The button's enabled state is also the bar's only note of whether the position is valid;
// curStatusAction reads it back from there.
void MapObjectEditUI::confirmMovable(bool valid) {
    if (_okBtn) _okBtn->setEnabled(valid);
}

// Settles a pending move without a button press: confirmed when OK is enabled, otherwise undone. A
// layout without an OK button counts as not confirmable and cancels.
void MapObjectEditUI::curStatusAction() {
    if (_okBtn && _okBtn->isEnabled())
        onOk(nullptr);
    else
        onCancel(nullptr);
}

void MapObjectEditUI::buildingCost() { onGem(nullptr); }

// Measures against the current time on each tick instead of counting down, so late or skipped
// ticks do not add up to an error. With an end time of 1000, a tick at 940 shows 60 left, and one
// at 1000 already counts as over.
void MapObjectEditUI::update(float) {
    const int64_t remaining = _endTime - EnvMgr::instance()->getCurrentTime();
    if (remaining <= 0) {
        onCountdownOver();
        return;
    }
    setRemainTime(remaining);
    setGauge(remaining);
    // The price is asked for again on every tick, so the button follows the building's current
    // finishing cost.
    if (_building && _costGemCount) setGemCount(_building->getFlashGem());
}

// Reached when no time is left, which need not mean the building is done. If it is not, only the
// time row is hidden and the tick goes on, so a later tick can still find it done and close the
// bar.
void MapObjectEditUI::onCountdownOver() {
    if (_building && _building->isConstructionDone()) {
        // The move is undone while _mapObject is still set; the close below may clear it.
        if (_mapObject) _mapObject->revertMovable();
        // A tutorial step may wait for the construction.
        if (TutorialMgr::instance()->isPlay()) TutorialMgr::instance()->actionNextEvent(0);
        close();
    }
    showTimeRow(false);
}

void MapObjectEditUI::showTimeRow(bool shown) { CommonUtil::setVisible(_time, shown); }

void MapObjectEditUI::setRemainTime(int64_t remaining) {
    if (!_time) return;
    // Shown again on each tick, because an earlier countdown that ran out has hidden the row.
    showTimeRow(true);
    CommonUtil::setString(_time, TimeUtil::toString(static_cast<int>(remaining)));
}

// The full width is the one measured at load, not the gauge's present width, which changes as the
// countdown runs.
void MapObjectEditUI::setGauge(int64_t remaining) {
    CommonUtil::setGaugeWidth(_timeGauge, remaining, _totalTime, kGaugeMinWidth, _fullGaugeSize.width);
}

// --- buttons -------------------------------------------------------------------------------------------------

void MapObjectEditUI::onOk(engine::Ref*) {
    // The confirmation may close the bar, which lets the object go.
    engine::RefPtr<MapObject> object = _mapObject;
    // A confirmed move needs nothing more here. A refused one leaves the bar open and only shows
    // the toast, so the player can go on moving the object.
    if (!object || object->confirmMovable()) return;
    showToast(*object, "INVALID_POSITION");
}

void MapObjectEditUI::showToast(MapObject& object, const char* key) {
    if (InfoUI* info = InfoUI::createByCCB(false))
        info->show(object.getOutputPos() + engine::Vec2(0.f, kInvalidToastRise), STR::getUIText(key), false);
}

// Puts the object back before asking the stage to close the bar. With no object held it does
// nothing at all, not even close.
void MapObjectEditUI::onCancel(engine::Ref*) {
    engine::RefPtr<MapObject> object = _mapObject;
    if (!object) return;
    object->revertMovable();
    if (StageTown* stage = StageTown::instance()) stage->closeMapObjectEditUI();
}

void MapObjectEditUI::onInventory(engine::Ref*) {}

// The common gate before storing and selling. It returns null both when there is no record and
// when `allowed` says no, but only the second case calls `refuse`; callers therefore need just a
// null check and show no message themselves. The check and the refusal are passed as member
// pointers so that each action brings its own pair.
const TbObject* MapObjectEditUI::recordToStoreOrSell(const std::string& logText,
                                                     bool (MapObjectEditUI::*allowed)(const TbObject&) const,
                                                     void (MapObjectEditUI::*refuse)()) {
    // The text goes in as an argument of "%s", so a percent sign in it is not read as a format.
    ScreenLog::getInstance()->log(ScreenLog::LEVEL_INFO, "%s", logText.c_str());
    engine::log("%s", logText.c_str());
    const TbObject* record = _mapObject ? _mapObject->getTbObject() : nullptr;
    if (record && !(this->*allowed)(*record)) {
        (this->*refuse)();
        return nullptr;
    }
    return record;
}

void MapObjectEditUI::refuseKeep() { openErrorMessage(); }

bool MapObjectEditUI::mayKeep(const TbObject& record) const { return record.isStorable(); }

bool MapObjectEditUI::maySell(const TbObject& record) const { return record.isSellable(); }

void MapObjectEditUI::onKeep(engine::Ref*) {
    const TbObject* record = recordToStoreOrSell("keep", &MapObjectEditUI::mayKeep, &MapObjectEditUI::refuseKeep);
    if (!record) return;
    // The callback runs only once the player answers, so it holds a reference that keeps the bar
    // alive until then.
    engine::RefPtr<MapObjectEditUI> self(this);
    openMessage(make_string::format(STR::getUIText("STORE_POPUP_TEXT"), objectName(*record)),
                MsgBox::TYPE_OK_CANCEL, engine::CallFunc::create([self] { self->doKeep(); }));
}

void MapObjectEditUI::onFlip(engine::Ref*) {
    if (_mapObject) _mapObject->setFlip(!_mapObject->isFlipped());
}

void MapObjectEditUI::onDelete(engine::Ref*) {
    const TbObject* record = recordToStoreOrSell(std::string(_form.logName) + "::onDelete", &MapObjectEditUI::maySell,
                                                 &MapObjectEditUI::refuseSale);
    if (record) offerSale(*record);
}

void MapObjectEditUI::refuseSale() { openErrorMessage(); }

void MapObjectEditUI::showErrorMessage() {
    if (StageTown* stage = StageTown::instance())
        stage->showMessage(STR::getUIText("ERROR_OCCURRED"), MsgBox::TYPE_OK, "", 0.f);
}

// A record named Mill on an object of level 3 gives "Mill Lv.3"; with no object held, the name
// stands alone.
std::string MapObjectEditUI::nameWithLevel(const TbObject& record) const {
    std::string name = record.getOneLineName();
    if (_mapObject) name += " Lv." + std::to_string(_mapObject->getLevel());
    return name;
}

// Asks through the sale popup instead of a message box; its callback leads to the same sellObject.
// With no building nothing opens and nothing is sold. The callback and the building are set before
// the popup opens.
void MapObjectEditUI::offerSaleInPopup(Building* building) {
    ToyBuildingSalePopup* popup = building ? ToyBuildingSalePopup::createByCCB() : nullptr;
    if (!popup) return;
    engine::RefPtr<MapObjectEditUI> self(this);
    popup->setSelector(engine::CallFunc::create([self] { self->sellObject(); }));
    popup->setBuilding(building);
    if (StageTown* stage = StageTown::instance()) stage->addScreen(popup, ZLayer::kPopup);
    popup->open();
}

// The question quotes the first coin price of the record. A record without a coin price gets the
// general wording, with no amount.
void MapObjectEditUI::offerSale(const TbObject& record) {
    std::string message = STR::getUIText("SELL_ITEM_POPUP_CONFIRM");
    if (const Price* coins = firstCurrencyPrice(record.getSellPrices(), CURRENCY_COIN))
        message = make_string::format(STR::getUIText("SELL_CONFIRM_TEXT"), coins->value);
    engine::RefPtr<MapObjectEditUI> self(this);
    openMessage(message, MsgBox::TYPE_OK_CANCEL, engine::CallFunc::create([self] { self->sellObject(); }));
}

// The move is undone and the bar closed before the finish-now offer; the remembered building outlives
// the close.
void MapObjectEditUI::onGem(engine::Ref*) {
    onCancel(nullptr);
    CommonFinishPopup* popup = CommonFinishPopup::createByCCB();
    StageTown* stage = StageTown::instance();
    if (!popup || !stage) return;
    // hideUI finds the popup by this tag and closes it. Adding it after the cancel matters: added
    // earlier, it could be taken down again by the bar's own close.
    stage->addScreen(popup, ZLayer::kPopup, StageTag::kCommonFinish);
    popup->start(_building);
    // An offer that did not open (no building to finish) would only stay hidden on the stage.
    if (!popup->isOpen()) popup->removeFromParentAndCleanup(true);
}

void MapObjectEditUI::onInfo(engine::Ref*) {
    MapObject* object = _mapObject.get();
    StageTown* stage = StageTown::instance();
    if (!object || !stage) return;
    // The record and level are read before onCancel, because the cancel can let go of the object
    // this raw pointer refers to.
    stage->openCommonFacilityInfoPopup(object->getTbObject(), object->getLevel());
    onCancel(nullptr);
}

// Runs when the question is answered, so the object, its record and the stage are checked afresh.
// Tracking, the store request, the inventory change and the effect all read from the object, so
// its removal comes last.
void MapObjectEditUI::doKeep() {
    engine::RefPtr<MapObject> object = _mapObject;
    StageTown* stage = StageTown::instance();
    const TbObject* record = object ? object->getTbObject() : nullptr;
    if (!record || !stage) return;
    beforeLeaving(*object);
    TDManager::instance()->trackAddArchive(record->getId(), record->getTypeName(), record->getOneLineName(),
                                           object->getLevel());
    object->doCommObjectKeep();
    InventoryMgr::instance()->adjustObjectCount(record->getId(), object->getLevel(), object->getSlotCount(), -1, 1, 0);
    stage->showStorageEffect(object->getOutputPos(), "OBJECT", record->getId(), 1, 0.f);
    takeObjectOffTheMap();
}

// Runs from the confirmation of either sale question. An object without a record is still taken
// off the map, but nothing is tracked, sent or paid for it.
void MapObjectEditUI::sellObject() {
    engine::RefPtr<MapObject> object = _mapObject;
    StageTown* stage = StageTown::instance();
    if (!object || !stage) return;
    beforeLeaving(*object);
    if (const TbObject* record = object->getTbObject()) {
        TDManager::instance()->trackItemSell(record->getId(), record->getTypeName(), "EditUI");
        sendSale(*object);
        InventoryMgr::instance()->adjustObjectCount(record->getId(), object->getLevel(), object->getSlotCount(), -1, 0,
                                                    -1);
        // Taken while the object is still on the map; the coins fly from here.
        const engine::Vec2 from = NodeUtil::worldPositionOf(object.get());
        float delay = 0.f;
        int total = 0;
        // Only coin prices pay out; any other kind is reported and skipped without using up a
        // delay step. Coin prices of 100 and 50 start flights at delays 0 and 0.3 and add up to
        // 150.
        for (const Price& price : record->getSellPrices()) {
            if (!isCurrencyPrice(price, CURRENCY_COIN)) {
                GAME_FAILED_CHECK("Unsupported price type.");
                continue;
            }
            stage->showCoinEffect(from, price.value, delay, true);
            delay += kCoinFlightGap;
            total += price.value;
        }
        // The prices are reported as one reward with their sum, and a sale that brought no coins
        // is not reported.
        if (total > 0)
            TDManagerHelper::trackRewardGet(TDManagerHelper::RewardData(1, CURRENCY_COIN, total),
                                            TDManager::REASON_BUILDING_SALE);
    }
    takeObjectOffTheMap();
}

void MapObjectEditUI::sendSale(MapObject& object) { Comm::instance()->tbObjectDecoSell(object.getClientActionId()); }

// The last step of storing and selling. _mapObject must be set, since it is used without a check;
// both callers make sure of that. The local reference keeps the object alive through its removal
// and the closing of the bar, either of which could drop the last other one.
void MapObjectEditUI::takeObjectOffTheMap() {
    engine::RefPtr<MapObject> object = _mapObject;
    // The building is not held: one that leaves the map is not offered for finishing later.
    if (_building == object.get()) _building = nullptr;
    object->showEditGuide(false);
    object->showEditPrice(false);
    object->removeFromMap();
    forgetObject(*object);
    if (StageTown* stage = StageTown::instance()) {
        stage->resetFocusedLayer();
        stage->closeMapObjectEditUI();
    }
    // The close may have cleared this already, or kept it if _form says so. The comparison clears
    // only the removed object, not another one set in the meantime.
    if (_mapObject.get() == object.get()) _mapObject = nullptr;
}

// --- layout --------------------------------------------------------------------------------------------------

bool MapObjectEditUI::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    if (UI_BIND_MEMBER(target, memberName, node, "grade", _grade)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "point", _point)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "deco_point", _decoPoint)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "name", _name)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "time", _time)) return true;
    // The gauge's name in the layout comes from _form, so bars with differently named gauges can
    // share this binding.
    if (UI_BIND_MEMBER(target, memberName, node, _form.timeBarMember, _timeGauge)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "cost_gem_count", _costGemCount)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_node", _priceNode)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "price_icon", _priceIcon)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "cost_btn", _costBtn)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "okBtn", _okBtn)) return true;
    return false;
}

engine::SEL_MenuHandler MapObjectEditUI::onResolveCCBCCMenuItemSelector(engine::Ref* target, const char* selectorName) {
    return UI_BIND_MENU_SELECTORS(target, selectorName, {{"onOk", menu_selector(MapObjectEditUI::onOk)},
                                                         {"onCancel", menu_selector(MapObjectEditUI::onCancel)},
                                                         {"onInven", menu_selector(MapObjectEditUI::onInventory)},
                                                         {"onKeep", menu_selector(MapObjectEditUI::onKeep)},
                                                         {"onFlip", menu_selector(MapObjectEditUI::onFlip)},
                                                         {"onDelete", menu_selector(MapObjectEditUI::onDelete)},
                                                         {"onGem", menu_selector(MapObjectEditUI::onGem)}});
}

// Records the gauge's full size as laid out. This has to happen before the first setGauge, which
// resizes the gauge and would otherwise make a shortened width the new maximum.
void MapObjectEditUI::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (_timeGauge) _fullGaugeSize = _timeGauge->getPreferredSize();
}

// Every touch counts as being on the bar, wherever it lands.
bool MapObjectEditUI::isBoardTouched(engine::Touch*) { return true; }

engine::Vec2 MapObjectEditUI::okButtonWorldPos() const { return NodeUtil::worldPositionOf(_okBtn); }

engine::Vec2 MapObjectEditUI::gemButtonWorldPos() const { return NodeUtil::worldPositionOf(_costBtn); }
