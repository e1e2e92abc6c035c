#include "Toy/Toy.h"

#include <algorithm>

#include "Adjust/TDManager.h"
#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbFactor.h"
#include "Data/TbObject.h"
#include "Data/TbToy.h"
#include "Frame/EnvMgr.h"
#include "Frame/GameLog.h"
#include "Frame/SafeJson.h"
#include "Frame/SoundMgr.h"
#include "Showcase/Showcase.h"
#include "Town/ObjectBalloon.h"
#include "Town/ObjectTalkbox.h"
#include "Town/StageTown.h"
#include "Town/TownMapLayer.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuilding.h"
#include "UI/IconUtil.h"
#include "Util/CommonUtil.h"
#include "Util/GameRandom.h"
#include "Util/make_string.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Director.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

constexpr int64_t kHourSeconds = 3600;
// Speeds of a toy without a table record, on the map and in a showcase.
constexpr float kDefaultSpeed = 30.f;
constexpr float kDefaultBuildingSpeed = 15.f;
// A toy that stands on tile (0, 0) is out of place: it is put back on the map here.
constexpr int kRescueTileX = 22;
constexpr int kRescueTileY = 100;
constexpr int kMaxLineLength = 5;

TownMapLayer* stageMapLayer() {
    StageTown* stage = StageTown::instance();
    return stage ? stage->getTownMapLayer() : nullptr;
}

}  // namespace

Toy::Toy() : m_direction(static_cast<IsometricMapUtil::DIRECTION>(GameRandom::between(0, 3) * 2)) {}

Toy::~Toy() { unschedule(schedule_selector(Toy::updatePos)); }

// --- set-up and the per-frame update -------------------------------------------------------------------------

bool Toy::initWithTopNode(engine::Node* node) {
    ActionLayer::initWithTopNode(node);
    insertAction("open", calling([this] { animateOpen(); }));
    insertAction("idle1", calling([this] { animateIdle1(); }));
    insertAction("idle2", calling([this] { animateIdle2(); }));
    insertAction("click", calling([this] { animateClick(); }));
    insertAction("walk", calling([this] { animateWalk(); }));
    insertAction("move", calling([this] { moveToRandomPos(); }));
    insertAction("done", calling([this] { erasePath(); }));
    insertAction("poll", calling([this] { poll(); }));
    insertAction("line", calling([this] { animateLine(); }));
    insertAction("display", calling([this] { animateRandomDisplay(nullptr); }));
    setContentSize(engine::Size(100.f, 70.f));
    setSchedule(true);
    return true;
}

void Toy::setSchedule(bool on) {
    if (on) schedule(schedule_selector(Toy::updatePos));
    else unschedule(schedule_selector(Toy::updatePos));
}

void Toy::updatePos(float) {
    if (m_showcase) {
        const int depth = -static_cast<int>(getPositionY());
        setLocalZOrder(depth);
        if (getSkeleton()) getSkeleton()->setLocalZOrder(depth);
        return;
    }
    const int z = calcZOrder();
    if (z != m_lastZOrder) {
        m_lastZOrder = z;
        // A toy shown in a screen keeps the screen's order: only the map node's children are reordered.
        TownMapLayer* map = stageMapLayer();
        if (map && getParent() && getParent() == map->getMapNode()) getParent()->reorderChild(this, z);
    }
    if (m_coinBalloon && m_coinBalloon->isVisible()) return;
    if (m_autogenStartTime > 0 && m_autogenStartTime + kHourSeconds < EnvMgr::instance()->getCurrentTime())
        showAutogenCoinBalloon();
}

void Toy::onExit() {
    hideTalkbox();
    Actor::onExit();
}

// --- walking ---------------------------------------------------------------------------------------------------

engine::Vec2 Toy::tileCentre(int x, int y) {
    TownMapLayer* map = stageMapLayer();
    if (!map) return engine::Vec2::ZERO;
    const engine::Size tile = map->aTileSize();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    return map->positionAt(static_cast<float>(x), static_cast<float>(y)) +
           engine::Vec2(tile.width * 0.5f / scale, tile.height * 0.5f / scale);
}

