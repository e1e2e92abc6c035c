/*
 * Takes a town building through two timed phases, its construction and its upgrades. Progress is
 * stored as end times compared with the current time: m_openableTime for the construction,
 * m_upgradableTime for an upgrade. Until the building is opened, a scaffold child replaces its
 * pictures and receives its taps, flips and animations. A step once a second notices that a time
 * is over, and a tap then opens the building or collects the upgrade. Paying gems moves the end
 * time to now and reports it to the server.
 */
#include "Building/Building.h"

#include <algorithm>

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "Adjust/TDManagerHelper.h"
#include "Building/UnderConstruction.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbObjectRecords.h"
#include "Data/TbObject.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Frame/SoundMgr.h"
#include "Town/ObjectBalloon.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "UI/AntiAliasHelper.h"
#include "UI/IconUtil.h"
#include "UI/JellButtonParticle.h"
#include "Util/CommonUtil.h"
#include "Util/NodeUtil.h"
#include "Util/make_string.h"
#include "engine/events/Touch.h"
#include "engine/layout/AnimationManager.h"
#include "engine/sprites/SpriteBatchNode.h"

namespace {

constexpr float kStepSeconds = 1.f;
constexpr int kFinishNowGameEvent = 22;
constexpr const char* kConstructionSound = "build_construction.mp3";

int64_t now() { return EnvMgr::instance()->getCurrentTime(); }

// The scaffold ignores orientation, so 2x1 and 1x2 share one. A size without its own, such as 3x2,
// gets the 3x3 scaffold and, outside edit mode, a failed check.
UnderConstruction::CONSTRUCTION_TYPE constructionTypeOf(int width, int height) {
    if (width == 1 && height == 1) return UnderConstruction::TYPE_1X1;
    if ((width == 2 && height == 1) || (width == 1 && height == 2)) return UnderConstruction::TYPE_2X1;
    if (width == 2 && height == 2) return UnderConstruction::TYPE_2X2;
    if (width == 3 && height == 3) return UnderConstruction::TYPE_3X3;
    if (width == 4 && height == 4) return UnderConstruction::TYPE_4X4;
    if (!EnvMgr::instance()->isEditMode()) GAME_FAILED_CHECK("Unknown or unavailable construction type!");
    return UnderConstruction::TYPE_3X3;
}

}  // namespace

Building::~Building() { unschedule(schedule_selector(Building::update)); }

// --- map object ------------------------------------------------------------------------------------------

bool Building::isSelected(const engine::Vec2& point) {
    // Before the opening the scaffold alone is tested, since the building's own pictures are
    // hidden.
    if (!m_isOpen && m_underConstruction) return NodeUtil::getSelected(m_underConstruction, point, nullptr);
    if (rewardBalloonShown() && m_rewardBalloon->isSelected(point)) return true;
    return MapObject::isSelected(point);
}

bool Building::quonTouchEnded(engine::Touch* touch) {
    if (!touch) return false;
    // A tap on the balloon collects the upgrade at once and is not passed on as a tap on the
    // building.
    if (rewardBalloonShown() && m_rewardBalloon->isSelected(touch->getLocation())) {
        m_selected = false;
        upgradeDone();
        hideToyPicture();
        return true;
    }
    return MapObject::quonTouchEnded(touch);
}

// An open building collects a finished upgrade or becomes movable. One under construction bounces
// its scaffold, then becomes movable while time remains or is opened when the time is over.
void Building::onTouched(engine::Touch*) {
    if (m_isOpen) {
        if (isUpgradeComplete()) {
            upgradeDone();
            hideToyPicture();
            return;
        }
        playTouchSound();
        setMovable();
        return;
    }
    // Must run before m_isOpen is set, because bounce animates the scaffold only while the
    // building is not open.
    bounce();
    if (!m_underConstruction) return;
    if (!isConstructionDone()) {
        SoundMgr::instance()->playEff(kConstructionSound, false);
        setMovable();
        return;
    }
    // The scaffold stays until its click animation ends; openBuilding then removes it and shows
    // the building.
    if (engine::AnimationManager* manager = m_underConstruction->getAnimationManager())
        manager->setAnimationCompletedCallback(this, callfunc_selector(Building::openBuilding));
    // Set at the tap and not at the animation's end, so a second tap in between takes the open
    // branch and does not send the opening again.
    m_isOpen = true;
    m_openedTime = now();
    doCommObjectOpen();
    showOpenCutscene();
}

