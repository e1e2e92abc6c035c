/*
 * Runs one showcase building on the town map: it holds toys that earn coins over time, lets them
 * walk between fixed spots, and collects their coins when tapped. Coins come from two sources, a
 * fixed sum kept by the showcase and a running amount in each toy outside the lab, and the total
 * is capped by the object's level. A per-second step raises the coin balloon and notices a
 * finished upgrade; it is stopped when nothing can change and scheduled again by a toy arriving, a
 * toy leaving the lab or a gather. A toy in the lab is hidden behind its sign and earns nothing.
 */
#include "Showcase/Showcase.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "Adjust/TDManager.h"
#include "Building/ShowcaseConstruction.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/MissionInfo.h"
#include "Data/TbFactor.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Frame/SoundMgr.h"
#include "Mission/MissionMgr.h"
#include "Showcase/ShowcaseToyPicture.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "Town/ObjectBalloon.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/CommonGuidePopup.h"
#include "UI/IconUtil.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutMemberBinding.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "Util/ProductType.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/layout/AnimationManager.h"

namespace {

// An offset from the place node counted in half tiles; spotPoint turns it into a position.
struct Spot {
    int x;
    int y;
};

// In half tiles under the place node.
constexpr Spot kWalkSpotTable[Showcase::kWalkSpots] = {{-1, 1}, {-1, 0}, {-1, -1}, {0, 0}, {0, -1},
                                                   {0, -2}, {1, -1}, {1, 0},   {0, 1}};
// The spots a toy may land on when it is added, picked by getPollPos; the larger table above
// serves later walks.
constexpr Spot kPlacementSpotTable[Showcase::kPlacementSpots] = {{-1, 0}, {0, 0}, {0, -1}, {1, 0}, {0, 1}};

// Layout names in slot order: the sign at index i belongs to the toy that getToy(i) returns, so
// the order must stay.
constexpr const char* kSignMembers[Showcase::kSigns] = {"sign01", "sign02", "sign03", "sign04"};
// Indexed by the numeric value of the showcase's colour, so the order must follow that of
// COLOR_TYPE.
constexpr const char* kColourSounds[] = {"showcase_red_touch.mp3",    "showcase_orange_touch.mp3",
                                         "showcase_yellow_touch.mp3", "showcase_green_touch.mp3",
                                         "showcase_blue_touch.mp3",   "showcase_indigo_touch.mp3",
                                         "showcase_violet_touch.mp3"};
constexpr int kFirstTouchStory = 10002;
constexpr const char* kGuideLayout = "showcase_upgrade_popup_info.ccbi";
constexpr int kGatherGameEvent = 10;
constexpr int kConstructionZ = 10;

int64_t now() { return EnvMgr::instance()->getCurrentTime(); }

// The one test for "in the lab" used here: such a toy adds no coins and does not keep the step
// running.
bool inCross(const Toy* toy) { return toy->isInToyLab(); }

}  // namespace

Showcase::Showcase() = default;
// The picture stays on the stage, hidden, until the stage removes it.
Showcase::~Showcase() = default;

// --- the toys ----------------------------------------------------------------------------------------------