void Toy::setPositionWithTile(int x, int y) {
    if (!stageMapLayer()) return;
    const engine::Vec2 centre = tileCentre(x, y);
    setPosition(centre);
    GameLog::info("setPositionWithTile ToyPos = %d, %d", static_cast<int>(centre.x), static_cast<int>(centre.y));
}

std::pair<float, float> Toy::getTilePosition() const {
    TownMapLayer* map = stageMapLayer();
    if (!map) return {0.f, 0.f};
    const engine::Vec2 offset = tileCentre(0, 0) - map->positionAt(0.f, 0.f);
    const engine::Vec2 tile = map->tileAt(getPosition() - offset);
    return {tile.x, tile.y};
}

float Toy::walkSpeed() const {
    const TbToy* record = DataMgr::instance()->getTbToy(m_toyId);
    const float listed = record ? (m_showcase ? record->getBuildingSpeed() : record->getSpeed()) : 0.f;
    // A record without a speed would leave the toy stuck on its first step for good.
    if (listed > 0.f) return listed;
    return m_showcase ? kDefaultBuildingSpeed : kDefaultSpeed;
}

const char* Toy::drawIdle(float& length) {
    const bool first = GameRandom::between(0, 1) == 0;
    length = first ? m_idle1Duration : m_idle2Duration;
    return first ? "idle1" : "idle2";
}

void Toy::queue(const char* action, const engine::Vec2& target, float delay) {
    queueStep(action, target, walkSpeed(), delay);
}

void Toy::startMoving() {
    float wait = 0.f;
    const engine::TrackEntry* entry = getSkeleton() ? getSkeleton()->getCurrent(0) : nullptr;
    engine::AnimationManager* manager = getAnimationManager();
    const char* running = manager ? manager->getRunningSequenceName() : nullptr;
    if (entry || running) {
        const float delay = entry ? entry->trackTime : static_cast<float>(manager->getSequenceDuration(running));
        float idle = 0.f;
        queue(drawIdle(idle), getPosition(), delay);
        wait = delay + idle;
    }
    queue("move", getPosition(), wait);
    startPath();
}

void Toy::stopMoving() {
    removeAllPath();
    playLooping(gradeAnimation("_idle1"));
}

void Toy::resumeMoving() {
    removeAllPath();
    startMoving();
}

void Toy::moveToRandomPos() {
    if (!isVisible() || m_waitHello || m_trainLeader) return;
    std::pair<float, float> tile = getTilePosition();
    if (tile.first == 0.f && tile.second == 0.f) {
        GameLog::info("Toy tilePos is ZERO.");
        setPositionWithTile(kRescueTileX, kRescueTileY);
    }
    TilePath path;
    TownMapLayer* map = stageMapLayer();
    if (m_showcase) {
        if (GameRandom::between(0, 9) < 2) {
            const engine::Vec2 target = m_showcase->getRandomPos(this);
            if (target != getPosition()) path.emplace_back(static_cast<int>(target.x), static_cast<int>(target.y));
        }
    } else if (map) {
        tile = getTilePosition();
        const engine::Vec2 from(tile.first, tile.second);
        MapObject* under = map->getMapObject(from, true);
        const engine::Vec2 next = map->getNextAllowableTilePos("toy", static_cast<int>(from.x),
                                                               static_cast<int>(from.y), m_direction, under);
        // No free neighbour: no search over the grid.
        if (next.x >= 0.f && next.y >= 0.f) map->findPath(from, next, path);
    }
    if (path.empty()) {
        removeAllPath();
        hideTalkbox();
        cutTrainPlay();
        if (GameRandom::between(0, 1) == 0) animateIdle2();
        else animateIdle1();
        startMoving();
        return;
    }
    float pause = 0.f;
    if (m_skipPause) {
        m_skipPause = false;
    } else if (GameRandom::between(0, 99) <= 9 && !m_trainLeader && !m_trainFollower) {
        pause = static_cast<float>(GameRandom::between(0, 19));
    }
    moveTo(path, 0.f, pause, false);
}