void Building::onCreated() {
    // A linked decoration has no construction: all three times are equal and no scaffold is made.
    if (m_tbObject && m_tbObject->getType() == TbObject::DECORATION_LINK) {
        m_isOpen = true;
        m_openableTime = m_openedTime = m_regTime;
        return;
    }
    m_isOpen = false;
    // Registered at 1000 with a build time of 60, the building can be opened from 1060. Without
    // its table record it can be opened at once.
    m_openableTime = m_regTime + (m_tbObject ? m_tbObject->getBuildTime() : 0);
    showOwnPictures(false);
    createUnderConstruction();
    if (m_underConstruction) {
        runOnScaffold("build_new", isFlipped());
        setFlip(isFlipped());
    }
    scheduleStep();
}

void Building::onPoll() {
    m_isOpen = true;
    m_openedTime = now();
}

bool Building::deserialize(const Json::Value& value) {
    const bool read = MapObject::deserialize(value);
    m_isOpen = SafeJson::getBool(value, "is_open");
    m_openableTime = SafeJson::getInt64(value, "openable_time");
    m_openedTime = SafeJson::getInt64(value, "opened_time");
    // An open building needs an opening time and a closed one must have none; both other
    // combinations fail the check.
    if (m_isOpen == (m_openedTime == 0)) GAME_FAILED_CHECK("Building open info mismatch.");
    if (!m_isOpen) {
        showOwnPictures(false);
        createUnderConstruction();
        if (m_underConstruction) {
            if (isConstructionDone()) {
                runOnScaffold("complete_idle", isFlipped());
                // Tells the step that completion is already on show, so update does not play
                // "complete_change" after loading.
                m_completeShown = true;
            } else {
                runOnScaffold("build_idle", isFlipped());
            }
        }
    }
    m_isUpgrade = SafeJson::getBool(value, "is_upgrade");
    m_upgradableTime = SafeJson::getInt64(value, "upgradable_time");
    m_upgradedTime = SafeJson::getInt64(value, "upgraded_time");
    // The upgrade may have ended before loading, so the balloon and the end hook are caught up
    // here.
    if (isUpgradeComplete()) {
        setUpgradeReward();
        endUpgradeTime();
    }
    doNextAni();
    scheduleStep();
    return read;
}

engine::Vec2 Building::getOutputPos() {
    TownMapLayer* map = getMapLayer();
    if (!m_outputPosNode || !map) return MapObject::getOutputPos();
    return map->getObjectPosOnLayer(getPosition() + m_outputPosNode->getPosition());
}

void Building::bounce() {
    if (m_isOpen || !m_underConstruction) {
        MapObject::bounce();
        return;
    }
    if (isConstructionDone()) {
        runOnScaffold("complete_click", false);
        // A click on a finished scaffold counts as showing completion; otherwise the next step
        // would start "complete_change" over the click animation.
        m_completeShown = true;
    } else {
        runOnScaffold("build_click", isFlipped());
    }
}

void Building::setFlip(bool flip) {
    MapObject::setFlip(flip);
    if (!m_underConstruction) return;
    // The scaffold is mirrored by a negative scale; its flip animation is set only while building
    // is in progress.
    m_underConstruction->setScaleX(flip ? -1.f : 1.f);
    if (!isConstructionDone()) m_underConstruction->setFlipAni(flip);
}

