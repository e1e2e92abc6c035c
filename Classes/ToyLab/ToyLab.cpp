/*
 * Runs a toy lab on the town map: two owned toys are crossed over time into a toy ball, and the
 * state of _crossInfo decides what the lab shows and what a tap does. setCrossInfo() stores a
 * cross and refresh() brings figures, ball, icon, gauge and timeline in line with it. A paid skip
 * goes through confirmCrossSkip(), completeComposite() and a timeline back to refresh().
 * Collecting goes through receiveToyComposite() and a timeline to doneMoveAniCallback(), which
 * tells the server, hands over the ball and clears the cross.
 */
#include "ToyLab/ToyLab.h"

#include <climits>

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/STR.h"
#include "Frame/SoundMgr.h"
#include "Toy/Toy.h"
#include "Toy/ToyFigure.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuilding.h"
#include "ToyFactory/ToyFactory.h"
#include "ToyLab/ToyLabCrossSkipConfirmPopup.h"
#include "ToyLab/ToyLabCrossUI.h"
#include "ToyLab/ToyLabEditUI.h"
#include "ToyLab/ToyLabMgr.h"
#include "TownObject/MapObjectToyball.h"
#include "Town/ObjectBalloon.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/JellButtonParticle.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTween.h"
#include "engine/layout/AnimationManager.h"

namespace {

// Marks the toy figure on its holder, so addToy() sees that one is there and removeToy() finds it.
constexpr int kFigureTag = 1;
constexpr int kInstantFinishGameEvent = 5;

int64_t now() { return EnvMgr::instance()->getCurrentTime(); }

// The lab still on the map by its client action id: a popup's callback never reaches a lab that went.
ToyLab* labOnMap(int64_t clientActionId) {
    // Null when there is no stage or map, when the id is gone, or when it belongs to an object
    // that is not a lab.
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    return map ? dynamic_cast<ToyLab*>(map->getMapObject(clientActionId)) : nullptr;
}

const TbItem* resultItemOf(const ToyCrossInfo& info) { return DataMgr::instance()->getTbItem(info.resultToyBallId); }

// The toy factory of that id still on the map when it can take a ball now, or null.
ToyFactory* takingFactory(int64_t clientActionId) {
    StageTown* stage = StageTown::instance();
    ToyFactory* factory = stage ? stage->toyFactoryOnMap(clientActionId) : nullptr;
    return factory && factory->isOpened() && !factory->isFull() ? factory : nullptr;
}

// One more of the ball in the storage, told with the message of that key and the storage's new mark.
void storeToyball(const TbItem& item, const char* messageKey) {
    // The count goes up even without a stage; only the message and the mark need one.
    InventoryMgr::instance()->increaseItemCount(item.getId(), 1);
    if (StageTown* stage = StageTown::instance()) {
        stage->showMessage(STR::getUIText(messageKey), 0, "", 0.f);
        stage->showStorageNewMark(true);
    }
}

engine::Action* holderBounce() {
    // The moves cancel out (8 - 8 + 4 - 4 = 0), so a holder ends where it began, after 0.18
    // seconds. Each call makes a new action, as one action cannot run on two nodes.
    return engine::Sequence::create(engine::MoveBy::create(0.05f, engine::Vec2(0.f, 8.f)),
                                    engine::MoveBy::create(0.05f, engine::Vec2(0.f, -8.f)),
                                    engine::MoveBy::create(0.04f, engine::Vec2(0.f, 4.f)),
                                    engine::MoveBy::create(0.04f, engine::Vec2(0.f, -4.f)), nullptr);
}

}  // namespace

// Registers itself on construction, so the manager knows the lab created last.
ToyLab::ToyLab() { ToyLabMgr::instance()->setToyLab(this); }

ToyLab::~ToyLab() {
    // Withdraws only its own registration: a newer lab may have replaced it. The instance is asked
    // for first, so that a manager already gone is not called up again during shutdown.
    if (ToyLabMgr::hasInstance() && ToyLabMgr::instance()->getToyLab() == this) ToyLabMgr::instance()->setToyLab(nullptr);
    // A lab that never left the scene may go with the stage itself: its gauge only forgets it here.
    if (_crossGauge) _crossGauge->hideUI();
}

// --- cross state ---------------------------------------------------------------------------------------------

void ToyLab::setCrossInfo(const ToyCrossInfo& info) {
    // Changes the data alone; the figures, icon and gauge keep showing the old cross until
    // refresh() runs.
    _crossInfo.clear();
    _crossInfo = info;
}