void Toy::moveTo(TilePath& path, float startDelay, float endPause, bool withTalk) {
    if (path.empty()) return;
    hideTalkbox();
    removeAllPath();
    m_path = path;
    engine::Vec2 last = getPosition();
    float extra = 0.f;
    if (startDelay > 0.f || endPause > 0.f) queue(drawIdle(extra), last, 0.f);
    bool first = true;
    for (const std::pair<int, int>& tile : path) {
        const engine::Vec2 target = m_showcase ? engine::Vec2(static_cast<float>(tile.first), static_cast<float>(tile.second))
                                               : tileCentre(tile.first, tile.second);
        queue("walk", target, (first ? startDelay : 0.f) + extra);
        first = false;
        last = target;
        queue("done", last, 0.f);
    }
    if (endPause > 0.f) {
        float idle = 0.f;
        queue(drawIdle(idle), last, 0.f);
        extra += idle;
    }
    if (endPause > 10.f && withTalk) queue("talk", last, 0.f);
    queue("move", last, extra + endPause);
    startPath();
    if (!m_trainFollower) return;
    const std::pair<float, float> here = getTilePosition();
    path.insert(path.begin(), {static_cast<int>(here.first), static_cast<int>(here.second)});
    if (m_trainFollower->getTilePosition() == here) startDelay += 1.66f;
    m_trainFollower->moveTo(path, startDelay, extra + endPause, false);
}

void Toy::moveTo(int x, int y) {
    removeAllPath();
    TilePath path;
    if (TownMapLayer* map = stageMapLayer()) {
        const std::pair<float, float> here = getTilePosition();
        map->findPath(engine::Vec2(here.first, here.second), engine::Vec2(static_cast<float>(x), static_cast<float>(y)), path);
    }
    float idle = 0.f;
    if (path.empty()) {
        setPositionWithTile(x, y);
        queue("open", getPosition(), 0.f);
        queue(drawIdle(idle), getPosition(), m_openDuration);
    } else {
        engine::Vec2 last = getPosition();
        for (const std::pair<int, int>& tile : path) {
            last = tileCentre(tile.first, tile.second);
            queue("walk", last, 0.f);
        }
        queue(drawIdle(idle), last, 0.f);
    }
    startPath();
}

void Toy::animateLine() {
    const std::pair<float, float> here = getTilePosition();
    const std::pair<int, int> tile(static_cast<int>(here.first), static_cast<int>(here.second));
    TilePath line{tile};
    const int count = std::min(ToyMgr::instance()->getToyCount(), kMaxLineLength);
    if (setLinePos(count, tile, IsometricMapUtil::UP_RIGHT, line)) ToyMgr::instance()->makeLine(m_clientActionId, line);
}

bool Toy::setLinePos(int count, const std::pair<int, int>& tile, IsometricMapUtil::DIRECTION dir, TilePath& line) {
    if (count == 0) return false;
    if (static_cast<int>(line.size()) >= count) return true;
    TownMapLayer* map = stageMapLayer();
    for (int turn = 0; turn < 8; ++turn) {
        const auto direction = static_cast<IsometricMapUtil::DIRECTION>((dir + turn) % 8);
        const engine::Vec2 next = IsometricMapUtil::getNextTilePos(
            engine::Vec2(static_cast<float>(tile.first), static_cast<float>(tile.second)), direction);
        const std::pair<int, int> step(static_cast<int>(next.x), static_cast<int>(next.y));
        if (std::find(line.begin(), line.end(), step) != line.end()) continue;
        if (!map || !map->isAllowableTilePos("toy", step.first, step.second, nullptr)) continue;
        line.push_back(step);
        if (setLinePos(count, step, direction, line)) return true;
        line.pop_back();
    }
    return false;
}

void Toy::erasePath() {
    if (m_path.empty()) {
        GAME_FAILED_CHECK("erasePath is called without path.");
        return;
    }
    m_path.erase(m_path.begin());
}