// No node is offered while a scaffold stands, so callers must accept null.
engine::Node* Building::getUiPosNode() { return m_underConstruction ? nullptr : m_uiPosNode; }

void Building::startBling() {
    if (!m_underConstruction) {
        MapObject::startBling();
        return;
    }
    // With a scaffold, the shader goes on its batch node and not on the building's own pictures.
    // stopBling takes the same branch to undo it.
    if (engine::SpriteBatchNode* batch = m_underConstruction->getBatchNode()) registerShader(batch);
    schedule(schedule_selector(MapObject::onBling));
}

void Building::stopBling() {
    if (!m_underConstruction) {
        MapObject::stopBling();
        return;
    }
    if (engine::SpriteBatchNode* batch = m_underConstruction->getBatchNode()) unregisterShader(batch);
    unschedule(schedule_selector(MapObject::onBling));
    m_blingValue = 0.f;
}

void Building::onBling(float dt) {
    if (m_underConstruction) {
        stepBling(dt);
        sendBling(m_underConstruction->getBatchNode());
    }
    MapObject::onBling(dt);
}

int64_t Building::getRemainTime() const {
    if (isConstructionDone()) return 0;
    const int64_t remaining = m_openableTime - now();
    // The construction is not done here, so normally time remains. Zero or less means
    // m_openableTime was never set, or the clock moved between the two reads; the result is then
    // held at zero.
    if (remaining <= 0) GAME_FAILED_CHECK("Building remain time error.");
    return std::max<int64_t>(remaining, 0);
}

int Building::getFlashGem() {
    if (isConstructionDone() || !m_tbObject) return 0;
    // The full gem price falls with the time elapsed since registration, measured against the
    // build time.
    return CommonUtil::getFallingPrice(m_tbObject->getFlashGem(), now() - m_regTime, m_tbObject->getBuildTime());
}

int Building::getUpgradeFlashGem() const {
    const TbObjectUpgrade* next = nextUpgrade();
    if (!next) return 0;
    const int64_t remaining = m_upgradableTime - now();
    // Elapsed time is derived from what remains: an upgrade of 600 seconds with 450 left has run
    // for 150.
    return CommonUtil::getFallingPrice(next->flashPrice.value, next->upgradeTime - remaining, next->upgradeTime);
}

// --- construction ----------------------------------------------------------------------------------------

bool Building::isConstructionDone() const { return m_openableTime != 0 && m_openableTime <= now(); }

// Both conditions are needed: upgradeDone resets m_upgradableTime to zero, which on its own would
// count as a time long past.
bool Building::isUpgradeComplete() const { return m_isUpgrade && m_upgradableTime <= now(); }

int64_t Building::getTotalTime() {
    if (!m_tbObject) {
        GAME_FAILED_CHECK("Ill timed call.");
        return 0;
    }
    const TbObjectUpgrade* next = nextUpgrade();
    // During an upgrade the total is the upgrade's own; otherwise, or without a next level, it is
    // the build time.
    if (m_isUpgrade && next) return next->upgradeTime;
    return m_tbObject->getBuildTime();
}

int Building::getImgStep() const {
    if (!m_tbObject) return 0;
    const TbObjectUpgrade* current = DataMgr::instance()->getTbObjectUpgrade(m_tbObject->getId(), getLevel());
    return current ? current->imageStep : 0;
}

int Building::getNextImgStep() const {
    const TbObjectUpgrade* next = nextUpgrade();
    return next ? next->imageStep : 0;
}

int64_t Building::setOpenable() {
    m_openableTime = now();
    return m_clientActionId;
}

std::string Building::getOpenCutscenePath() const {
    if (!m_tbObject) return "";
    // Concatenated, not formatted: a resource code never becomes a format.
    return "build_cutscene/" + m_tbObject->getResourceCode() + "_%s.json";
}

// Without send only the local time moves; neither the server nor the event tracking hears of it.
void Building::unlock(bool send, int gems) {
    m_openableTime = now();
    if (!send) return;
    doCommObjectUnlock(gems);
    AdjustCaller::instance()->sendGameEvent(kFinishNowGameEvent);
}