bool Showcase::addToy(Toy* toy, bool placeNow) {
    if (!toy) {
        GAME_FAILED_CHECK("toy is NULL.");
        return false;
    }
    // Without the place node the toy is still added to the building; only the move under that node
    // further down is skipped.
    if (!m_placeNode) GAME_FAILED_CHECK("m_placeNode is NULL.");
    // A toy restored from the home keeps the start time it came with.
    if (placeNow) toy->setAutogenStartTime(now());
    // Asked before the base adds the toy, while the showcase can still be empty. If the base then
    // refuses the toy, the step is stopped again unless an earning toy or a running upgrade needs
    // it.
    if (isEmpty()) scheduleStep();
    if (!ToyBuilding::addToy(toy, placeNow)) {
        if (!keepsStepping()) stopStep();
        return false;
    }
    if (m_placeNode) {
        // Holds a reference across the change of parent: leaving the old parent may drop the last
        // one and free the toy before addChild. Cleanup is off so that its running actions survive
        // the move.
        const engine::RefPtr<Toy> keep(toy);
        toy->removeFromParentAndCleanup(false);
        m_placeNode->addChild(toy);
    }
    // Zero is only the starting value: getPollPos on the next line stores the index it picked, and
    // leaves this one when there is no map layer.
    toy->setBuildingPos(0);
    toy->setPosition(getPollPos(toy));
    toy->sayHello(0.f, true);
    toy->setSchedule(true);
    toy->setBuildingFlip(isFlipped());
    // Effects, sound and collection points belong to a fresh placement by the player; a restored
    // toy skips them.
    if (placeNow) {
        toy->showPollEffect();
        SoundMgr::instance()->playEff("showcase_place.mp3", false);
        const int points = ToyMgr::instance()->checkGetCollectionPoint(toy, false);
        if (points >= 1) toy->showCollectedPointEffect(points);
    }
    return true;
}

// Detaches the toy and keeps what it has earned. With 40 coins in the fixed sum and 25 earned by
// the toy, the fixed sum becomes 65, so taking a toy out loses no coins.
void Showcase::removeToy(Toy* toy) {
    if (!toy) return;
    // Keeps the toy alive to the end of the method, since both the parent and the building let go
    // of it below.
    const engine::RefPtr<Toy> keep(toy);
    toy->setBuilding(nullptr);
    toy->setBuildingPos(0);
    toy->setWaitHello(true);
    toy->hideTalkbox();
    toy->removeAllPath();
    toy->setSchedule(false);
    toy->removeFromParentAndCleanup(false);
    // A toy in the lab is not earning, so it has nothing to add. The sum is made in 64 bits and
    // clamped, so a large amount cannot wrap to a negative one.
    if (!inCross(toy)) {
        const int64_t total = static_cast<int64_t>(m_fixedAutogenCoin) + toy->calcCurAutogenCoin(now());
        m_fixedAutogenCoin = static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
    }
    ToyBuilding::removeToy(toy);
    // Asked after the base has removed the toy, so that only the remaining toys and a running
    // upgrade decide.
    if (!keepsStepping()) stopStep();
}

// A toy fits when both grade and colour allow it. A row grade of 2 takes toys of grade 1 or 2 and
// refuses 3, while GRADE_NONE sets no limit; a row colour other than COLOR_ALL must be among the
// toy's colours. A missing record on either side refuses the toy.
bool Showcase::isValidToy(int toyId) const {
    if (!m_tbObject) return false;
    DataMgr* data = DataMgr::instance();
    const TbShowcase* row = data->getTbShowcase(m_tbObject->getId());
    const TbToy* toy = data->getTbToy(toyId);
    if (!row || !toy) return false;
    if (row->grade != TbToy::GRADE_NONE && row->grade < toy->getGrade()) return false;
    if (row->color == COLOR_ALL) return true;
    const std::vector<COLOR_TYPE>& colours = toy->getColors();
    return std::find(colours.begin(), colours.end(), row->color) != colours.end();
}

void Showcase::setToyCross(Toy* toy, bool inLab, int64_t time) {
    if (!toy) return;
    // The base goes first, so that isAllCross below already judges the toy by its new state.
    ToyBuilding::setToyCross(toy, inLab, time);
    const long id = static_cast<long>(toy->getClientActionId());
    if (!inLab) {
        // Back from the lab the toy earns again, so the step must run even if it was stopped when
        // the last toy left for the lab.
        hideSign(id);
        scheduleStep();
        return;
    }
    showSign(id);
    // With every toy in the lab no coins can grow, but a running upgrade still needs the step to
    // notice its end.
    if (!upgradeWaiting() && isAllCross()) stopStep();
}