bool Toy::sayHello(float delay, bool withPoll) {
    if (!m_waitHello) return false;
    m_waitHello = false;
    removeAllPath();
    if (withPoll) {
        setVisible(false);
        queue("poll", getPosition(), delay);
    }
    queue("move", getPosition(), delay + (withPoll ? m_clickDuration : 0.f));
    updatePos(0.f);
    startPath();
    m_skipPause = true;
    return true;
}

void Toy::reverseScaleToLeft() {
    if (!DataMgr::instance()->getTbToy(m_toyId)) {
        ActionLayer::reverseScaleToLeft();
        return;
    }
    if (m_topNode && m_topNode->getScaleX() < 0.f) m_topNode->setScaleX(-m_topNode->getScaleX());
}

void Toy::reverseScaleToRight() {
    if (!DataMgr::instance()->getTbToy(m_toyId)) {
        ActionLayer::reverseScaleToRight();
        return;
    }
    if (m_topNode && m_topNode->getScaleX() > 0.f) m_topNode->setScaleX(-m_topNode->getScaleX());
}

// --- animations, talk box and effects -----------------------------------------------------------------------------

void Toy::playLooping(const std::string& animation) {
    if (engine::SkeletonAnimation* skeleton = getSkeleton()) skeleton->setAnimation(0, animation, true);
}

std::string Toy::gradeAnimation(const std::string& suffix) const {
    return make_string() << "grade" << getStep() << suffix;
}

void Toy::animateOpen() {
    if (engine::SkeletonAnimation* skeleton = getSkeleton()) skeleton->setAnimation(0, gradeAnimation("_open"), false);
}

void Toy::poll() {
    setVisible(true);
    animateClick();
}

void Toy::animateIdle1() { playLooping(gradeAnimation("_idle1")); }

void Toy::animateIdle2() { playLooping(gradeAnimation("_idle2")); }

void Toy::animateWalk() { playLooping(gradeAnimation("_walk")); }

void Toy::animateClick() {
    if (engine::SkeletonAnimation* skeleton = getSkeleton()) skeleton->setAnimation(0, gradeAnimation("_click"), false);
}

void Toy::animateRandomDisplay(engine::TrackEntry* entry) {
    engine::SkeletonAnimation* skeleton = getSkeleton();
    if (!skeleton) return;
    if (!entry) {
        // One listener for the whole loop: a listener replaced while it runs would end under its own call.
        skeleton->setCompleteListener([this](engine::TrackEntry* done) { animateRandomDisplay(done); });
    } else if (m_displayWalkAgain) {
        m_displayWalkAgain = false;
        skeleton->setAnimation(0, gradeAnimation("_walk"), false);
        return;
    }
    int pose = 0;
    std::string name;
    do {
        pose = GameRandom::between(1, 4);
        name = gradeAnimation(pose == 4 ? "_walk" : pose == 3 ? "_click" : pose == 2 ? "_idle2" : "_idle1");
    } while (entry && entry->animationName == name);
    m_displayWalkAgain = pose == 4;
    skeleton->setAnimation(0, name, false);
}

void Toy::playVoice() {
    SoundMgr* sound = SoundMgr::instance();
    if (m_voiceId != 0 && sound->isEffPlaying(m_voiceId)) return;
    const TbToy* record = DataMgr::instance()->getTbToy(m_toyId);
    // The name comes from the tables: only a plain file name is played.
    if (!record || !CommonUtil::isPlainName(record->getSound())) return;
    m_voiceId = sound->playEff(CommonUtil::getSoundName(record->getSound()).c_str(), false);
}

float Toy::animationLength(const std::string& suffix, float fallback) const {
    const engine::SkeletonAnimation* skeleton = getSkeleton();
    const engine::SkeletonAnimationInfo* found = skeleton ? skeleton->findAnimation(gradeAnimation(suffix)) : nullptr;
    return found ? found->duration : fallback;
}