void Building::finishConstructionWithGems(int gems, bool attributed) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    // A construction finished already (a first finish sent, the time over) has nothing left to pay for.
    if (isOpened() || isConstructionDone()) {
        GameLog::error("finishConstructionWithGems: the construction of %lld is over.",
                       static_cast<long long>(m_clientActionId));
        return;
    }
    InventoryMgr* inventory = InventoryMgr::instance();
    const int owned = inventory->getCurrency(CURRENCY_GEM);
    if (owned < gems) {
        // The per-second step keeps running: the construction still ends on its own time.
        revertMovable();
        // Asks for the missing gems only: a price of 30 with 12 owned opens the purchase for 18.
        stage->openBuyCurrencyUI(CURRENCY_GEM, gems - owned);
        stage->closeMapObjectEditUI();
        return;
    }
    // The scaffold's change to complete is played at the end of this method, so the step is no
    // longer needed for it.
    unschedule(schedule_selector(Building::update));
    confirmMovable();
    // Deducted before the tracking call below, which reports the balance left after the payment.
    inventory->addCurrency(CURRENCY_GEM, -gems, 0);
    stage->refreshHUD(false);
    if (m_tbObject) {
        TDManagerHelper::trackBuildingOpenSpeedUp(m_tbObject->getType(), gems, inventory->getCurrency(CURRENCY_GEM));
    }
    if (JellButtonParticle* burst = JellButtonParticle::createByCCB()) burst->play(this, gems);
    // Both branches move the end time and send the payment; only the attributed one also sends the
    // game event.
    if (attributed) {
        unlock(true, gems);
    } else {
        setOpenable();
        doCommObjectUnlock(gems);
    }
    stage->closeMapObjectEditUI();
    // Shows the finished scaffold, not the building, which still waits for a tap to open it.
    setVisibleUnderConstruction(true, false);
}

void Building::doCommObjectOpen() {
    if (!m_tbObject) return;
    if (m_tbObject->getType() == TbObject::DECORATION) {
        Comm::instance()->tbObjectDecoOpen(m_clientActionId);
    } else {
        Comm::instance()->tbObjectOpen(m_clientActionId);
    }
    // The last two values are the time the construction took and whether it was cut short.
    // Registered at 1000 with a build time of 600 and finished at 1200, it took 200, and 1200 <
    // 1600 marks it as early.
    TDManager::instance()->trackMapObjectOpen(m_tbObject->getId(), m_tbObject->getTypeName(), m_openableTime - m_regTime,
                                              m_openableTime < m_regTime + m_tbObject->getBuildTime());
}

void Building::doCommObjectUnlock(int gems) {
    if (!m_tbObject) return;
    if (m_tbObject->getType() == TbObject::DECORATION) {
        Comm::instance()->tbObjectDecoUnlockBuildTimeCost(m_clientActionId, gems);
    } else {
        Comm::instance()->tbObjectUnlockBuildTimeCost(m_clientActionId, gems);
    }
}

void Building::doCommObjectUpgrade(bool now, int gems) {
    if (!m_tbObject) return;
    Json::Value body(Json::objectValue);
    body["client_action_id"] = static_cast<Json::Int64>(m_clientActionId);
    body["object_id"] = m_tbObject->getId();
    // The level asked for is one above the current one, so this must be sent before upgradeDone
    // raises the level.
    body["upgrade_level"] = getLevel() + 1;
    // The parameter now hides the function of that name, hence the leading colons.
    body["request_time"] = static_cast<Json::Int64>(::now());
    body["is_flash_upgrade"] = now;
    body["is_upgrading"] = m_isUpgrade;
    body["flash_gem"] = gems;
    if (now) {
        Comm::instance()->tbObjectUpgradeCost(body);
    } else {
        Comm::instance()->tbObjectUpgrade(body);
    }
}