// Also true for an empty showcase, so callers can read it as "nothing here is earning".
bool Showcase::isAllCross() const {
    for (Toy* toy : getToys())
        if (toy && !inCross(toy)) return false;
    return true;
}

engine::Vec2 Showcase::spotPoint(int x, int y) const {
    // Needs a map layer; both callers check for one first. With tiles of 128 by 64 and a content
    // scale of 2, the spot (-1, 1) gives (-32, 16).
    const engine::Size tile = getMapLayer()->aTileSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    return engine::Vec2(static_cast<float>(x) * tile.width * 0.5f / scale,
                        static_cast<float>(y) * tile.height * 0.5f / scale);
}

engine::Vec2 Showcase::getPollPos(Toy* toy) {
    if (!toy || !getMapLayer()) return engine::Vec2::ZERO;
    // Both ends of the range are included, hence the minus one. The pick does not look at where
    // other toys stand.
    const int k = GameRandom::between(0, kPlacementSpots - 1);
    toy->setBuildingPos(k);
    return spotPoint(kPlacementSpotTable[k].x, kPlacementSpotTable[k].y);
}

// Picks a walk spot that no held toy has as its building position and records it for this toy. The
// toy's own current spot counts as taken too, so a walk leads to a different spot.
engine::Vec2 Showcase::getRandomPos(Toy* toy) {
    if (!toy || !getMapLayer()) return engine::Vec2::ZERO;
    const std::vector<Toy*> toys = getToys();
    // Only logged: several toys may share one spot, so a free one can still exist and the search
    // goes on.
    if (toys.size() >= static_cast<std::size_t>(kWalkSpots)) GameLog::info("index is full.");
    bool taken[kWalkSpots] = {};
    for (const Toy* held : toys) {
        // A null entry becomes -1 and is skipped by the range test, which also protects the array
        // from an odd stored index.
        const int pos = held ? held->getBuildingPos() : -1;
        if (pos >= 0 && pos < kWalkSpots) taken[pos] = true;
    }
    std::vector<int> free;
    for (int i = 0; i < kWalkSpots; ++i)
        if (!taken[i]) free.push_back(i);
    if (free.empty()) {
        // Walking to the zero point would leave the showcase; the toy waits for its next walk instead.
        GAME_FAILED_CHECK("all tile is occupied.");
        return toy->getPosition();
    }
    // The draw is an index into the free list, not a spot. With spots 0 and 3 taken the list is 1,
    // 2, 4, 5, 6, 7, 8, and a draw of 2 gives spot 4.
    const int pick = free[static_cast<std::size_t>(GameRandom::between(0, static_cast<int>(free.size()) - 1))];
    toy->setBuildingPos(pick);
    return spotPoint(kWalkSpotTable[pick].x, kWalkSpotTable[pick].y);
}

void Showcase::showSign(long toyClientActionId) {
    for (int i = 0; i < kSigns; ++i) {
        Toy* toy = getToy(i);
        // The search ends at the first slot without a toy, so the toys must fill the slots from 0
        // without gaps.
        if (!toy) return;
        if (toy->getClientActionId() != toyClientActionId) continue;
        // The toy is stopped before it is hidden, so it does not keep walking unseen while its
        // sign stands in for it.
        toy->removeAllPath();
        toy->setSchedule(false);
        toy->setVisible(false);
        CommonUtil::setVisible(m_signs[i], true);
    }
}

void Showcase::hideSign(long toyClientActionId) {
    for (int i = 0; i < kSigns; ++i) {
        Toy* toy = getToy(i);
        if (!toy) return;
        if (toy->getClientActionId() != toyClientActionId) continue;
        toy->setVisible(true);
        CommonUtil::setVisible(m_signs[i], false);
        // The toy walks off to a free spot instead of standing where it was when it entered the
        // lab.
        toy->moveToRandomPos();
    }
}

engine::Layer* Showcase::getSign(int index) const { return index >= 0 && index < kSigns ? m_signs[index] : nullptr; }

// --- coins ---------------------------------------------------------------------------------------------------