// Each step asks for the state itself and copes with what is already on display, so this can be
// called again after any change of the cross or once its time has run out.
void ToyLab::refresh() {
    updateToys();
    updateToyball();
    updateIcon();
    updateCrossGauge();
    doNextAni();
}

void ToyLab::updateToys() {
    switch (getState()) {
        case TOYLAB_STATE_NONE:
            // After a clear() these ids are 0, so this takes away the figures but can no longer
            // find the crossed toys. That is why doneMoveAniCallback() releases the toys before it
            // clears.
            removeToy(_leftToy, _crossInfo.toyClientActionId1, now());
            removeToy(_rightToy, _crossInfo.toyClientActionId2, now());
            return;
        case TOYLAB_STATE_CROSSING:
        case TOYLAB_STATE_FINISHED:
            // Finished toys stay on display as well, until the ball is collected. The left figure
            // is mirrored, the right one is not.
            addToy(_leftToy, _crossInfo.toyId1, _crossInfo.toyClientActionId1, true);
            addToy(_rightToy, _crossInfo.toyId2, _crossInfo.toyClientActionId2, false);
            return;
    }
    // Reached only by a value outside the enum, since each named state returns above.
    GAME_FAILED_CHECK("invalid TOYLAB_STATE in ToyLab::updateToys.");
}

void ToyLab::updateToyball() {
    if (getState() != TOYLAB_STATE_FINISHED || !_toyball) return;
    // Raises the ball's parent above its siblings, so the finished ball is not drawn behind them.
    if (engine::Node* parent = _toyball->getParent()) parent->setLocalZOrder(INT_MAX);
    _toyball->setToyball(_crossInfo.resultToyBallId);
}

void ToyLab::updateIcon() {
    // A neighbour's lab gets no icon, so its state cannot be acted on from there.
    if (EnvMgr::instance()->amINeighborHome()) return;
    // Made on first need and kept; later calls only switch its visibility and animation. Without
    // an anchor or layout the next refresh tries again.
    if (!_icon) {
        engine::Node* anchor = getUiPosNode();
        if (!anchor) return;
        _icon = ObjectBalloon::createByCCB<ObjectBalloon>("ToyLabIcon", "toy_lab_object_reward.ccbi");
        if (!_icon) return;
        anchor->addChild(_icon);
    }
    switch (getState()) {
        case TOYLAB_STATE_CROSSING:
            _icon->setVisible(true);
            _icon->playAni("work");
            return;
        case TOYLAB_STATE_FINISHED:
            _icon->setVisible(true);
            _icon->playAni("completed");
            return;
        case TOYLAB_STATE_NONE:
            _icon->setVisible(false);
            return;
    }
}

void ToyLab::updateCrossGauge() {
    StageTown* stage = StageTown::instance();
    // The gauge exists only during a cross. In any other state it is told to hide, taken off the
    // stage and forgotten, so that a later cross makes a new one.
    if (getState() != TOYLAB_STATE_CROSSING || !stage) {
        if (!_crossGauge) return;
        _crossGauge->hideUI();
        _crossGauge->removeFromParentAndCleanup(true);
        _crossGauge = nullptr;
        return;
    }
    if (!_crossGauge) {
        ToyLabCrossGauge* gauge = ToyLabCrossGauge::createByCCB();
        if (!gauge) return;
        _crossGauge = gauge;
        // The gauge becomes a child of the stage and not of the lab, so it does not go with the
        // lab by itself; onExit() has to remove it.
        stage->addScreen(gauge, ZLayer::kHud);
    }
    _crossGauge->setNodePos(getUiPosNode());
    // Done on each refresh, for an existing gauge too, so new start and end times reach it.
    _crossGauge->showUI(this, _crossInfo.startTime, _crossInfo.completeTime);
    // The gauge takes over the edit bar's visibility as it is now; visibleCrossGauge() changes it
    // later.
    if (ToyLabEditUI* bar = stage->getToyLabEditUI()) _crossGauge->setVisibleUI(bar->isVisible());
}

void ToyLab::visibleCrossGauge(bool visible) {
    if (getState() == TOYLAB_STATE_CROSSING && _crossGauge) _crossGauge->setVisibleUI(visible);
}