void Toy::setupDelay() {
    m_openDuration = animationLength("_open", m_openDuration);
    m_clickDuration = animationLength("_click", m_clickDuration);
    m_idle1Duration = animationLength("_idle1", m_idle1Duration);
    m_idle2Duration = animationLength("_idle2", m_idle2Duration);
}

void Toy::hideTalkbox() {
    if (m_talkbox) m_talkbox->setVisible(false);
}

engine::Vec2 Toy::getUIPos() const {
    const engine::SkeletonAnimation* skeleton = getSkeleton();
    return skeleton ? engine::Vec2(0.f, skeleton->getBoundingBox().getMaxY()) : engine::Vec2::ZERO;
}

void Toy::showAutogenCoinBalloon() {
    if (EnvMgr::instance()->amINeighborHome()) return;
    if (!m_coinBalloon) {
        m_coinBalloon = ObjectBalloon::createByCCB<ObjectBalloon>("ResidentReward", "resident_reward.ccbi");
        if (!m_coinBalloon) return;
        m_coinBalloon->playByImageName(IconUtil::getTypeForCurreny(CURRENCY_COIN, false, false));
        if (engine::Node* anchor = getUiPosNode()) {
            anchor->addChild(m_coinBalloon);
        } else {
            m_coinBalloon->setPosition(getUIPos());
            addChild(m_coinBalloon);
        }
    }
    m_coinBalloon->setVisible(true);
}

void Toy::hideAutogenCoinBalloon() {
    if (m_coinBalloon) m_coinBalloon->setVisible(false);
}

// --- train play ------------------------------------------------------------------------------------------------------

void Toy::cutTrainPlay() {
    if (!ToyMgr::instance()->isTrainPlayMode()) return;
    if (m_trainLeader) m_trainLeader->m_trainFollower.reset();
    m_trainLeader.reset();
    if (m_trainFollower) m_trainFollower->cutTrainPlay();
}

void Toy::dismissTrainPlay() {
    for (Toy* toy : ToyMgr::instance()->getToys()) {
        const bool linked = toy->m_trainLeader || toy->m_trainFollower;
        toy->m_trainLeader.reset();
        toy->m_trainFollower.reset();
        if (linked) toy->resumeMoving();
    }
}

// --- the record ------------------------------------------------------------------------------------------------------

void Toy::setAddData(const Json::Value& record) {
    m_locked = SafeJson::getBool(record, "is_locked");
    m_mapObjectType = SafeJson::getString(record, "map_object_type");
    m_inLab = SafeJson::getString(record, "status") == "COMPOSITE";
}

// --- level and experience ----------------------------------------------------------------------------------------

void Toy::setLevel(int level) {
    m_level = level;
    m_coinRateDirty = true;
    setupDelay();
}

void Toy::levelUp() { setLevel(m_level + 1); }

int Toy::getStep() const { return m_level < 4 ? 1 : m_level < 10 ? 2 : 3; }

void Toy::addExp(int amount) {
    m_exp += amount;
    checkLevel();
}

void Toy::addExp() { addExp(getRequiredCandy()); }

void Toy::checkLevel() {
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    if (!factor) return;
    for (const TbRequiredCandy* next = factor->getRequiredCandy(m_level + 1);
         next && m_exp >= next->requiredTotalCandy; next = factor->getRequiredCandy(m_level + 1)) {
        levelUp();
    }
}

int Toy::getRequiredCandy() const {
    if (ToyMgr::instance()->isMaxLevel(m_clientActionId)) return 0;
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    const TbRequiredCandy* next = factor ? factor->getRequiredCandy(m_level + 1) : nullptr;
    if (!next) {
        GAME_FAILED_CHECK("can't find this level data in requiredCandyByToyLevelMap");
        return 0;
    }
    return next->requiredCandy;
}