bool Showcase::getCoinCapacity(int& capacity) const {
    // The cap depends on both object and level, so an upgrade can change it. When there is no row
    // the result is false and the caller's capacity is left untouched; callers set it to 0
    // beforehand.
    const TbObjectBalance* row = m_tbObject ? DataMgr::instance()->getTbObjectBalance(m_tbObject->getId(), m_level) : nullptr;
    if (!row) return false;
    capacity = row->coinCapacity;
    return true;
}

// Adds the fixed sum and the toys outside the lab, then applies the cap. A fixed sum of 30 with
// toys at 50 and 40 makes 120, which a capacity of 100 cuts to 100. With `gather` each toy's own
// gather call is used instead of the plain calculation; the fixed sum is not cleared here, that is
// left to gatherAutogenCoin.
int Showcase::getAutogenCoin(long time, bool gather) {
    // Many toys over a long absence may pass the 32-bit range before the cap applies.
    int64_t total = m_fixedAutogenCoin;
    for (Toy* toy : getToys()) {
        if (!toy || inCross(toy)) continue;
        total += gather ? toy->gatherCurAutogenCoin(time) : toy->calcCurAutogenCoin(time);
    }
    int capacity = 0;
    // Without a balance row no cap applies, only the 32-bit range.
    if (getCoinCapacity(capacity) && total >= capacity) return capacity;
    return static_cast<int>(std::clamp<int64_t>(total, INT_MIN, INT_MAX));
}

// Whether enough coins are waiting for the balloon: with a capacity of 200 and a ratio of 0.5 it
// is due from 100 coins on.
bool Showcase::reachesBubble(int capacity, int64_t at) {
    const float ratio = DataMgr::instance()->getTbFactor()->showcaseCoinBubbleRatio;
    // Nothing to gather raises no balloon: at a cap of 0 one would stand for good, its tap taking nothing.
    const int coins = getAutogenCoin(static_cast<long>(at), false);
    return coins > 0 && static_cast<float>(coins) >= static_cast<float>(capacity) * ratio;
}

void Showcase::showAutogenCoinBalloon() {
    if (EnvMgr::instance()->amINeighborHome()) return;
    // The balloon is made once, on first need, and starts hidden so that the code below handles it
    // as one being shown anew.
    if (!m_coinBalloon) {
        m_coinBalloon = addResidentBalloon();
        if (!m_coinBalloon) return;
        m_coinBalloon->setIconImg(IconUtil::getTypeForCurreny(CURRENCY_COIN, true));
        m_coinBalloon->setVisible(false);
    }
    int capacity = 0;
    const bool capped = getCoinCapacity(capacity);
    const bool full = capped && getAutogenCoin(static_cast<long>(now()), false) >= capacity;
    // The step calls this each second, so a visible balloon is left alone except for the change to
    // its full look. Only "open" and "normal" may change: a closing animation is not cut off, and
    // "coin_max" is not restarted every second.
    if (m_coinBalloon->isVisible()) {
        engine::AnimationManager* manager = m_coinBalloon->getAniMgr();
        const char* running = manager ? manager->getRunningSequenceName() : nullptr;
        const bool standing = running && (std::string(running) == "open" || std::string(running) == "normal");
        if (standing && full) m_coinBalloon->playAni("coin_max");
        return;
    }
    m_coinBalloon->playAni(full ? "coin_max" : "open");
    m_coinBalloon->setVisible(true);
}

void Showcase::hideAutogenCoinBalloon() {
    if (m_coinBalloon) m_coinBalloon->setVisible(false);
}