void ToyLab::addToy(engine::Node* holder, int toyId, int64_t toyClientActionId, bool mirrored) {
    const TbToy* record = DataMgr::instance()->getTbToy(toyId);
    Toy* owned = ToyMgr::instance()->getToyFromClientActionId(toyClientActionId);
    // All three are needed: the row for the figure's looks, the owned toy for its level and
    // building, the holder to carry it. If one is missing the toy is not marked as crossing
    // either.
    if (!holder || !record || !owned) return;
    // A figure already on the holder is kept, so repeated refreshes do not stack figures or
    // restart the idle animation.
    if (!dynamic_cast<Toy*>(holder->getChildByTag(kFigureTag))) {
        if (Toy* figure = ToyFigure::create(*record, owned->getLevel(), ToyFigure::Pose::Still)) {
            if (mirrored) figure->reverseScaleToLeft();
            figure->animateIdle2();
            holder->addChild(figure, 0, kFigureTag);
        }
    }
    // Outside the figure check, so the building learns of the cross even when the figure was
    // already there.
    if (ToyBuilding* building = owned->getBuilding()) building->setToyCross(owned, true, 0);
}

void ToyLab::removeToy(engine::Node* holder, int64_t toyClientActionId, int64_t time) {
    // The figure and the owned toy are handled apart: a missing holder does not stop the building
    // from getting its toy back, and a toy no longer found does not keep the figure on display.
    if (holder) {
        if (auto* figure = dynamic_cast<Toy*>(holder->getChildByTag(kFigureTag))) figure->removeFromParentAndCleanup(true);
    }
    Toy* owned = ToyMgr::instance()->getToyFromClientActionId(toyClientActionId);
    if (owned && owned->getBuilding()) owned->getBuilding()->setToyCross(owned, false, time);
}

// --- what the player does ------------------------------------------------------------------------------------

void ToyLab::moveStart() {
    StageTown* stage = StageTown::instance();
    if (stage) stage->setFocusedLayer(this);
    setMovable();
}

void ToyLab::showCrossUI(bool repeat) {
    // A finished lab still holds its ball, so no new cross is offered; the lab goes into its
    // movable state instead.
    if (getState() == TOYLAB_STATE_FINISHED) {
        moveStart();
        return;
    }
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // One cross screen at a time: an open one is found by its tag and closed before the new one is
    // added under the same tag.
    if (auto* open = dynamic_cast<ToyLabCrossUI*>(stage->getChildByTag(StageTag::kToyLabCross))) open->close();
    ToyLabCrossUI* screen = ToyLabCrossUI::createByCCB();
    if (!screen) return;
    stage->addScreen(screen, ZLayer::kPopup, StageTag::kToyLabCross);
    // The lab and the repeat flag are handed over before open(), so the screen has them when it
    // opens.
    screen->setMapObject(this);
    screen->setRepeat(repeat);
    screen->open();
}

void ToyLab::showCrossSkipConfirmPopup() {
    StageTown* stage = StageTown::instance();
    ToyLabCrossSkipConfirmPopup* popup = stage ? ToyLabCrossSkipConfirmPopup::createByCCB() : nullptr;
    if (!popup) return;
    stage->addScreen(popup, ZLayer::kPopup);
    popup->setCrossInfo(_crossInfo);
    // Captures the id and not this: the lab may leave the map while the popup is open, and the
    // callback then does nothing.
    popup->setConfirmCallFunc([labId = getClientActionId()](int price) {
        if (ToyLab* lab = labOnMap(labId)) lab->confirmCrossSkip(price);
    });
    popup->open();
}

void ToyLab::onClickCrossGauge() {
    showCrossSkipConfirmPopup();
    confirmMovable();
}