void Building::doCommObjectUpgradeFinish() {
    if (!m_tbObject) return;
    Comm::instance()->tbObjectUpgradeFinish(m_clientActionId, getLevel());
    // The level has already risen when upgradeDone calls this, so the former level is one less.
    TDManager::instance()->trackMapObjectUpgrade(m_tbObject->getId(), m_tbObject->getTypeName(), getLevel() - 1,
                                                 getLevel(), 0, false);
}

// Starts the next level's upgrade, or with now set buys it outright for gems. Nothing changes and
// false is returned if there is no next level, the player's level is too low or the currency is
// short. Even a bought upgrade raises the level only when it is collected through upgradeDone.
bool Building::upgrade(bool now) {
    StageTown* stage = StageTown::instance();
    const TbObjectUpgrade* next = nextUpgrade();
    if (!m_tbObject || !stage || !next) return false;
    InventoryMgr* inventory = InventoryMgr::instance();
    if (inventory->getLevel() < next->unlockLevel) {
        GameLog::info("Upgrade of object %d to level %d needs player level %d.", m_tbObject->getId(), getLevel() + 1,
                      next->unlockLevel);
        return false;
    }
    const auto currency = static_cast<CURRENCY_TYPE>(now ? CURRENCY_GEM : next->price.typeId);
    const int price = now ? next->flashUpgradeGem : next->price.value;
    const int held = inventory->getCurrency(currency);
    if (held < price) {
        stage->openBuyCurrencyUI(currency, price - held);
        return false;
    }
    // Sent before m_isUpgrade is set, so the request says that no upgrade was running.
    // finishUpgradeWithGems sends the same request with the flag already set.
    doCommObjectUpgrade(now, 0);
    m_isUpgrade = true;
    m_upgradeEnded = false;
    inventory->addCurrency(currency, -price, 0);
    stage->refreshHUD(false);
    if (now) {
        m_upgradableTime = ::now();
        if (JellButtonParticle* burst = JellButtonParticle::createByCCB()) burst->play(this, price);
        setUpgradeReward();
        endUpgradeTime();
    } else {
        m_upgradableTime = ::now() + next->upgradeTime;
        stage->showInput(getOutputPos(), currency, -price, 0.5f);
        // The step may have been stopped by openBuilding, and it is what notices the end of this
        // upgrade.
        scheduleStep();
        upgradeStart();
    }
    TDManagerHelper::trackBuildingUpgradeCost(m_tbObject->getType(), price, inventory->getCurrency(currency), currency);
    doNextAni();
    return true;
}

void Building::setUpgradeReward() {
    if (EnvMgr::instance()->amINeighborHome()) return;
    // At the maximum level no balloon appears; a tap on the building itself still collects the
    // upgrade.
    if (InventoryMgr::instance()->getLevel() >= DataMgr::instance()->getMaxLevel()) return;
    // Created once and then hidden and shown again for later upgrades.
    if (!m_rewardBalloon) {
        m_rewardBalloon = addResidentBalloon();
        if (!m_rewardBalloon) return;
        m_rewardBalloon->playByImageName(IconUtil::getFromType("ETC", 1, nullptr, false));
    }
    m_rewardBalloon->setVisible(true);
}

void Building::getUpgradeReward() {
    StageTown* stage = StageTown::instance();
    const TbObjectUpgrade* next = nextUpgrade();
    if (stage && next) stage->showExpEffect(this, next->upgradeExp, 0.f);
    if (m_rewardBalloon) m_rewardBalloon->setVisible(false);
}