bool Showcase::gatherAutogenCoin() {
    GameLog::info("%s", "gatherAutogenCoin");
    // One moment serves the count, the message and the reset, so coins earned between these steps
    // cannot make them disagree.
    const int64_t at = now();
    // A plain calculation first: the method can still give up below without having touched the
    // toys' earnings.
    const int coins = getAutogenCoin(static_cast<long>(at), false);
    if (coins <= 0) return false;
    // The coins are credited by their fly-in: with nowhere to fly, nothing is taken or sent.
    StageTown* stage = StageTown::instance();
    if (!stage || !getParent()) return false;

    int capacity = 0;
    const bool full = getCoinCapacity(capacity) && coins >= capacity;
    if (m_coinBalloon && m_coinBalloon->isVisible() && m_coinBalloon->getAniMgr()) {
        const char* closing = full ? "coin_max_close" : "close";
        const float duration = static_cast<float>(m_coinBalloon->getAniMgr()->getSequenceDuration(closing));
        m_coinBalloon->playAni(closing);
        // The balloon stays visible until its closing animation has run, then hides itself.
        m_coinBalloon->runAction(engine::Sequence::create(engine::DelayTime::create(duration), engine::Hide::create(), nullptr));
    } else {
        hideAutogenCoinBalloon();
    }

    // The position is relative to the parent, so the parent does the conversion to world space.
    const engine::Vec2 point = getParent()->convertToWorldSpace(getPosition());
    stage->showEffect(point, PRODUCT_CURRENCY, CURRENCY_COIN, coins, false, 0.f);
    stage->showUpIcon(point, "CURRENCY", CURRENCY_COIN, coins);

    // With no earning toy the coins come from the fixed sum alone and the showcase's id is enough;
    // otherwise the showcase itself is handed over. Only the second case schedules the step again,
    // which update may have stopped when the showcase was full.
    if (isEmpty() || isAllCross()) {
        Comm::instance()->tbMapObjectCoinAutogen(getClientActionId(), coins, at);
    } else {
        Comm::instance()->tbToyMapObjectCoinAutogen(this, coins, at);
        scheduleStep();
    }
    // Called for its effect on each earning toy; the sum it returns was already taken above and is
    // dropped. Together with the zeroed fixed sum this starts the count afresh, and it comes after
    // the message has been built from the showcase.
    getAutogenCoin(static_cast<long>(at), true);
    m_fixedAutogenCoin = 0;
    for (Toy* toy : getToys())
        if (toy && !inCross(toy)) toy->animateClickToMove();

    MissionMgr::instance()->onUpdateMission(MissionInfo::GATHER_COIN_SHOWCASE_COUNT, coins, 0, false);
    TDManager::instance()->trackResourceChange(
        TDManager::RESOURCE_GET, TDManager::REASON_SHOWCASE_TOY_COINS,
        {{CommonUtil::replaceCurrencyType2Str(CURRENCY_COIN), coins, InventoryMgr::instance()->getCurrency(CURRENCY_COIN)}});
    AdjustCaller::instance()->sendGameEvent(kGatherGameEvent);
    return true;
}

// --- the per-second step -----------------------------------------------------------------------------------

bool Showcase::upgradeWaiting() const { return isUpgrading() && !isUpgradeComplete(); }

// The rule for stopping the step: it must run while a toy is earning or an upgrade has yet to
// finish.
bool Showcase::keepsStepping() const { return !isAllCross() || upgradeWaiting(); }

bool Showcase::rewardBalloonVisible() const {
    const ObjectBalloon* reward = getRewardBalloon();
    return reward && reward->isVisible();
}

// The timer is keyed by its selector, so it has to be named through Building here too.
void Showcase::stopStep() { unschedule(schedule_selector(Building::update)); }

void Showcase::update(float dt) {
    ToyBuilding::update(dt);
    if (!isOpened()) return;
    // A finished upgrade comes before the coins: the timeline moves on to its done state and no
    // coin balloon is raised meanwhile.
    if (isUpgradeComplete()) {
        doNextAni();
        if (isAllCross()) stopStep();
        return;
    }
    int capacity = 0;
    if (!getCoinCapacity(capacity)) return;
    const int64_t at = now();
    if (!reachesBubble(capacity, at)) return;
    // The reward balloon has precedence; the coins wait for a later step.
    if (rewardBalloonVisible()) return;
    showAutogenCoinBalloon();
    // During an upgrade the step goes on even when the coins are full, since it is what notices
    // the end of the upgrade.
    if (isUpgrading()) return;
    // At the cap the amount cannot grow any more, so the step rests until a gather or a toy starts
    // it again.
    if (getAutogenCoin(static_cast<long>(at), false) >= capacity) stopStep();
}