void ToyLab::confirmCrossSkip(int shownPrice) {
    // Asked again here, since the cross may have finished by itself while the popup was open, and
    // a finished one must not be paid for.
    if (getState() != TOYLAB_STATE_CROSSING || EnvMgr::instance()->amINeighborHome()) return;
    // The player pays the price that was shown, not the lower one that time may have brought
    // since. It therefore only has to lie in [1, G]: with G = 50, a shown 35 passes and 0 or 51 is
    // refused.
    if (_crossInfo.getSkipPrice() == 0 || shownPrice < 1 || shownPrice > _crossInfo.skipGemBase) {
        GameLog::error("ToyLab %lld: the skip has no price (%d shown).", static_cast<long long>(getClientActionId()),
                       shownPrice);
        return;
    }
    StageTown* stage = StageTown::instance();
    InventoryMgr* inventory = InventoryMgr::instance();
    const int held = inventory->getCurrency(CURRENCY_GEM);
    if (held < shownPrice) {
        // Offers just what is lacking: with 30 gems held and a price of 45, the offer is for 15.
        if (stage) stage->openBuyCurrencyUI(CURRENCY_GEM, shownPrice - held);
        return;
    }
    // Taken once, so the server and the local record get the same finishing time.
    const int64_t at = now();
    // The server takes the gems with the action: without it queued nothing is paid.
    if (!Comm::instance()->toyCompositeCompleteCost(getClientActionId(), at, shownPrice)) {
        GameLog::error("ToyLab %lld: the skip was not queued.", static_cast<long long>(getClientActionId()));
        return;
    }
    if (stage) stage->showPacketLoading(false, true);
    // On failure the method ends here, with the complete time unchanged and no finishing sequence
    // started.
    if (!ToyLabMgr::takeQueuedPrice(CURRENCY_GEM, shownPrice, "ToyLab skip")) return;
    if (stage) stage->refreshHUD(false);
    TDManager::instance()->trackResourceChange(
        TDManager::RESOURCE_COST, TDManager::REASON_TOY_CROSSING_INSTANT,
        {{CommonUtil::replaceCurrencyType2Str(CURRENCY_GEM), shownPrice, inventory->getCurrency(CURRENCY_GEM)}});
    AdjustCaller::instance()->sendGameEvent(kInstantFinishGameEvent);
    if (JellButtonParticle* burst = JellButtonParticle::createByCCB()) burst->play(this, shownPrice);
    // Finishes the cross locally: the server time is no longer below the complete time, so
    // getState() turns to finished. This must come before completeComposite(), whose
    // updateToyball() shows the ball in that state alone.
    _crossInfo.completeTime = at;
    completeComposite(true);
}

void ToyLab::completeComposite(bool instant) {
    ToyMgr* toys = ToyMgr::instance();
    const Toy* first = toys->getToyFromClientActionId(_crossInfo.toyClientActionId1);
    const Toy* second = toys->getToyFromClientActionId(_crossInfo.toyClientActionId2);
    // The end is tracked only when both toys are still found. The length is the time actually
    // spent: a cross begun at 1000 and skipped at 1600 reports 600, however long it was planned.
    if (first && second) {
        TDManager::CombieInfo left;
        TDManager::CombieInfo right;
        left.setInfo(first, 1);
        right.setInfo(second, 2);
        TDManager::instance()->trackToyLabCombieEnd(_crossInfo.completeTime - _crossInfo.startTime, instant, left, right);
    }
    updateToyball();
    updateIcon();
    // Ball and icon change at once; the full refresh waits for the timeline, as its doNextAni()
    // would start another one over it.
    runTimelineThen("done_change", &ToyLab::doneChangeAniCallback);
}

void ToyLab::doneChangeAniCallback() {
    if (StageTown* stage = StageTown::instance()) stage->hidePacketLoading();
    // The callback belongs to the manager, not to one timeline. Left in place, it would fire again
    // when the timeline started by refresh() ends.
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    refresh();
}

void ToyLab::receiveToyComposite() {
    StageTown* stage = StageTown::instance();
    // Repeats the state check of its callers and adds the one for a neighbour's home, where
    // nothing may be collected.
    if (!stage || getState() != TOYLAB_STATE_FINISHED || EnvMgr::instance()->amINeighborHome()) return;
    const TbItem* item = resultItemOf(_crossInfo);
    if (!item) {
        GameLog::error("ToyLab %lld: the cross result %d has no item row.", static_cast<long long>(getClientActionId()),
                       _crossInfo.resultToyBallId);
        return;
    }
    // The target is chosen before anything is sent: a ball above the player's level goes to the storage.
    _receiveToStorage = item->getUnlockUserLevel() > InventoryMgr::instance()->getLevel();
    // 0 stands for no factory; it stays so when the ball is bound for the storage.
    _receiveTarget = 0;
    if (!_receiveToStorage) {
        ToyFactory* factory = stage->getValidToyFactory();
        if (!factory) {
            // Nothing has been sent or changed yet, so the lab keeps its finished ball and can be
            // tapped again. Both answers to the alert lead back to moving the lab, looked up by id
            // in case it has gone.
            const int64_t labId = getClientActionId();
            const auto back = [labId] {
                if (ToyLab* lab = labOnMap(labId)) lab->moveStart();
            };
            stage->showAlertObject(TbObject::TOY_FACTORY, STR::getUIText("TOY_FACTORY_NO_SLOT_POPUP_TITLE"),
                                   STR::getUIText("TOY_FACTORY_NO_SLOT_POPUP_TEXT"), COLOR_ALL, false,
                                   engine::CallFunc::create(back), engine::CallFunc::create(back));
            return;
        }
        // Kept as an id, since the factory may leave the map before the timeline ends.
        _receiveTarget = factory->getClientActionId();
    }
    // With the icon hidden, a second tap during the move cannot reach it.
    if (_icon) _icon->setVisible(false);
    stage->showPacketLoading(false, false);
    runTimelineThen("done_move", &ToyLab::doneMoveAniCallback);
}