void Building::upgradeDone() {
    if (!m_tbObject) return;
    // Must run before the level rises, because the experience is read from the record of the next
    // level.
    getUpgradeReward();
    m_isUpgrade = false;
    m_upgradeEnded = false;
    m_upgradableTime = 0;
    m_upgradedTime = now();
    m_level += 1;
    const TbObjectUpgrade* reached = DataMgr::instance()->getTbObjectUpgrade(m_tbObject->getId(), m_level);
    const TbObjectBalance* balance = DataMgr::instance()->getTbObjectBalance(m_tbObject->getId(), m_level);
    // The slot count changes only if the level reached extends the slots and has a balance record;
    // otherwise the old count stays.
    if (reached && reached->slotExtend && balance) m_slotCount = balance->slotCount;
    removeUnderConstruction();
    hideConstruction();
    if (m_upgradeEffect) showOpenEffect();
    showOwnPictures(true);
    doNextAni();
    // Comes after the level has been raised, since the request carries the new level.
    doCommObjectUpgradeFinish();
}

// Ends the waiting time only. The upgrade remains pending, with its old level, until it is
// collected.
void Building::setUpgradeComplete() {
    m_upgradableTime = now();
    setUpgradeReward();
    endUpgradeTime();
}

void Building::setVisibleUnderConstruction(bool show, bool asNew) {
    if (!m_underConstruction) createUnderConstruction();
    if (!m_underConstruction) return;
    if (show) {
        const char* timeline = asNew ? "build_new" : "complete_change";
        // Asking again for the timeline already started changes nothing, so the animation does not
        // restart.
        if (m_scaffoldTimeline == timeline) return;
        runOnScaffold(timeline, isFlipped());
        m_scaffoldTimeline = timeline;
        setFlip(isFlipped());
        // The completion is now shown, so the step must not play it again.
        if (!asNew) m_completeShown = true;
    }
    showOwnPictures(!show);
    m_underConstruction->setVisible(show);
}

void Building::openBuilding() {
    // Guards against a second call, since the first one has removed the scaffold.
    if (!m_underConstruction) {
        GAME_FAILED_CHECK("Construction is removed already.");
        return;
    }
    // A closed construction needs no more steps; upgrade starts them again.
    unschedule(schedule_selector(Building::update));
    removeUnderConstruction();
    showOpenEffect();
    StageTown* stage = StageTown::instance();
    if (stage && getParent() && m_tbObject && m_tbObject->getOpenExp() >= 1) {
        stage->showEffect(NodeUtil::worldPositionOf(this), "ETC", 1, m_tbObject->getOpenExp(), false, 0.f);
    }
    showOwnPictures(true);
    doNextAni();
}

void Building::update(float) {
    if (m_isOpen) {
        if (!isUpgradeComplete() || rewardBalloonShown()) return;
        // Retried every second while no balloon shows (at the maximum level there is none); the hook once.
        setUpgradeReward();
        endUpgradeTime();
        return;
    }
    // The change to complete plays once, on the first step after the time is over.
    if (m_completeShown || !isConstructionDone()) return;
    runOnScaffold("complete_change", isFlipped());
    m_completeShown = true;
}

// --- scaffold ----------------------------------------------------------------------------------------------

void Building::createUnderConstruction() {
    const engine::Vec2& size = getTileSize();
    m_underConstruction =
        UnderConstruction::createByCCB(constructionTypeOf(static_cast<int>(size.x), static_cast<int>(size.y)));
    // Placed behind the building's other children. If creation failed the member stays null, which
    // callers test before using the scaffold.
    if (m_underConstruction) addChild(m_underConstruction, -1);
}

void Building::removeUnderConstruction() {
    if (m_underConstruction) m_underConstruction->removeFromParentAndCleanup(true);
    m_underConstruction = nullptr;
    // Forgotten with the scaffold; otherwise a new one asked for the same timeline would be
    // skipped in setVisibleUnderConstruction.
    m_scaffoldTimeline.clear();
}

void Building::showOpenEffect() {
    const engine::Vec2& size = getTileSize();
    const int a = static_cast<int>(size.x);
    const int b = static_cast<int>(size.y);
    // The larger side comes first in the file names, so tiles of 1x2 and 2x1 both use "2x1".
    const int w = std::max(a, b);
    const int h = std::min(a, b);
    runSequence(make_string::format("eff_construct_%dx%d_sbfx.ccbi", w, h).c_str(),
                make_string::format("eff_complete_%dx%d", w, h).c_str(), 0, isFlipped());
}