// --- toy picture -------------------------------------------------------------------------------------------

void Showcase::showToyPicture() {
    Building::showToyPicture();
    StageTown* stage = StageTown::instance();
    // Made on first use and kept for later taps. It is added to the stage and not to the showcase,
    // so it has to be hidden explicitly when the showcase goes.
    if (!m_toyPicture) {
        m_toyPicture = ShowcaseToyPicture::createByCCB();
        if (!m_toyPicture) return;
        m_toyPicture->setShowcaseClientActionId(getClientActionId());
        // Found again by id: the picture outlives neither the map nor this showcase.
        const int64_t id = getClientActionId();
        m_toyPicture->setSelector(engine::CallFunc::create([id] {
            StageTown* current = StageTown::instance();
            TownMapLayer* map = current ? current->getTownMapLayer() : nullptr;
            if (auto* showcase = map ? dynamic_cast<Showcase*>(map->getMapObject(id)) : nullptr) showcase->onToyPicture(-1);
        }));
        if (stage) stage->addScreen(m_toyPicture.get(), ZLayer::kHud);
    }
    m_toyPicture->setVisible(true);
    const std::vector<Toy*> toys = getToys();
    // The timeline is chosen by the number of toys, such as "3_profile" for three.
    m_toyPicture->playAni(std::to_string(toys.size()) + "_profile");
    for (int i = 0; i < static_cast<int>(toys.size()); ++i) {
        Toy* toy = toys[static_cast<std::size_t>(i)];
        if (!toy) continue;
        m_toyPicture->setLevel(i, toy->getLevel());
        const TbToy* record = DataMgr::instance()->getTbToy(toy->getId());
        m_toyPicture->setIconImg(i, record ? IconUtil::getToyProfileFromResourceCode(record->getResourceCode(), toy->getLevel())
                                           : std::string("default_profile_icon.png"));
        m_toyPicture->setCross(i, inCross(toy));
    }
}

void Showcase::hideToyPicture() {
    if (!m_toyPicture) return;
    m_toyPicture->setVisible(false);
    Building::hideToyPicture();
}

engine::Vec2 Showcase::getToyPicturePos() const {
    return m_toyPicture ? m_toyPicture->getToyIconPos() : engine::Vec2::ZERO;
}

// Opens the popup of one toy. An index of -1 asks the picture which icon was tapped; icons count
// from 1, so icon 3 becomes index 2. Anything outside the toy list does nothing.
void Showcase::onToyPicture(int index) {
    if (index == -1 && m_toyPicture) index = m_toyPicture->getSelectedIcon() - 1;
    const std::vector<Toy*> toys = getToys();
    if (index < 0 || index >= static_cast<int>(toys.size())) return;
    ToyBuildingToyPopup* popup = ToyBuildingToyPopup::createByCCB();
    StageTown* stage = StageTown::instance();
    if (!popup || !stage) return;
    if (Toy* toy = toys[static_cast<std::size_t>(index)]) {
        popup->setSelector(ToyBuildingToyPopup::showGuideArrowsCall(toy), nullptr);
        if (DataMgr::instance()->getTbToy(toy->getId())) popup->setObject(this, toy);
    }
    stage->addScreen(popup, ZLayer::kPopup, StageTag::kToyBuildingToy);
    popup->open();
    revertMovable();
    stage->closeMapObjectEditUI();
}

// --- upgrade and construction ------------------------------------------------------------------------------