void ToyLab::doneMoveAniCallback() {
    StageTown* stage = StageTown::instance();
    if (stage) stage->hidePacketLoading();
    if (engine::AnimationManager* manager = getAnimationManager()) manager->clearAnimationCompletedCallback();
    // One time for the whole handover, so the server and both toys' buildings get the same value.
    const int64_t at = now();
    // The chosen factory may have filled up or gone during the move: another free one takes the ball, else
    // it goes to the storage; the server is told which.
    ToyFactory* factory = nullptr;
    // A ball meant for the storage from the start skips this search, even if a factory has a free
    // slot by now.
    if (!_receiveToStorage) {
        factory = takingFactory(_receiveTarget);
        if (!factory && stage) factory = stage->getValidToyFactory();
    }
    // Tells the two ways into the storage apart, so the message names the right reason: no free
    // slot, or a level still too low.
    const bool noSlot = !_receiveToStorage && !factory;
    // Factory id 0 tells the server that the ball goes to the storage. Sent before the ball is
    // placed locally, so both follow the same choice.
    Comm::instance()->toyCompositeReceive(getClientActionId(), factory ? factory->getClientActionId() : 0, at);
    // The choice is used up; reset so that the next collection starts from none.
    _receiveTarget = 0;
    _receiveToStorage = false;
    if (const TbItem* item = resultItemOf(_crossInfo)) {
        if (!factory) {
            storeToyball(*item, noSlot ? "TOYBALL_STORE_POPUP_TEXT_NO_SLOT" : "TOYBALL_STORE_POPUP_TEXT_UNLOCK_LEVEL");
        } else if (!makeToyballIn(*item, *factory)) {
            // The restart is already under way, so the cross is left as it stands and no refresh
            // follows.
            return;
        }
    }
    // Must come before the clear, which sets both toy ids to 0 and would leave the toys marked as
    // crossing in their buildings.
    removeToy(_leftToy, _crossInfo.toyClientActionId1, at);
    removeToy(_rightToy, _crossInfo.toyClientActionId2, at);
    _crossInfo.clear();
    refresh();
}

bool ToyLab::makeToyballIn(const TbItem& item, ToyFactory& factory) {
    // Not checked for null: a factory is passed in only when it was found through the stage.
    StageTown* stage = StageTown::instance();
    TDManager::instance()->setPreCalledClassName("P6ToyLab");
    if (stage->makeToy(const_cast<TbItem*>(&item), &factory, true)) return true;
    // The server has the ball in that factory: only its figures, read again, hold it now.
    stage->logAndRestart("ToyLab " + std::to_string(getClientActionId()) + ": toy ball " + std::to_string(item.getId()) +
                             " could not be made in factory " + std::to_string(factory.getClientActionId()) + ".",
                         "");
    return false;
}

void ToyLab::onIconTouch() {
    // The icon stands for the next step: collect a finished ball, or offer the skip of a running
    // cross. An idle lab hides its icon.
    switch (getState()) {
        case TOYLAB_STATE_FINISHED: receiveToyComposite(); return;
        case TOYLAB_STATE_CROSSING: showCrossSkipConfirmPopup(); return;
        case TOYLAB_STATE_NONE: return;
    }
}

void ToyLab::runTimelineThen(const char* timeline, void (ToyLab::*then)()) {
    engine::AnimationManager* manager = getAnimationManager();
    // A missing manager or timeline must not stall the flow: the follow-up runs at once, so the
    // loading layer is still taken down and the cross still moves on.
    if (!manager || manager->getSequenceId(timeline) < 0) {
        GAME_FAILED_CHECK("invalid animation name.");
        (this->*then)();
        return;
    }
    // Set before the timeline starts, so its end cannot be missed.
    manager->setAnimationCompletedCallback(this, static_cast<engine::SEL_CallFunc>(then));
    manager->runAnimationsForSequenceNamed(timeline);
}

// --- map object ----------------------------------------------------------------------------------------------