const TbObjectUpgrade* Building::nextUpgrade() const {
    return m_tbObject ? DataMgr::instance()->getTbObjectUpgrade(m_tbObject->getId(), getLevel() + 1) : nullptr;
}

bool Building::rewardBalloonShown() const { return m_rewardBalloon && m_rewardBalloon->isVisible(); }

void Building::endUpgradeTime() {
    // The step and the other callers may come here repeatedly, but the hook runs once per upgrade.
    // upgrade and upgradeDone clear the flag for the next one.
    if (m_upgradeEnded) return;
    m_upgradeEnded = true;
    upgradeEnd();
}

void Building::finishUpgradeWithGems(int gems) {
    StageTown* stage = StageTown::instance();
    if (!stage) return;
    InventoryMgr* inventory = InventoryMgr::instance();
    const int held = inventory->getCurrency(CURRENCY_GEM);
    if (held < gems) {
        stage->openBuyCurrencyUI(CURRENCY_GEM, gems - held);
        return;
    }
    // Moves the end time and shows the balloon, but leaves m_isUpgrade set, so the request below
    // still reports a running upgrade.
    setUpgradeComplete();
    doCommObjectUpgrade(true, gems);
    inventory->addCurrency(CURRENCY_GEM, -gems, 0);
    stage->refreshHUD(false);
    if (m_tbObject) {
        TDManagerHelper::trackBuildingUpgradeSpeedUp(m_tbObject->getType(), gems, inventory->getCurrency(CURRENCY_GEM));
    }
    if (JellButtonParticle* burst = JellButtonParticle::createByCCB()) burst->play(this, gems);
    stage->closeMapObjectEditUI();
}

ObjectBalloon* Building::addResidentBalloon() {
    ObjectBalloon* balloon = ObjectBalloon::createByCCB<ObjectBalloon>("ResidentReward", "resident_reward.ccbi");
    if (!balloon) return nullptr;
    if (m_uiPosNode) {
        m_uiPosNode->addChild(balloon);
    } else {
        // Without a UI node the balloon hangs on the building itself, 80 units above its origin.
        balloon->setPosition(engine::Vec2(0.f, 80.f));
        addChild(balloon);
    }
    return balloon;
}

// A flipped building prefers the mirrored timeline, "idle_r" for "idle", and uses the plain one
// when the mirrored has no duration.
bool Building::runOwnTimeline(const std::string& name) {
    engine::AnimationManager* manager = getAnimationManager();
    if (!manager) return false;
    const std::string mirrored = name + "_r";
    return runIfNotRunning(manager, isFlipped() && manager->getSequenceDuration(mirrored) > 0.0 ? mirrored : name);
}

bool Building::runIfNotRunning(engine::AnimationManager* manager, const std::string& name) {
    if (!manager || manager->getSequenceDuration(name) <= 0.0) return false;
    const char* running = manager->getRunningSequenceName();
    // A timeline already running is left alone and not started over; false therefore means nothing
    // was started, not that something failed.
    if (running && name == running) return false;
    manager->runAnimationsForSequenceNamed(name);
    return true;
}

void Building::scheduleStep() { schedule(schedule_selector(Building::update), kStepSeconds); }

// The scaffold must exist, because it is used here without a test.
void Building::runOnScaffold(const char* timeline, bool mirrored) {
    MapObject::runSequence(m_underConstruction, m_underConstruction->getAnimationManager(), timeline, false, mirrored);
}

void Building::showOwnPictures(bool show) {
    CommonUtil::setVisible(m_topNode, show);
    CommonUtil::setVisible(m_glowNode, show);
}

void Building::onEnter() {
    MapObject::onEnter();
    AntiAliasHelper::applyTo(this);
}