void Showcase::doNextAni() {
    // Builds the timeline name from image step and upgrade state. Step 2 gives "step_02" at rest,
    // "step_02_upgrade_work" while time remains and a next level exists, and
    // "step_02_upgrade_done" once the time has passed. A step below 1 counts as 1.
    if (!m_tbObject) return;
    const int step = getImgStep();
    std::string name = make_string::format("step_%02d", step > 0 ? step : 1);
    ShowcaseConstruction::UpgradeType scaffold = ShowcaseConstruction::NONE;
    if (isUpgrading()) {
        name += "_upgrade";
        if (getUpgradableTime() > now()) {
            if (DataMgr::instance()->getTbObjectUpgrade(m_tbObject->getId(), m_level + 1)) name += "_work";
            scaffold = ShowcaseConstruction::UPGRADE_WORK;
        } else {
            name += "_done";
        }
    }
    // The scaffold shows work only while upgrade time remains; at rest and when done it gets NONE.
    if (m_construction) m_construction->runAnimation(scaffold);
    runOwnTimeline(name);
}

void Showcase::upgradeStart() {
    if (m_construction) m_construction->runAnimation(ShowcaseConstruction::UPGRADE_START);
}

void Showcase::upgradeEnd() {
    if (!m_construction) return;
    m_construction->runAnimation(ShowcaseConstruction::UPGRADE_DONE);
    // The two balloons do not stand together: the reward one wins, as in update.
    if (rewardBalloonVisible()) hideAutogenCoinBalloon();
}

void Showcase::hideConstruction() {
    if (m_construction) m_construction->hideConstruction();
}

// Gives a price only while an upgrade is still running and its next level has a record; otherwise
// it returns false and leaves `price` as it was.
bool Showcase::getUpgradeFinishPrice(int& price) const {
    if (!m_tbObject || !upgradeWaiting()) return false;
    const TbObjectUpgrade* next = DataMgr::instance()->getTbObjectUpgrade(m_tbObject->getId(), m_level + 1);
    if (!next) return false;
    // With a full price of 50, a computed 0 becomes 1, 20 stays 20 and 80 becomes 50. A full price
    // below 1 makes the finish cost 0 and also keeps the clamp's bounds in order.
    const int full = next->flashPrice.value;
    // While time remains the finish is never free, nor dearer than the full price.
    price = full >= 1 ? std::clamp(getUpgradeFlashGem(), 1, full) : 0;
    return true;
}

void Showcase::upgradeFinishCost() {
    int price = 0;
    if (!StageTown::instance() || !getUpgradeFinishPrice(price)) return;
    finishUpgradeWithGems(price);
}

void Showcase::openFinishCost(int price) { finishConstructionWithGems(price, true); }

// --- touches, sound and story --------------------------------------------------------------------------------

void Showcase::onTouched(engine::Touch* touch) {
    if (isOpened() && TutorialMgr::instance()->isOpeningCompleted()) onGuideStoty();
    // A tap that answers one of these pending actions is used up here and must not gather coins or
    // open the picture as well.
    if (checkGuideArrow() || checkToyLocate() || checkToyMove()) return;
    // Coins come before the toy picture: while the balloon is visible the tap goes to it, whether
    // or not anything was gathered.
    if (m_coinBalloon && m_coinBalloon->isVisible()) {
        gatherAutogenCoin();
        return;
    }
    if (!isEmpty()) showToyPicture();
    Building::onTouched(touch);
}

bool Showcase::isSelected(const engine::Vec2& point) {
    // The balloon counts as part of the showcase, so a tap on it reaches onTouched even outside
    // the building's own area.
    if (m_coinBalloon && m_coinBalloon->isVisible() && m_coinBalloon->isSelected(point)) return true;
    return ToyBuilding::isSelected(point);
}

bool Showcase::quonTouchMoved(engine::Touch* touch) {
    if (!ToyBuilding::quonTouchMoved(touch)) return false;
    // Once the showcase is being moved the picture is hidden, since it lies on the stage and would
    // not follow.
    if (m_toyPicture && m_toyPicture->isVisible() && inMovable()) hideToyPicture();
    return true;
}