float Toy::getExpPercent() const {
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    const TbRequiredCandy* current = factor ? factor->getRequiredCandy(m_level) : nullptr;
    const TbRequiredCandy* next = factor ? factor->getRequiredCandy(m_level + 1) : nullptr;
    if (!current || !next) {
        GAME_FAILED_CHECK("can't find this level data in requiredCandyByToyLevelMap");
        return 0.f;
    }
    // A section of 0 candy would divide by zero: it counts as no progress.
    if (next->requiredSectionCandy <= 0) return 0.f;
    const int inLevel = std::max(0, m_exp - current->requiredTotalCandy);
    return static_cast<float>(inLevel) / static_cast<float>(next->requiredSectionCandy);
}

bool Toy::isCrossAvailable() const {
    const TbFactor* factor = DataMgr::instance()->getTbFactor();
    return factor && m_level >= factor->toyCrossMinLevel && getBuildingObjectType() != TbObject::TOY_BOX;
}

bool Toy::isBusy() const {
    const int type = getBuildingObjectType();
    return type != TbObject::SHOWCASE && type != TbObject::TOWN_HALL && type != TbObject::TOY_BOX;
}

// --- holding building ----------------------------------------------------------------------------------------------

void Toy::setBuilding(ToyBuilding* building) {
    m_building = building;
    m_showcase = dynamic_cast<Showcase*>(building);
}

int Toy::getBuildingObjectType() const {
    const TbObject* record = m_building ? m_building->getTbObject() : nullptr;
    return record ? record->getType() : TbObject::INVALID;
}

// --- coins ---------------------------------------------------------------------------------------------------------

float Toy::calcAutogenCoinPerHour() {
    if (!m_coinRateDirty) return m_coinsPerHour;
    m_coinRateDirty = false;
    const TbToy* record = DataMgr::instance()->getTbToy(m_toyId);
    if (!record) return m_coinsPerHour;
    m_coinsPerHour = TbToy::calcAutogenCoinPerHour(record, m_level);
    return m_coinsPerHour;
}

int Toy::calcCurAutogenCoin(int64_t now) {
    return static_cast<int>(calcAutogenCoinPerHour() / 3600.f * static_cast<float>(now - m_autogenStartTime));
}

int Toy::gatherCurAutogenCoin(int64_t now) {
    const int coins = calcCurAutogenCoin(now);
    m_autogenStartTime = now;
    return coins;
}

bool Toy::gatherAutogenCoin(bool report) {
    const int64_t now = EnvMgr::instance()->getCurrentTime();
    if (now - m_autogenStartTime < kHourSeconds) return false;
    const int coins = static_cast<int>(calcAutogenCoinPerHour());
    if (coins <= 0) return false;
    // The coins travel only with their fly-in: without the map there is nothing to give, so the hour stays.
    StageTown* stage = StageTown::instance();
    TownMapLayer* map = stage ? stage->getTownMapLayer() : nullptr;
    if (!map) return false;

    if (m_coinBalloon && m_coinBalloon->isVisible() && m_coinBalloon->getAniMgr()) {
        const float closing = static_cast<float>(m_coinBalloon->getAniMgr()->getSequenceDuration("close"));
        m_coinBalloon->playAni("close");
        m_coinBalloon->runAction(engine::Sequence::create(engine::DelayTime::create(closing), engine::Hide::create(), nullptr));
    } else {
        hideAutogenCoinBalloon();
    }
    stage->showCoinEffect(map->convertMapPosToLayerPos(getPosition()), coins, 0.f, true);
    m_autogenStartTime = now;
    if (report && getBuildingObjectType() == TbObject::TOWN_HALL) {
        Comm::instance()->tbToyTownHallCoinAutogen(m_clientActionId, m_building->getClientActionId(), coins, now);
    }
    TDManager::ResourceChangeInfo change;
    change.itemId = CommonUtil::replaceCurrencyType2Str(CURRENCY_COIN);
    change.changeNum = coins;
    change.afterNum = InventoryMgr::instance()->getCurrency(CURRENCY_COIN);  // the coins credited above
    TDManager::instance()->trackResourceChange(TDManager::RESOURCE_GET, TDManager::REASON_TOWN_HALL_TOY_COINS, {change});
    return true;
}