void ToyLab::onExit() {
    // The gauge sits on the stage and would outlive the lab there, following a node that has gone;
    // it is removed before the base class leaves.
    if (_crossGauge) {
        _crossGauge->hideUI();
        _crossGauge->removeFromParentAndCleanup(true);
        _crossGauge = nullptr;
    }
    Building::onExit();
}

bool ToyLab::quonTouchBegan(engine::Touch* touch) {
    // A lab already taken off the map takes no touch.
    if (!getParent()) return false;
    return Building::quonTouchBegan(touch);
}

bool ToyLab::quonTouchEnded(engine::Touch* touch) {
    if (!touch) return false;
    // The icon comes before the building: a touch ending on it acts on the cross and is used up.
    // While the lab is movable the icon is passed over, so that placing it does not collect or
    // skip.
    if (!inMovable() && _icon && _icon->isVisible() && _icon->isSelected(touch->getLocation())) {
        onIconTouch();
        return true;
    }
    return Building::quonTouchEnded(touch);
}

bool ToyLab::isSelected(const engine::Vec2& point) {
    // The icon widens the touch area beyond the building, so a tap on it reaches the lab at all.
    if (Building::isSelected(point)) return true;
    // While the lab is being moved only its own pixels count.
    if (isMoving()) return false;
    return _icon && _icon->isVisible() && _icon->isSelected(point);
}

void ToyLab::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    Building::onNodeLoaded(node, loader);
    // Remembers where the layout placed both holders' parents; setFlip() works from these values,
    // so they must be read before the first flip.
    if (_leftToyParent) _leftParentPos = _leftToyParent->getPosition();
    if (_rightToyParent) _rightParentPos = _rightToyParent->getPosition();
}

bool ToyLab::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // Each side has two nodes: the inner one carries the figure and is bounced and mirrored, the
    // outer one is moved when the lab is flipped.
    if (UI_BIND_MEMBER(target, memberName, node, "node_leftToy", _leftToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_leftToyParent", _leftToyParent)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_rightToy", _rightToy)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "node_rightToyParent", _rightToyParent)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "ccb_toyball", _toyball)) return true;
    return Building::onAssignCCBMemberVariable(target, memberName, node);
}

void ToyLab::onTouched(engine::Touch* touch) {
    // A tap on a finished lab collects the ball, the same as a tap on its icon; in the other
    // states the building's own handling applies.
    if (getState() == TOYLAB_STATE_FINISHED) {
        receiveToyComposite();
        return;
    }
    Building::onTouched(touch);
}

void ToyLab::bounce() {
    Building::bounce();
    // The figures are children of the holders and bounce along with them.
    if (_leftToy) _leftToy->runAction(holderBounce());
    if (_rightToy) _rightToy->runAction(holderBounce());
}

void ToyLab::doNextAni() {
    // Without a manager there is no timeline to run, and the lab simply stands still.
    if (!getAnimationManager()) return;
    switch (getState()) {
        case TOYLAB_STATE_NONE: runOwnTimeline("idle"); return;
        case TOYLAB_STATE_CROSSING: runOwnTimeline("work"); return;
        case TOYLAB_STATE_FINISHED: runOwnTimeline("done"); return;
    }
    GAME_FAILED_CHECK("invalid TOYLAB_STATE in ToyLab::doNextAni.");
}

void ToyLab::playTouchSound() {
    // An idle and a finished lab share the normal sound.
    SoundMgr::instance()->playEff(getState() == TOYLAB_STATE_CROSSING ? "toy_lab_working.mp3" : "toy_lab_normal.mp3", false);
}

void ToyLab::setFlip(bool flip) {
    Building::setFlip(flip);
    // Both sides swap places, counted from the remembered positions and not the current ones, so
    // setting the same flip twice changes nothing. With left at -40 and right at 40, a flip puts
    // left at 40 and right at -40.
    if (_leftToyParent) _leftToyParent->setPosition(flip ? _rightParentPos : _leftParentPos);
    if (_rightToyParent) _rightToyParent->setPosition(flip ? _leftParentPos : _rightParentPos);
    // Mirrors the holder, not the figure, so the left figure's own mirroring from addToy() is kept
    // and a figure added later is turned as well.
    if (_leftToy) _leftToy->setScaleX(flip ? -1.f : 1.f);
    if (_rightToy) _rightToy->setScaleX(flip ? -1.f : 1.f);
    if (_toyball) _toyball->setFlip(flip);
}