void Showcase::playTouchSound() {
    const TbShowcase* row = m_tbObject ? DataMgr::instance()->getTbShowcase(m_tbObject->getId()) : nullptr;
    if (!row) return;
    const int colour = static_cast<int>(row->color);
    // A colour outside the table, such as COLOR_ALL, plays the first sound instead of reading past
    // the array.
    const bool known = colour >= 0 && colour < static_cast<int>(std::size(kColourSounds));
    SoundMgr::instance()->playEff(kColourSounds[known ? colour : 0], false);
}

// True only when the story was started by this call; once it is cleared, later touches skip it.
bool Showcase::onGuideStoty() {
    TutorialMgr* tutorial = TutorialMgr::instance();
    if (tutorial->isClearStory(kFirstTouchStory)) return false;
    // The callback may run after this showcase is gone, so it keeps the id and looks the object up
    // again instead of holding `this`.
    const int64_t id = getClientActionId();
    tutorial->excuteStory(kFirstTouchStory, engine::CallFunc::create([id] {
        StageTown* stage = StageTown::instance();
        TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
        if (auto* showcase = map ? dynamic_cast<Showcase*>(map->getMapObject(id)) : nullptr) showcase->onGuidePopup();
    }));
    return true;
}

void Showcase::onGuidePopup() {
    CommonGuidePopup::openOverTown(kGuideLayout);
}

// --- loading -------------------------------------------------------------------------------------------------

bool Showcase::onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node) {
    // The base gets the first chance at a name; only what it does not claim is matched here.
    if (ToyBuilding::onAssignCCBMemberVariable(target, memberName, node)) return true;
    if (UI_BIND_MEMBER(target, memberName, node, "c_position", m_placeNode)) return true;
    for (int i = 0; i < kSigns; ++i)
        if (UI_BIND_MEMBER(target, memberName, node, kSignMembers[i], m_signs[i])) return true;
    return false;
}

void Showcase::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    ToyBuilding::onNodeLoaded(node, loader);
    for (engine::Layer* sign : m_signs) {
        CommonUtil::setVisible(sign, false);
        // A sign draws only its pictures: with the window's size a layer starts with, the town's cull
        // would take the showcase for a screenful of drawing and draw it from far off the screen.
        if (sign) sign->setContentSize(engine::Size::ZERO);
    }
    // The guard keeps a second load from adding another scaffold on top of the first.
    if (!m_construction) {
        m_construction = ShowcaseConstruction::createByCCB();
        if (m_construction) addChild(m_construction, kConstructionZ);
    }
    // The scaffold plays its own completion.
    setUpgradeEffect(false);
}

bool Showcase::deserialize(const Json::Value& value) {
    // The key's name suggests a limit, but the value is the fixed sum of waiting coins. It must be
    // read before the balloon check below, which counts it.
    m_fixedAutogenCoin = SafeJson::getInt(value, "coin_capacity");
    const bool read = ToyBuilding::deserialize(value);
    int capacity = 0;
    const int64_t at = now();
    if (getCoinCapacity(capacity) && reachesBubble(capacity, at) && !rewardBalloonVisible()) {
        showAutogenCoinBalloon();
        // The same stopping rule as in update: full and no upgrade running means there is nothing
        // left to watch.
        if (getAutogenCoin(static_cast<long>(at), false) >= capacity && !upgradeWaiting()) stopStep();
    }
    // Comes after the base has read the saved state, because the timeline name depends on the step
    // and the upgrade.
    doNextAni();
    return read;
}

void Showcase::serialize(Json::Value& out) { ToyBuilding::serialize(out); }

void Showcase::onPlaced() { ToyBuilding::onPlaced(); }

void Showcase::onExit() {
    // The picture belongs to the stage, so leaving the map does not take it away; without this it
    // would stay on the screen.
    hideToyPicture();
    ToyBuilding::onExit();
}
